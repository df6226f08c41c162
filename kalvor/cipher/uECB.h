#pragma once

// Electronic Code Book mode: every block is transformed on its own under the key.
//
// The key of the current run is unit-level state (ECBKey), so a run is set up once and then
// passed only blocks: ECBInit, any number of block calls (all encryptions or all decryptions),
// ECBDone. One code-book run at a time in the process; the callers are single-threaded. Every
// block is exactly as long as the key.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kalvor {

// Stores key (n >= 1 bytes) as the key of the run; its length is the block length.
void ECBInit(std::string_view key);
// src and dst may be the same buffer.
void ECBEncryptBlock(const std::uint8_t* src, std::uint8_t* dst);
// src and dst must be distinct.
void ECBDecryptBlock(const std::uint8_t* src, std::uint8_t* dst);
// count consecutive blocks at once, the same as count single-block calls in order.
void ECBEncryptBlocks(const std::uint8_t* src, std::uint8_t* dst, std::size_t count);
void ECBDecryptBlocks(const std::uint8_t* src, std::uint8_t* dst, std::size_t count);
// Ends the run. The key stays until the next ECBInit.
void ECBDone();

} // namespace kalvor
