#include "uDigestLessons.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <random>
#include <unordered_map>

namespace tavlo {

std::vector<int> DigestBitsThatDiffer(const Md5Digest& a, const Md5Digest& b) {
    std::vector<int> bits;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const unsigned differ = a[i] ^ b[i];
        for (int k = 7; k >= 0; --k) {
            if (differ >> k & 1) {
                bits.push_back(static_cast<int>(8 * i) + 7 - k);
            }
        }
    }
    return bits;
}

Avalanche MeasureAvalanche(std::span<const std::uint8_t> message, std::size_t changes) {
    Avalanche result;
    Md5Context running;
    Md5Init(running);
    {
        Md5Context whole = running;
        Md5Update(whole, message);
        result.digest = Md5Final(whole);
    }
    const std::uint64_t bitCount = std::uint64_t{message.size()} * 8;
    const std::uint64_t count = std::min<std::uint64_t>(changes, bitCount);
    // The running context holds the digest's state up to a block boundary at or before each
    // change, so that each changed message is hashed from its changed block on only.
    std::uint64_t hashedTo = 0;
    for (std::uint64_t j = 0; j < count; ++j) {
        const std::uint64_t position = j * bitCount / count;
        const std::uint64_t byte = position / 8;
        const std::uint64_t blockStart = byte / 64 * 64;
        Md5Update(running, message.subspan(hashedTo, blockStart - hashedTo));
        hashedTo = blockStart;
        const std::size_t blockLength = std::min<std::size_t>(64, message.size() - blockStart);
        std::array<std::uint8_t, 64> changed{};
        std::copy_n(message.begin() + static_cast<std::ptrdiff_t>(blockStart), blockLength,
                    changed.begin());
        const int bit = static_cast<int>(position % 8);
        changed[byte - blockStart] ^= static_cast<std::uint8_t>(1u << bit);
        Md5Context context = running;
        Md5Update(context, std::span<const std::uint8_t>(changed).first(blockLength));
        Md5Update(context, message.subspan(blockStart + blockLength));
        AvalancheRow row;
        row.byte = byte;
        row.bit = bit;
        row.digest = Md5Final(context);
        row.bitsChanged = static_cast<int>(DigestBitsThatDiffer(result.digest, row.digest).size());
        result.rows.push_back(row);
    }
    if (!result.rows.empty()) {
        double sum = 0;
        for (const AvalancheRow& row : result.rows) {
            sum += row.bitsChanged;
        }
        result.mean = sum / static_cast<double>(result.rows.size());
        double squares = 0;
        for (const AvalancheRow& row : result.rows) {
            squares += (row.bitsChanged - result.mean) * (row.bitsChanged - result.mean);
        }
        result.spread = std::sqrt(squares / static_cast<double>(result.rows.size()));
    }
    return result;
}

std::string BirthdayDocument(std::uint64_t x) {
    return "Dokumen percobaan nomor " + std::to_string(x) + " untuk serangan ulang tahun.\r\n";
}

std::uint64_t DigestPrefix(const Md5Digest& digest, int bits) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        value = value << 8 | digest[i];
    }
    return bits >= 64 ? value : value >> (64 - bits);
}

std::optional<BirthdayPair>
FindBirthdayPair(int bits, std::stop_token stop,
                 const std::function<void(const BirthdayProgress&)>& progress) {
    // About 2^8 distinguished points are met before the pair: little memory, and the retracing
    // of two walks (about 2^(d+1) steps) stays small against the 2^(bits/2) of the search.
    const int d = std::max(0, bits / 2 - 8);
    const std::uint64_t distinguishedMask = (std::uint64_t{1} << d) - 1;
    const std::uint64_t walkLimit = 20 * (std::uint64_t{1} << d) + 20;
    const std::uint64_t valueMask = bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
    BirthdayPair pair;
    const auto step = [&](std::uint64_t x) {
        ++pair.tries;
        return DigestPrefix(Md5OfText(BirthdayDocument(x)), bits);
    };
    struct Walk {
        std::uint64_t start;
        std::uint64_t length;
    };
    std::unordered_map<std::uint64_t, Walk> points;
    std::mt19937_64 random(std::random_device{}());
    const auto begun = std::chrono::steady_clock::now();
    double nextReport = 0.25;
    while (!stop.stop_requested()) {
        const std::uint64_t start = random() & valueMask;
        std::uint64_t x = step(start);
        std::uint64_t length = 1;
        while ((x & distinguishedMask) != 0 && length < walkLimit) {
            x = step(x);
            ++length;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        if (progress && seconds >= nextReport) {
            progress({pair.tries, seconds});
            nextReport = seconds + 0.25;
        }
        if ((x & distinguishedMask) != 0) {
            continue; // a cycle without a distinguished point: start elsewhere
        }
        ++pair.distinguishedPoints;
        const auto [found, fresh] = points.try_emplace(x, Walk{start, length});
        if (fresh || found->second.start == start) {
            continue;
        }
        // Retrace: the longer walk first walks the difference, then both step together until
        // their next values agree.
        std::uint64_t a = found->second.start;
        std::uint64_t b = start;
        std::uint64_t lengthA = found->second.length;
        std::uint64_t lengthB = length;
        for (; lengthA > lengthB; --lengthA) {
            a = step(a);
        }
        for (; lengthB > lengthA; --lengthB) {
            b = step(b);
        }
        for (; a != b && lengthA > 0; --lengthA) {
            const std::uint64_t nextA = step(a);
            const std::uint64_t nextB = step(b);
            if (nextA == nextB) {
                pair.first = a;
                pair.second = b;
                if (progress) {
                    progress({pair.tries, seconds});
                }
                return pair;
            }
            a = nextA;
            b = nextB;
        }
        // One start lay on the other's walk: no pair, keep the longer walk's record.
        found->second = Walk{start, length};
    }
    return std::nullopt;
}

} // namespace tavlo
