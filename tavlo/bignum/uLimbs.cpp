#include "uLimbs.h"

#include <algorithm>

namespace tavlo::detail {

Nat ParseDigits(std::string_view digits) {
    Nat x((digits.size() + kLimbDigits - 1) / kLimbDigits);
    std::size_t end = digits.size();
    for (auto& limb : x) {
        std::size_t begin = end >= kLimbDigits ? end - kLimbDigits : 0;
        Limb v = 0;
        for (std::size_t i = begin; i < end; ++i) {
            assert(digits[i] >= '0' && digits[i] <= '9');
            v = v * 10 + Limb(digits[i] - '0');
        }
        limb = v;
        end = begin;
    }
    Trim(x);
    return x;
}

std::size_t DigitCount(const Nat& x) {
    if (x.empty())
        return 1;
    std::size_t count = (x.size() - 1) * kLimbDigits;
    for (Limb top = x.back(); top != 0; top /= 10)
        ++count;
    return count;
}

std::string ToDigits(const Nat& x, std::size_t minWidth) {
    std::size_t width = std::max(DigitCount(x), minWidth);
    std::string text(width, '0');
    std::size_t end = width;
    for (Limb limb : x) {
        for (int i = 0; i < kLimbDigits && limb != 0; ++i) {
            text[end - 1 - i] = char('0' + limb % 10);
            limb /= 10;
        }
        end -= kLimbDigits;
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
