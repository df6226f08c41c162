#pragma once

// Cipher Block Chaining mode: each plain block is XORed with the previous cipher block (the first
// with the initial vector) before the block transform.
//
// Unit-level state: CBCKey and CBCKeyLen (n, the block length) from CBCInit, and the chaining
// register CBCRegister, n bytes on the heap from CBCInit to CBCDone. The register holds the IV
// before the first block and, after every block call, the cipher block just produced or consumed.
// A run is CBCInit, any number of block calls (all encryptions or all decryptions), CBCDone; block
// calls are valid only inside a run. One chaining run at a time in the process; the callers are
// single-threaded.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kalvor {

// Starts a run under key (n >= 1 bytes) with iv (exactly n bytes) in the register.
void CBCInit(std::string_view key, std::span<const std::uint8_t> iv);
// src: n plain bytes; dst: n bytes for the cipher block. They may be the same buffer.
void CBCEncryptBlock(const std::uint8_t* src, std::uint8_t* dst);
// src: n cipher bytes, left unchanged; dst: n bytes for the plain block, distinct from src.
void CBCDecryptBlock(const std::uint8_t* src, std::uint8_t* dst);
// count consecutive blocks at once, the same as count single-block calls in order: the register
// ends holding the last cipher block.
void CBCEncryptBlocks(const std::uint8_t* src, std::uint8_t* dst, std::size_t count);
void CBCDecryptBlocks(const std::uint8_t* src, std::uint8_t* dst, std::size_t count);
// Ends the run and releases the register. The key stays until the next CBCInit.
void CBCDone();

} // namespace kalvor
