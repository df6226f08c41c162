#pragma once

// The block transform of Kalvor. A block is exactly as long as the key (n bytes, n >= 1). For the
// rotation the block is read as one string of 8n bits, byte 0 first and bit 7 first within a byte.
//
// EncryptBlock XORs the block with the key, then rotates the whole bit string left by one place:
// bit 7 of byte 0 wraps to bit 0 of byte n-1. It may work in place (src == dst).
// DecryptBlock rotates right by one place, then XORs with the key. dst must not overlap src, and
// src is left unchanged: the chaining decryption reads it again afterwards.
//
// Both are pure functions of their arguments; an empty key is outside their contract.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kalvor {

void EncryptBlock(std::string_view key, const std::uint8_t* src, std::uint8_t* dst);
void DecryptBlock(std::string_view key, const std::uint8_t* src, std::uint8_t* dst);

// count consecutive blocks of n bytes at once: the same bytes as count calls of EncryptBlock or
// DecryptBlock, block after block. Same rules for src and dst as the single-block calls.
void EncryptBlocks(std::string_view key, const std::uint8_t* src, std::uint8_t* dst,
                   std::size_t count);
void DecryptBlocks(std::string_view key, const std::uint8_t* src, std::uint8_t* dst,
                   std::size_t count);

// count consecutive blocks chained through chain (n bytes, distinct from src and dst), the same
// as for each block in turn:
//   encrypting: chain = EncryptBlock(key, chain XOR plain block); cipher block = chain;
//   decrypting: plain block = DecryptBlock(key, cipher block) XOR chain; chain = cipher block.
// A key of 8 to 16 bytes keeps the chain in machine registers between blocks.
void EncryptBlocksChained(std::string_view key, std::uint8_t* chain, const std::uint8_t* src,
                          std::uint8_t* dst, std::size_t count);
void DecryptBlocksChained(std::string_view key, std::uint8_t* chain, const std::uint8_t* src,
                          std::uint8_t* dst, std::size_t count);

} // namespace kalvor
