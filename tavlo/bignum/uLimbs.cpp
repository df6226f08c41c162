#include "uLimbs.h"

#include <algorithm>
#include <array>

namespace tavlo::detail {

namespace {

// The value of eight digit characters, most significant first, by three steps that each join
// neighbouring groups of the same width in all lanes of one word at once (1 + 1 digits, 2 + 2,
// 4 + 4).
Limb EightDigits(const char* digits) {
    std::uint64_t lanes = 0;
    for (int i = 0; i < 8; ++i)
        lanes |= std::uint64_t(static_cast<unsigned char>(digits[i]) - '0') << (8 * i);
    lanes = (lanes * 10 + (lanes >> 8)) & 0x00FF00FF00FF00FFu;
    lanes = (lanes * 100 + (lanes >> 16)) & 0x0000FFFF0000FFFFu;
    lanes = (lanes * 10000 + (lanes >> 32)) & 0xFFFFFFFFu;
    return Limb(lanes);
}

// The two digit characters of every number below 100.
constexpr auto DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[std::size_t(2 * i)] = char('0' + i / 10);
        pairs[std::size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return pairs;
}();

} // namespace

Nat ParseDigits(std::string_view digits) {
    assert(std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }));
    Nat x((digits.size() + LimbDigits - 1) / LimbDigits);
    std::size_t end = digits.size();
    for (auto& limb : x) {
        if (end >= LimbDigits) {
            end -= LimbDigits;
            limb = Limb(digits[end] - '0') * 100000000 + EightDigits(digits.data() + end + 1);
            continue;
        }
        Limb v = 0;
        for (std::size_t i = 0; i < end; ++i)
            v = v * 10 + Limb(digits[i] - '0');
        limb = v;
        end = 0;
    }
    Trim(x);
    return x;
}

Words ToWideDecimal(const Nat& x) {
    Words words((x.size() + 1) / 2);
    for (std::size_t i = 0; i < x.size(); ++i)
        words[i / 2] += i % 2 == 1 ? Word(x[i]) * Base : x[i];
    return words;
}

Nat FromWideDecimal(const Words& words) {
    Nat x(2 * words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        x[2 * i] = Limb(words[i] % Base);
        x[2 * i + 1] = Limb(words[i] / Base);
    }
    Trim(x);
    return x;
}

std::size_t DigitCount(const Nat& x) {
    if (x.empty())
        return 1;
    std::size_t count = (x.size() - 1) * LimbDigits;
    for (Limb top = x.back(); top != 0; top /= 10)
        ++count;
    return count;
}

// Every limb but the top one fills nine characters, written two at a time from the end.
std::string ToDigits(const Nat& x, std::size_t minWidth) {
    std::size_t width = std::max(DigitCount(x), minWidth);
    std::string text(width, '0');
    std::size_t limbEnd = width;
    for (Limb limb : x) {
        std::size_t end = limbEnd;
        for (; limb >= 10; limb /= 100) {
            end -= 2;
            std::copy_n(&DigitPairs[2 * (limb % 100)], 2, &text[end]);
        }
        if (limb != 0)
            text[end - 1] = char('0' + limb);
        limbEnd -= std::min<std::size_t>(LimbDigits, limbEnd);
    }
    return text;
}

Words ShiftLeftBits(const Words& x, std::size_t bits) {
    const unsigned shift = unsigned(bits % 64);
    Words shifted(bits / 64, 0);
    shifted.reserve(bits / 64 + x.size() + 1);
    Word carry = 0;
    for (const Word word : x) {
        shifted.push_back((word << shift) | carry);
        carry = shift == 0 ? 0 : word >> (64 - shift);
    }
    shifted.push_back(carry);
    Trim(shifted);
    return shifted;
}

Words ShiftRightBits(const Words& x, std::size_t bits) {
    const std::size_t skipped = bits / 64;
    const unsigned shift = unsigned(bits % 64);
    if (skipped >= x.size())
        return {};
    Words shifted(x.begin() + std::ptrdiff_t(skipped), x.end());
    if (shift != 0) {
        for (std::size_t i = 0; i + 1 < shifted.size(); ++i)
            shifted[i] = (shifted[i] >> shift) | (shifted[i + 1] << (64 - shift));
        shifted.back() >>= shift;
    }
    Trim(shifted);
    return shifted;
}

std::size_t BitLength(const Words& x) {
    return x.empty() ? 0 : 64 * x.size() - std::size_t(std::countl_zero(x.back()));
}

bool Bit(const Words& x, std::size_t index) {
    return (x[index / 64] >> (index % 64)) & 1;
}

} // namespace tavlo::detail
