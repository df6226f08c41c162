#include "uSystemRandom.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <windows.h>
// bcrypt.h needs the types of windows.h.
#include <bcrypt.h>
#elif defined(__linux__)
#include <sys/random.h>
#else
#include <unistd.h>
#endif

namespace kt {

void SystemRandomBytes(std::span<std::uint8_t> bytes) {
#ifdef _WIN32
    // One call takes at most ULONG_MAX bytes.
    while (!bytes.empty()) {
        const auto chunk = static_cast<ULONG>(std::min<std::size_t>(bytes.size(), 1u << 30));
        const NTSTATUS status =
            BCryptGenRandom(nullptr, bytes.data(), chunk, BCRYPT_USE_SYSTEM_PREFERRED_RNG);
        if (!BCRYPT_SUCCESS(status)) {
            throw SystemRandomError("The system's random source failed (BCryptGenRandom " +
                                    std::to_string(static_cast<unsigned long>(status)) + ").");
        }
        bytes = bytes.subspan(chunk);
    }
#else
    while (!bytes.empty()) {
#ifdef __linux__
        // A signal may cut a long read short or interrupt it before it begins.
        const ssize_t got = ::getrandom(bytes.data(), bytes.size(), 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw SystemRandomError(std::string("The system's random source failed: ") +
                                    std::strerror(errno) + ".");
        }
        const auto taken = static_cast<std::size_t>(got);
#else
        // getentropy gives at most 256 bytes a call, and all of them or none.
        const std::size_t taken = std::min<std::size_t>(bytes.size(), 256);
        if (::getentropy(bytes.data(), taken) != 0) {
            throw SystemRandomError(std::string("The system's random source failed: ") +
                                    std::strerror(errno) + ".");
        }
#endif
        bytes = bytes.subspan(taken);
    }
#endif
}

std::uint64_t SystemRandomDraws::Next() {
    if (used_ == std::size(words_)) {
        std::uint8_t fresh[sizeof words_];
        SystemRandomBytes(fresh);
        std::memcpy(words_, fresh, sizeof words_);
        used_ = 0;
    }
    return words_[used_++];
}

std::uint32_t SystemRandomDraws::Below(std::uint32_t bound) {
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t draw = 0;
    do {
        draw = Next();
    } while (draw >= limit);
    return static_cast<std::uint32_t>(draw % bound);
}

} // namespace kt
