#pragma once

// The operating system's secure random source: getrandom on Linux, getentropy on the other POSIX
// systems, BCryptGenRandom on Windows. These are the sources that the systems themselves
// recommend for keys; nothing here adds entropy of its own or keeps a state between calls.

#include <cstdint>
#include <span>
#include <stdexcept>

namespace kt {

// The source could not be read (on Linux before the kernel's pool is ready the call waits, so
// this means a system that refuses the call). what() says why.
class SystemRandomError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills bytes with bytes from the system's source.
void SystemRandomBytes(std::span<std::uint8_t> bytes);

// Uniform draws below a bound, rejecting the words above the largest multiple of the bound, from
// system bytes fetched 4 KiB at a time: a prime of 309 digits takes some 700 candidates of 80
// draws each, and a call into the system for every few draws would cost more than the draws.
// Words are used once and never handed out again; a process that forks must not draw from a copy
// it shares with its child.
class SystemRandomDraws {
public:
    std::uint64_t Next();
    std::uint32_t Below(std::uint32_t bound);

private:
    std::uint64_t words_[512] = {};
    std::size_t used_ = std::size(words_);
};

} // namespace kt
