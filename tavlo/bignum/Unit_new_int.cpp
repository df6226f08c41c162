#include "Unit_new_int.h"

#include "uWide.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

// Where the platform can pick a function's variant at load time (GCC on x86-64 Linux), the
// column sums of the decimal product and of the division are also built for AVX2, which multiplies
// four limb pairs at once. Sanitizer builds keep the one plain variant.
#if defined(__GNUC__) && !defined(__clang__) && defined(__linux__) && defined(__x86_64__) &&       \
    !defined(__SANITIZE_ADDRESS__)
#define KT_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KT_VECTOR_CLONES
#endif

namespace tavlo {

namespace {

// A message box shows the start of a long text only.
std::string InvalidIntegerMessage(std::string_view text) {
    constexpr std::size_t shownLength = 40;
    std::string message = "'";
    message.append(text.substr(0, shownLength));
    if (text.size() > shownLength) {
        message.append("...");
    }
    message.append("' is not a valid integer value");
    return message;
}

} // namespace

InvalidInteger::InvalidInteger(std::string_view text)
    : std::runtime_error(InvalidIntegerMessage(text)) {}

DivisionByZero::DivisionByZero() : std::runtime_error("Division by zero") {}

namespace {

// ---------------------------------------------------------------------------------------------
// Magnitudes.
//
// A Nat is a non-negative integer held in limbs of nine decimal digits (base 10^9), least
// significant limb first, with no zero limb at the top; zero is the empty vector. Nine digits per
// limb make reading and writing digit strings linear, while the products of two limbs still fit in
// 64 bits.

using Limb = std::uint32_t;
using Nat = std::vector<Limb>;

constexpr Limb kBase = 1000000000;
constexpr int kLimbDigits = 9;

template <class Vector>
void Trim(Vector& x) {
    while (!x.empty() && x.back() == 0)
        x.pop_back();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An operand split into its sign and its digits (leading zeros kept, so their count is known).
struct Operand {
    bool negative = false;
    std::string_view digits;
};

Operand Split(std::string_view text) {
    if (text.empty())
        throw InvalidInteger(text);
    Operand op;
    op.negative = text.front() == '-';
    op.digits = op.negative ? text.substr(1) : text;
    if (op.digits.empty() || !std::all_of(op.digits.begin(), op.digits.end(), IsDigit))
        throw InvalidInteger(text);
    return op;
}

Nat ParseDigits(std::string_view digits) {
    Nat x((digits.size() + kLimbDigits - 1) / kLimbDigits);
    std::size_t end = digits.size();
    for (auto& limb : x) {
        std::size_t begin = end >= kLimbDigits ? end - kLimbDigits : 0;
        Limb v = 0;
        for (std::size_t i = begin; i < end; ++i)
            v = v * 10 + Limb(digits[i] - '0');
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

// The value written with at least minWidth characters, zeros filling the front.
std::string ToDigits(const Nat& x, std::size_t minWidth = 1) {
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

int Compare(const Nat& a, const Nat& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

Nat Add(const Nat& a, const Nat& b) {
    const Nat& longer = a.size() >= b.size() ? a : b;
    const Nat& shorter = a.size() >= b.size() ? b : a;
    Nat sum(longer.size() + 1);
    Limb carry = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        Limb s = longer[i] + (i < shorter.size() ? shorter[i] : 0) + carry;
        carry = s >= kBase;
        sum[i] = carry ? s - kBase : s;
    }
    sum.back() = carry;
    Trim(sum);
    return sum;
}

// a - b for a >= b.
Nat Sub(const Nat& a, const Nat& b) {
    Nat diff(a.size());
    Limb borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        Limb subtrahend = (i < b.size() ? b[i] : 0) + borrow;
        borrow = a[i] < subtrahend;
        diff[i] = borrow ? a[i] + kBase - subtrahend : a[i] - subtrahend;
    }
    Trim(diff);
    return diff;
}

Nat MulSmall(const Nat& a, Limb factor) {
    Nat product(a.size() + 1);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t p = std::uint64_t(a[i]) * factor + carry;
        product[i] = Limb(p % kBase);
        carry = p / kBase;
    }
    product.back() = Limb(carry);
    Trim(product);
    return product;
}

// ---------------------------------------------------------------------------------------------
// Products.
//
// Karatsuba's method is written once for both radixes: the decimal limbs of the digit strings
// and the 64-bit words of the binary form used for modular powers and radix conversion (below).
// A radix supplies its limb type, in-place addition and subtraction, and a basecase product.

struct DecimalRadix {
    using Limb = std::uint32_t;

    // x[0 .. n) += y[0 .. ny) with ny <= n; returns the carry out of the top.
    static Limb AddInPlace(Limb* x, std::size_t n, const Limb* y, std::size_t ny) {
        Limb carry = 0;
        for (std::size_t i = 0; i < ny; ++i) {
            Limb s = x[i] + y[i] + carry;
            carry = s >= kBase;
            x[i] = s - (carry ? kBase : 0);
        }
        for (std::size_t i = ny; i < n && carry != 0; ++i) {
            carry = x[i] == kBase - 1;
            x[i] = carry ? 0 : x[i] + 1;
        }
        return carry;
    }

    // x[0 .. n) -= y[0 .. ny) with ny <= n, where the difference is known not to be negative.
    static void SubInPlace(Limb* x, std::size_t n, const Limb* y, std::size_t ny) {
        Limb borrow = 0;
        for (std::size_t i = 0; i < ny; ++i) {
            Limb subtrahend = y[i] + borrow;
            borrow = x[i] < subtrahend;
            x[i] = x[i] - subtrahend + (borrow ? kBase : 0);
        }
        for (std::size_t i = ny; i < n && borrow != 0; ++i) {
            borrow = x[i] == 0;
            x[i] = borrow ? kBase - 1 : x[i] - 1;
        }
    }

    // out[0 .. na + nb) := a * b. The limb products are summed in 64-bit columns without
    // carrying, so the inner loop is a plain multiply-add that the compiler can vectorise. A column
    // takes 18 products of limbs below 10^9 on top of a value below 2·10^10 and stays below 2^64
    // (18·(10^9 - 1)² + 2·10^10 < 2^64); after every 18 rows each column keeps its remainder modulo
    // 10^9 and hands the quotient to the next column, a pass with no chain of carries, and one
    // exact carry pass at the end gives the limbs.
    KT_VECTOR_CLONES static void MulBasecase(const Limb* a, std::size_t na, const Limb* b,
                                             std::size_t nb, Limb* out) {
        constexpr std::size_t kRowsPerCarry = 18;
        std::vector<std::uint64_t> columns(na + nb, 0);
        std::uint64_t* column = columns.data();
        for (std::size_t row = 0; row < nb; row += kRowsPerCarry) {
            const std::size_t rowEnd = std::min(nb, row + kRowsPerCarry);
            for (std::size_t j = row; j < rowEnd; ++j) {
                const Limb factor = b[j];
                std::uint64_t* target = column + j;
                for (std::size_t i = 0; i < na; ++i)
                    target[i] += std::uint64_t(factor) * a[i];
            }
            if (rowEnd == nb)
                break;
            std::uint64_t handed = 0;
            for (std::size_t k = row; k < na + rowEnd; ++k) {
                const std::uint64_t quotient = column[k] / kBase;
                column[k] = column[k] - quotient * kBase + handed;
                handed = quotient;
            }
            column[na + rowEnd] += handed;
        }
        std::uint64_t carry = 0;
        for (std::size_t k = 0; k < na + nb; ++k) {
            const std::uint64_t t = column[k] + carry;
            carry = t / kBase;
            out[k] = Limb(t - carry * kBase);
        }
    }
};

struct BinaryRadix {
    using Limb = std::uint64_t;

    static Limb AddInPlace(Limb* x, std::size_t n, const Limb* y, std::size_t ny) {
        Limb carry = 0;
        for (std::size_t i = 0; i < n && (i < ny || carry != 0); ++i) {
            Wide s = Wide(x[i]) + (i < ny ? y[i] : 0) + carry;
            x[i] = Limb(s);
            carry = Limb(s >> 64);
        }
        return carry;
    }

    static void SubInPlace(Limb* x, std::size_t n, const Limb* y, std::size_t ny) {
        Limb borrow = 0;
        for (std::size_t i = 0; i < n && (i < ny || borrow != 0); ++i) {
            Limb subtrahend = i < ny ? y[i] : 0;
            Limb d = x[i] - subtrahend;
            Limb nextBorrow = x[i] < subtrahend;
            nextBorrow += d < borrow;
            x[i] = d - borrow;
            borrow = nextBorrow;
        }
    }

    // out[0 .. na + nb) := a * b, two rows of b at a time: the pair (b[j], b[j + 1]) forms one
    // two-word multiplier, so each word of out is loaded and stored once per pair of rows. Both
    // partial sums fit in 128 bits: (2^64 - 1)² + 2·(2^64 - 1) = 2^128 - 1.
    static void MulBasecase(const Limb* a, std::size_t na, const Limb* b, std::size_t nb,
                            Limb* out) {
        std::fill(out, out + na + nb, 0);
        std::size_t j = 0;
        for (; j + 1 < nb; j += 2) {
            const Limb low = b[j];
            const Limb high = b[j + 1];
            Limb carryLow = 0;
            Limb carryHigh = 0;
            Limb* target = out + j;
            for (std::size_t i = 0; i < na; ++i) {
                Wide t = Wide(a[i]) * low + target[i] + carryLow;
                target[i] = Limb(t);
                Wide u = Wide(a[i]) * high + Limb(t >> 64) + carryHigh;
                carryLow = Limb(u);
                carryHigh = Limb(u >> 64);
            }
            target[na] = carryLow;
            target[na + 1] = carryHigh;
        }
        if (j < nb) {
            Limb carry = 0;
            for (std::size_t i = 0; i < na; ++i) {
                Wide t = Wide(a[i]) * b[j] + out[i + j] + carry;
                out[i + j] = Limb(t);
                carry = Limb(t >> 64);
            }
            out[j + na] = carry;
        }
    }
};

template <class Radix>
constexpr std::size_t kKaratsubaThreshold = std::is_same_v<Radix, DecimalRadix> ? 96 : 32;

// out[0 .. na + nb) := a * b by Karatsuba's method: with a = a1·B^h + a0 and b = b1·B^h + b0, the
// product is z2·B^2h + z1·B^h + z0 where z0 = a0·b0, z2 = a1·b1 and z1 = (a0 + a1)(b0 + b1) - z0 -
// z2: three half-size products instead of four. Each level halves the operands, so the recursion
// is only logarithmically deep (under 64 levels for any operand that fits in memory); a much
// shorter b is multiplied block by block.
template <class Radix>
void MulKaratsuba(const typename Radix::Limb* a, std::size_t na, const typename Radix::Limb* b,
                  std::size_t nb, typename Radix::Limb* out) {
    using Limb = typename Radix::Limb;
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (nb < kKaratsubaThreshold<Radix>) {
        Radix::MulBasecase(a, na, b, nb, out);
        return;
    }
    const std::size_t h = (na + 1) / 2;
    if (nb <= h) {
        std::fill(out, out + na + nb, 0);
        std::vector<Limb> block(2 * nb);
        for (std::size_t offset = 0; offset < na; offset += nb) {
            std::size_t length = std::min(nb, na - offset);
            MulKaratsuba<Radix>(a + offset, length, b, nb, block.data());
            Radix::AddInPlace(out + offset, na + nb - offset, block.data(), length + nb);
        }
        return;
    }
    MulKaratsuba<Radix>(a, h, b, h, out);
    MulKaratsuba<Radix>(a + h, na - h, b + h, nb - h, out + 2 * h);
    std::vector<Limb> sumA(a, a + h);
    sumA.push_back(Radix::AddInPlace(sumA.data(), h, a + h, na - h));
    std::vector<Limb> sumB(b, b + h);
    sumB.push_back(Radix::AddInPlace(sumB.data(), h, b + h, nb - h));
    std::vector<Limb> middle(2 * h + 2);
    MulKaratsuba<Radix>(sumA.data(), h + 1, sumB.data(), h + 1, middle.data());
    Radix::SubInPlace(middle.data(), middle.size(), out, 2 * h);
    Radix::SubInPlace(middle.data(), middle.size(), out + 2 * h, na + nb - 2 * h);
    std::size_t used = middle.size();
    while (used > 0 && middle[used - 1] == 0)
        --used;
    Radix::AddInPlace(out + h, na + nb - h, middle.data(), std::min(used, na + nb - h));
}

template <class Radix>
std::vector<typename Radix::Limb> Product(const std::vector<typename Radix::Limb>& a,
                                          const std::vector<typename Radix::Limb>& b) {
    if (a.empty() || b.empty())
        return {};
    std::vector<typename Radix::Limb> product(a.size() + b.size());
    MulKaratsuba<Radix>(a.data(), a.size(), b.data(), b.size(), product.data());
    Trim(product);
    return product;
}

Nat Mul(const Nat& a, const Nat& b) {
    return Product<DecimalRadix>(a, b);
}

// Quotient by a one-limb divisor; the remainder goes to rest.
Nat DivSmall(const Nat& a, Limb divisor, Limb& rest) {
    Nat quotient(a.size());
    std::uint64_t r = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        std::uint64_t t = r * kBase + a[i];
        quotient[i] = Limb(t / divisor);
        r = t % divisor;
    }
    rest = Limb(r);
    Trim(quotient);
    return quotient;
}

struct NatDivMod {
    Nat quotient;
    Nat remainder;
};

// r[0 .. n) -= q · v[0 .. n), limb by limb, without carrying. The limbs stay signed 64-bit sums
// that a later pass normalises; the loop is a plain multiply-subtract that vectorises.
KT_VECTOR_CLONES void SubtractMultiple(std::int64_t* r, const std::int32_t* v, std::size_t n,
                                       std::int32_t q) {
    for (std::size_t i = 0; i < n; ++i)
        r[i] -= std::int64_t(q) * v[i];
}

// Floor division by the base, for signed limb sums.
std::int64_t FloorDivBase(std::int64_t t) {
    std::int64_t quotient = t / std::int64_t(kBase);
    return t % std::int64_t(kBase) < 0 ? quotient - 1 : quotient;
}

// Passes the carries of r[begin .. end) on, leaving those limbs in 0 .. 10^9 - 1; the last carry
// goes to r[end].
void NormaliseLimbs(std::int64_t* r, std::size_t begin, std::size_t end) {
    std::int64_t carry = 0;
    for (std::size_t k = begin; k < end; ++k) {
        std::int64_t t = r[k] + carry;
        carry = FloorDivBase(t);
        r[k] = t - carry * std::int64_t(kBase);
    }
    r[end] += carry;
}

// Brings every limb of r[begin .. end) to within about 10^10 of zero by passing its carry one place
// up (the top carry into r[end]). Unlike a full normalisation, no carry waits for the one below
// it. The limbs must not be below -9·10^18.
void ShrinkLimbs(std::int64_t* r, std::size_t begin, std::size_t end) {
    constexpr std::int64_t kOffset = 9'000'000'000'000'000'000; // a multiple of the base
    for (std::size_t k = end; k-- > begin;) {
        const std::int64_t carry =
            std::int64_t(std::uint64_t(r[k] + kOffset) / kBase) - kOffset / kBase;
        r[k] -= carry * std::int64_t(kBase);
        r[k + 1] += carry;
    }
}

// Long division for long divisors with deferred carries. The divisor is scaled as in algorithm D,
// so its top limb is at least half the base. Each quotient limb is estimated in double precision
// from the top five limbs of the running remainder and the top three of the divisor; the estimate
// is within one of the true limb, a little off either way, and the error is not repaired at once:
// the next, lower, estimate sees it in the remainder and absorbs it, so quotient limbs may be -1 or
// reach the base, which a final carry pass settles. Subtracting q · divisor then needs no carries
// (limb products are below 10^18, and at most eight are subtracted from a limb before the limbs
// are shrunk again, which keeps every limb within 64 bits); only the top of the remainder is
// normalised after each step, so the next estimate reads true limbs there.
NatDivMod DivModDeferred(const Nat& a, const Nat& b) {
    const Limb scale = kBase / (b.back() + 1);
    const Nat scaledDivisor = MulSmall(b, scale);
    const Nat scaledDividend = MulSmall(a, scale);
    const std::size_t n = scaledDivisor.size();
    const std::size_t m = std::max(scaledDividend.size(), n);
    std::vector<std::int32_t> v(scaledDivisor.begin(), scaledDivisor.end());
    std::vector<std::int64_t> r(m + 2, 0);
    std::copy(scaledDividend.begin(), scaledDividend.end(), r.begin());
    const double base = kBase;
    const double divisorTop = v[n - 1] + v[n - 2] / base + (n >= 3 ? v[n - 3] / (base * base) : 0);
    std::vector<std::int64_t> quotient(m - n + 1, 0);
    constexpr int kStepsPerNormalisation = 8;
    int steps = 0;
    for (std::size_t j = m - n + 1; j-- > 0;) {
        double top = double(r[j + n + 1]) * base * base + double(r[j + n]) * base +
                     double(r[j + n - 1]) + double(r[j + n - 2]) / base;
        if (n >= 3)
            top += double(r[j + n - 3]) / (base * base);
        const auto q = std::int32_t(std::floor(top / divisorTop));
        if (q != 0)
            SubtractMultiple(&r[j], v.data(), n, q);
        quotient[j] = q;
        if (++steps == kStepsPerNormalisation) {
            ShrinkLimbs(r.data(), j, j + n - 1);
            steps = 0;
        }
        NormaliseLimbs(r.data(), j + n - 1, j + n);
        r[j + n] += r[j + n + 1] * std::int64_t(kBase);
        r[j + n + 1] = 0;
    }
    NormaliseLimbs(r.data(), 0, n);
    // The remainder is now r[0 .. n] with a small top limb r[n]: bring it into 0 .. divisor - 1.
    const auto remainderBelowDivisor = [&] {
        if (r[n] != 0)
            return r[n] < 0;
        for (std::size_t k = n; k-- > 0;)
            if (r[k] != v[k])
                return r[k] < v[k];
        return false;
    };
    while (r[n] < 0) {
        for (std::size_t k = 0; k < n; ++k)
            r[k] += v[k];
        NormaliseLimbs(r.data(), 0, n);
        --quotient[0];
    }
    while (!remainderBelowDivisor()) {
        for (std::size_t k = 0; k < n; ++k)
            r[k] -= v[k];
        NormaliseLimbs(r.data(), 0, n);
        ++quotient[0];
    }
    Nat q(quotient.size() + 1, 0);
    std::int64_t carry = 0;
    for (std::size_t k = 0; k < quotient.size(); ++k) {
        std::int64_t t = quotient[k] + carry;
        carry = FloorDivBase(t);
        q[k] = Limb(t - carry * std::int64_t(kBase));
    }
    q.back() = Limb(carry);
    Trim(q);
    Nat scaledRemainder(r.begin(), r.begin() + std::ptrdiff_t(n));
    Trim(scaledRemainder);
    Limb rest = 0;
    return {std::move(q), DivSmall(scaledRemainder, scale, rest)};
}

// Long division (Knuth, TAOCP vol. 2, 4.3.1, algorithm D) in base 10^9. Both operands are first
// scaled so that the divisor's top limb is at least half the base; then the quotient limb guessed
// from the top two limbs of the running remainder and the top two of the divisor is at most one too
// large, and the rare overshoot is repaired by adding the divisor back once.
NatDivMod DivMod(const Nat& a, const Nat& b) {
    if (b.empty())
        throw DivisionByZero();
    if (Compare(a, b) < 0)
        return {{}, a};
    if (b.size() == 1) {
        Limb rest = 0;
        Nat quotient = DivSmall(a, b[0], rest);
        return {std::move(quotient), rest == 0 ? Nat{} : Nat{rest}};
    }
    constexpr std::size_t kDeferredThreshold = 8;
    if (b.size() >= kDeferredThreshold)
        return DivModDeferred(a, b);
    const Limb scale = kBase / (b.back() + 1);
    Nat u = MulSmall(a, scale);
    Nat v = MulSmall(b, scale);
    const std::size_t n = v.size();
    u.resize(a.size() + 1, 0);
    const std::size_t m = u.size() - n - 1;
    Nat quotient(m + 1);
    for (std::size_t j = m + 1; j-- > 0;) {
        std::uint64_t top = std::uint64_t(u[j + n]) * kBase + u[j + n - 1];
        std::uint64_t qhat = top / v[n - 1];
        std::uint64_t rhat = top % v[n - 1];
        while (qhat >= kBase || qhat * v[n - 2] > rhat * kBase + u[j + n - 2]) {
            --qhat;
            rhat += v[n - 1];
            if (rhat >= kBase)
                break;
        }
        std::int64_t borrow = 0;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::uint64_t p = qhat * v[i] + carry;
            carry = p / kBase;
            std::int64_t d = std::int64_t(u[i + j]) - std::int64_t(p % kBase) - borrow;
            borrow = d < 0;
            u[i + j] = Limb(d < 0 ? d + kBase : d);
        }
        std::int64_t d = std::int64_t(u[j + n]) - std::int64_t(carry) - borrow;
        if (d < 0) {
            u[j + n] = Limb(d + kBase);
            --qhat;
            Limb c = 0;
            for (std::size_t i = 0; i < n; ++i) {
                Limb s = u[i + j] + v[i] + c;
                c = s >= kBase;
                u[i + j] = c ? s - kBase : s;
            }
            u[j + n] = (u[j + n] + c) % kBase;
        } else {
            u[j + n] = Limb(d);
        }
        quotient[j] = Limb(qhat);
    }
    Trim(quotient);
    u.resize(n);
    Trim(u);
    Limb rest = 0;
    Nat remainder = DivSmall(u, scale, rest);
    return {std::move(quotient), std::move(remainder)};
}

// ---------------------------------------------------------------------------------------------
// The binary form.
//
// A Words value is a non-negative integer in 64-bit words, least significant first, with no zero
// word at the top; zero is empty. Modular powers run on it (a machine word multiplies 64 bits at
// a time, and Montgomery's reduction needs a power-of-two radix), and hexadecimal digits are its
// nibbles. Conversion from and to the decimal limbs costs a few products (below).

using Word = std::uint64_t;
using Words = std::vector<Word>;

Words MulWords(const Words& a, const Words& b) {
    return Product<BinaryRadix>(a, b);
}

int CompareWords(const Word* a, const Word* b, std::size_t n) {
    for (std::size_t i = n; i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

int CompareWords(const Words& a, const Words& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return CompareWords(a.data(), b.data(), a.size());
}

Words AddWords(Words a, const Words& b) {
    if (a.size() < b.size())
        a.resize(b.size(), 0);
    a.push_back(BinaryRadix::AddInPlace(a.data(), a.size(), b.data(), b.size()));
    Trim(a);
    return a;
}

// x := x * factor + addend.
void MulAddWord(Words& x, Word factor, Word addend) {
    Word carry = addend;
    for (Word& word : x) {
        Wide t = Wide(word) * factor + carry;
        word = Word(t);
        carry = Word(t >> 64);
    }
    if (carry != 0)
        x.push_back(carry);
}

Words ShiftLeft(const Words& x, unsigned shift, std::size_t extraWords) {
    Words shifted(x.size() + extraWords, 0);
    Word carry = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        shifted[i] = (x[i] << shift) | carry;
        carry = shift == 0 ? 0 : x[i] >> (64 - shift);
    }
    if (extraWords > 0)
        shifted[x.size()] = carry;
    return shifted;
}

struct WordsDivMod {
    Words quotient;
    Words remainder;
};

// Long division in base 2^64, the same algorithm D as in base 10^9: the divisor is shifted until
// its top bit is set, which bounds the error of each guessed quotient word.
WordsDivMod DivModWords(const Words& a, const Words& b) {
    if (CompareWords(a, b) < 0)
        return {{}, a};
    const std::size_t n = b.size();
    if (n == 1) {
        Words quotient(a.size());
        Wide rest = 0;
        for (std::size_t i = a.size(); i-- > 0;) {
            Wide t = (rest << 64) | a[i];
            quotient[i] = Word(t / b[0]);
            rest = t % b[0];
        }
        Trim(quotient);
        return {std::move(quotient), rest == 0 ? Words{} : Words{Word(rest)}};
    }
    const auto shift = unsigned(std::countl_zero(b.back()));
    const Words v = ShiftLeft(b, shift, 0);
    Words u = ShiftLeft(a, shift, 1);
    const std::size_t m = a.size() - n;
    Words quotient(m + 1);
    for (std::size_t j = m + 1; j-- > 0;) {
        Wide top = (Wide(u[j + n]) << 64) | u[j + n - 1];
        Wide qhat = top / v[n - 1];
        Wide rhat = top % v[n - 1];
        while ((qhat >> 64) != 0 || qhat * v[n - 2] > ((rhat << 64) | u[j + n - 2])) {
            --qhat;
            rhat += v[n - 1];
            if ((rhat >> 64) != 0)
                break;
        }
        Word carry = 0;
        Word borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            Wide p = qhat * v[i] + carry;
            carry = Word(p >> 64);
            Word low = Word(p);
            Word d = u[i + j] - low;
            Word nextBorrow = u[i + j] < low;
            nextBorrow += d < borrow;
            u[i + j] = d - borrow;
            borrow = nextBorrow;
        }
        Wide owed = Wide(carry) + borrow;
        bool negative = u[j + n] < owed;
        u[j + n] -= Word(owed);
        if (negative) {
            --qhat;
            Word c = BinaryRadix::AddInPlace(&u[j], n, v.data(), n);
            u[j + n] += c;
        }
        quotient[j] = Word(qhat);
    }
    Trim(quotient);
    Words remainder(n);
    for (std::size_t i = 0; i < n; ++i)
        remainder[i] = (u[i] >> shift) | (shift == 0 ? 0 : u[i + 1] << (64 - shift));
    Trim(remainder);
    return {std::move(quotient), std::move(remainder)};
}

// Radix conversion by divide and conquer. A number of many limbs is cut into blocks of a fixed
// number of limbs, each block is converted on its own, and neighbouring blocks are joined pairwise,
// level by level, as low + high · R^k with the powers R^k (R^k, R^2k, R^4k, ...) held in the target
// radix. The cost is a few products of the final size instead of the quadratic cost of converting
// limb by limb, and the levels run in a loop, not by recursion.
template <class To, class From, class Join>
To JoinBlocks(const From& x, std::size_t blockLimbs,
              To (*convertBlock)(const typename From::value_type*, std::size_t), Join join) {
    std::vector<To> parts;
    for (std::size_t offset = 0; offset < x.size(); offset += blockLimbs)
        parts.push_back(convertBlock(x.data() + offset, std::min(blockLimbs, x.size() - offset)));
    for (std::size_t level = 0; parts.size() > 1; ++level) {
        std::vector<To> joined;
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
            joined.push_back(join(parts[i], parts[i + 1], level));
        if (parts.size() % 2 == 1)
            joined.push_back(std::move(parts.back()));
        parts = std::move(joined);
    }
    return parts.empty() ? To{} : std::move(parts.front());
}

constexpr std::size_t kDecimalBlock = 16; // decimal limbs per block: 144 digits, under 8 words
constexpr std::size_t kBinaryBlock = 8;   // words per block: 512 bits, under 18 decimal limbs

// Horner's rule in base 10^18, two decimal limbs per step.
Words DecimalBlockToWords(const Limb* limbs, std::size_t count) {
    Words x;
    std::size_t i = count;
    if (i % 2 == 1) {
        --i;
        MulAddWord(x, kBase, limbs[i]);
    }
    constexpr Word kBaseSquared = Word(kBase) * kBase;
    for (; i > 0; i -= 2)
        MulAddWord(x, kBaseSquared, Word(limbs[i - 1]) * kBase + limbs[i - 2]);
    Trim(x);
    return x;
}

// Horner's rule in base 10^9, feeding the words in halves so that every step fits in 64 bits.
Nat WordBlockToDecimal(const Word* words, std::size_t count) {
    Nat x;
    for (std::size_t i = 2 * count; i-- > 0;) {
        std::uint64_t carry = (words[i / 2] >> (i % 2 == 1 ? 32 : 0)) & 0xFFFFFFFFu;
        for (Limb& limb : x) {
            std::uint64_t t = (std::uint64_t(limb) << 32) + carry;
            limb = Limb(t % kBase);
            carry = t / kBase;
        }
        while (carry != 0) {
            x.push_back(Limb(carry % kBase));
            carry /= kBase;
        }
    }
    Trim(x);
    return x;
}

// 5^(9 · kDecimalBlock · 2^level) in words, the odd part of the block powers of ten (the rest is
// a shift): for levels 0 .. level. Each thread keeps its own table, so the powers are squared once
// and concurrent calls share nothing.
const Words& DecimalBlockPower(std::size_t level) {
    thread_local std::vector<Words> powers;
    if (powers.empty()) {
        Words first{1};
        for (std::size_t i = 0; i < kLimbDigits * kDecimalBlock; ++i)
            MulAddWord(first, 5, 0);
        powers.push_back(std::move(first));
    }
    while (powers.size() <= level)
        powers.push_back(MulWords(powers.back(), powers.back()));
    return powers[level];
}

// (2^64)^(kBinaryBlock · 2^level) in decimal limbs.
const Nat& BinaryBlockPower(std::size_t level) {
    thread_local std::vector<Nat> powers;
    if (powers.empty()) {
        Words first(kBinaryBlock + 1, 0);
        first.back() = 1;
        powers.push_back(WordBlockToDecimal(first.data(), first.size()));
    }
    while (powers.size() <= level)
        powers.push_back(Mul(powers.back(), powers.back()));
    return powers[level];
}

// x · 2^bits.
Words ShiftLeftBits(const Words& x, std::size_t bits) {
    Words shifted = ShiftLeft(x, unsigned(bits % 64), 1);
    shifted.insert(shifted.begin(), bits / 64, 0);
    Trim(shifted);
    return shifted;
}

Words ToWords(const Nat& x) {
    return JoinBlocks<Words>(
        x, kDecimalBlock, DecimalBlockToWords,
        [](const Words& low, const Words& high, std::size_t level) {
            const std::size_t twos = (kLimbDigits * kDecimalBlock) << level;
            return AddWords(ShiftLeftBits(MulWords(high, DecimalBlockPower(level)), twos), low);
        });
}

Nat ToDecimal(const Words& x) {
    return JoinBlocks<Nat>(x, kBinaryBlock, WordBlockToDecimal,
                           [](const Nat& low, const Nat& high, std::size_t level) {
                               return Add(Mul(high, BinaryBlockPower(level)), low);
                           });
}

// Modular multiplication in Montgomery's form (Montgomery, "Modular multiplication without trial
// division", 1985) for an odd modulus m of n words, with R = 2^(64n): a value x is held as x·R mod
// m, and Multiply gives a·b·R^-1 mod m by adding the multiple of m that clears the low word at
// each of n steps, so no division is needed. The steps are interleaved with the product (the
// "CIOS" order of Koç, Acar and Kaliski, 1996).
class Montgomery {
public:
    explicit Montgomery(const Words& modulus) : modulus_(modulus), n_(modulus.size()) {
        // -m^-1 mod 2^64 by Newton's iteration: each step doubles the correct low bits.
        Word inverse = modulus_[0];
        for (int i = 0; i < 6; ++i)
            inverse *= 2 - modulus_[0] * inverse;
        negInverse_ = Word(0) - inverse;
        Words rSquared(2 * n_ + 1, 0);
        rSquared.back() = 1;
        rSquared_ = DivModWords(rSquared, modulus_).remainder;
        rSquared_.resize(n_, 0);
        scratch_.resize(2 * n_ + 1);
    }

    std::size_t Size() const { return n_; }

    // x (below m, padded to n words) into Montgomery form.
    Words Enter(Words x) const {
        x.resize(n_, 0);
        Words entered(n_);
        Multiply(x.data(), rSquared_.data(), entered.data());
        return entered;
    }

    Words Leave(const Words& x) const {
        Words one(n_, 0);
        one[0] = 1;
        Words left(n_);
        Multiply(x.data(), one.data(), left.data());
        Trim(left);
        return left;
    }

    // out := a·b·R^-1 mod m; a, b and out are n words and below m; out may alias a or b. The
    // product comes first (a square costs about half a product), then n reduction steps.
    void Multiply(const Word* a, const Word* b, Word* out) const {
        Word* t = scratch_.data();
        if (a == b)
            Square(a, t);
        else
            BinaryRadix::MulBasecase(a, n_, b, n_, t);
        t[2 * n_] = 0;
        const Word* m = modulus_.data();
        for (std::size_t i = 0; i < n_; ++i) {
            const Word q = t[i] * negInverse_;
            Word carry = 0;
            for (std::size_t j = 0; j < n_; ++j) {
                Wide s = Wide(q) * m[j] + t[i + j] + carry;
                t[i + j] = Word(s);
                carry = Word(s >> 64);
            }
            for (std::size_t k = i + n_; carry != 0; ++k) {
                Wide s = Wide(t[k]) + carry;
                t[k] = Word(s);
                carry = Word(s >> 64);
            }
        }
        Word* result = t + n_;
        if (result[n_] != 0 || CompareWords(result, m, n_) >= 0)
            BinaryRadix::SubInPlace(result, n_ + 1, m, n_);
        std::copy(result, result + n_, out);
    }

private:
    // t[0 .. 2n) := a²: each product of two different words once, doubled, then the squares.
    void Square(const Word* a, Word* t) const {
        std::fill(t, t + 2 * n_, 0);
        for (std::size_t i = 0; i + 1 < n_; ++i) {
            Word carry = 0;
            for (std::size_t j = i + 1; j < n_; ++j) {
                Wide s = Wide(a[i]) * a[j] + t[i + j] + carry;
                t[i + j] = Word(s);
                carry = Word(s >> 64);
            }
            t[i + n_] = carry;
        }
        Word shiftedOut = 0;
        for (std::size_t k = 0; k < 2 * n_; ++k) {
            Word next = t[k] >> 63;
            t[k] = (t[k] << 1) | shiftedOut;
            shiftedOut = next;
        }
        Word carry = 0;
        for (std::size_t i = 0; i < n_; ++i) {
            Wide square = Wide(a[i]) * a[i];
            Wide s = Wide(t[2 * i]) + Word(square) + carry;
            t[2 * i] = Word(s);
            s = Wide(t[2 * i + 1]) + Word(square >> 64) + Word(s >> 64);
            t[2 * i + 1] = Word(s);
            carry = Word(s >> 64);
        }
    }

    Words modulus_;
    std::size_t n_;
    Word negInverse_ = 0;
    Words rSquared_;
    mutable Words scratch_;
};

std::size_t BitLength(const Words& x) {
    return x.empty() ? 0 : 64 * x.size() - std::size_t(std::countl_zero(x.back()));
}

bool Bit(const Words& x, std::size_t index) {
    return (x[index / 64] >> (index % 64)) & 1;
}

// base^exponent by left-to-right sliding windows: the odd powers base^1, base^3, ..,
// base^(2^w - 1) are made first, then each run of up to w exponent bits that ends in a one costs
// one multiplication after its squarings, instead of one per one bit. multiply(x, y) gives the
// reduced product; one is the unit in the same form.
template <class Multiply>
Words SlidingWindowPower(const Words& base, const Words& exponent, const Words& one,
                         Multiply multiply) {
    const std::size_t bits = BitLength(exponent);
    const std::size_t window = bits > 671 ? 6 : bits > 239 ? 5 : bits > 79 ? 4 : bits > 23 ? 3 : 1;
    std::vector<Words> oddPowers{base};
    const Words square = multiply(base, base);
    for (std::size_t i = 1; i < (std::size_t(1) << (window - 1)); ++i)
        oddPowers.push_back(multiply(oddPowers.back(), square));
    Words x = one;
    for (std::size_t i = bits; i > 0;) {
        if (!Bit(exponent, i - 1)) {
            x = multiply(x, x);
            --i;
            continue;
        }
        std::size_t low = i >= window ? i - window : 0;
        while (!Bit(exponent, low))
            ++low;
        std::size_t value = 0;
        for (std::size_t k = i; k-- > low;) {
            value = (value << 1) | std::size_t(Bit(exponent, k));
            x = multiply(x, x);
        }
        x = multiply(x, oddPowers[value / 2]);
        i = low;
    }
    return x;
}

// base^exponent mod modulus, for a modulus that is not zero.
Nat ModPow(const Nat& base, const Nat& exponent, const Nat& modulus) {
    const Words m = ToWords(modulus);
    const Words e = ToWords(exponent);
    const Words b = ToWords(DivMod(base, modulus).remainder);
    if (m[0] % 2 == 1) {
        const Montgomery montgomery(m);
        Words x = SlidingWindowPower(montgomery.Enter(b), e,
                                     montgomery.Enter(DivModWords(Words{1}, m).remainder),
                                     [&](const Words& x, const Words& y) {
                                         Words product(montgomery.Size());
                                         montgomery.Multiply(x.data(), y.data(), product.data());
                                         return product;
                                     });
        return ToDecimal(montgomery.Leave(x));
    }
    // An even modulus (never an RSA modulus): plain products reduced by division.
    Words x = SlidingWindowPower(
        b, e, DivModWords(Words{1}, m).remainder,
        [&](const Words& x, const Words& y) { return DivModWords(MulWords(x, y), m).remainder; });
    return ToDecimal(x);
}

// ---------------------------------------------------------------------------------------------
// Written forms.

std::string Negated(std::string text) {
    return "-" + text;
}

// The sign flip of a result t: zero stays unsigned, whatever leading zeros t has.
std::string Flipped(const std::string& t, bool isZero) {
    if (isZero)
        return "0";
    if (t.front() == '-')
        return t.substr(1);
    return Negated(t);
}

// x + y for magnitudes, written as wide as the longer operand, or wider if the value needs it.
std::string AddMagnitudes(std::string_view x, std::string_view y, bool& isZero) {
    Nat sum = Add(ParseDigits(x), ParseDigits(y));
    isZero = sum.empty();
    return ToDigits(sum, std::max(x.size(), y.size()));
}

// x - y for magnitudes, canonical, with "-" when y is the larger.
std::string SubMagnitudes(std::string_view x, std::string_view y) {
    Nat a = ParseDigits(x);
    Nat b = ParseDigits(y);
    if (Compare(a, b) >= 0)
        return ToDigits(Sub(a, b));
    return Negated(ToDigits(Sub(b, a)));
}

// x * y for magnitudes, written with at least length(x) + length(y) - 1 characters.
std::string MulMagnitudes(std::string_view x, std::string_view y) {
    return ToDigits(Mul(ParseDigits(x), ParseDigits(y)), x.size() + y.size() - 1);
}

NatDivMod DivideMagnitudes(const Operand& a, const Operand& b) {
    Nat divisor = ParseDigits(b.digits);
    if (divisor.empty())
        throw DivisionByZero();
    return DivMod(ParseDigits(a.digits), divisor);
}

// The number of decimal digits of 16^k: the integer part of k·log10(16), plus one. 16^k is never
// a power of ten, and for any k that fits in memory k·log10(16) stays far enough from an integer
// for the long double product to tell; should it ever come closer, the power is counted exactly.
std::size_t DigitsOfPowerOf16(std::size_t k) {
    const long double exponent = k * 1.204119982655924780854955578897972107L;
    const long double whole = std::floor(exponent);
    if (exponent - whole > 1e-9L && whole + 1 - exponent > 1e-9L)
        return std::size_t(whole) + 1;
    Words power(k / 16 + 1, 0);
    power.back() = Word(1) << (4 * (k % 16));
    return DigitCount(ToDecimal(power));
}

bool IsExactlyZero(const DigitString& text) {
    return text == "0";
}

} // namespace

void CheckDigitString(std::string_view text) {
    Split(text);
}

DigitString BigAdd(const DigitString& a, const DigitString& b) {
    Operand x = Split(a);
    Operand y = Split(b);
    bool isZero = false;
    if (x.negative && y.negative) {
        std::string sum = AddMagnitudes(x.digits, y.digits, isZero);
        return Flipped(sum, isZero);
    }
    if (x.negative)
        return SubMagnitudes(y.digits, x.digits);
    if (y.negative)
        return SubMagnitudes(x.digits, y.digits);
    return AddMagnitudes(x.digits, y.digits, isZero);
}

DigitString BigSub(const DigitString& a, const DigitString& b) {
    Operand x = Split(a);
    Operand y = Split(b);
    bool isZero = false;
    if (x.negative && y.negative)
        return SubMagnitudes(y.digits, x.digits);
    if (x.negative) {
        std::string sum = AddMagnitudes(y.digits, x.digits, isZero);
        return Flipped(sum, isZero);
    }
    if (y.negative)
        return AddMagnitudes(x.digits, y.digits, isZero);
    return SubMagnitudes(x.digits, y.digits);
}

DigitString BigMul(const DigitString& a, const DigitString& b) {
    Operand x = Split(a);
    Operand y = Split(b);
    std::string product = MulMagnitudes(x.digits, y.digits);
    return x.negative != y.negative ? Negated(product) : product;
}

DigitString BigMulDigit(const DigitString& d, const DigitString& a) {
    if (d.empty() || !IsDigit(d.front()))
        throw InvalidInteger(d);
    Operand x = Split(a);
    if (x.negative)
        throw InvalidInteger(a);
    return ToDigits(MulSmall(ParseDigits(x.digits), Limb(d.front() - '0')), x.digits.size());
}

DivModResult BigDivMod(const DigitString& a, const DigitString& b) {
    Operand x = Split(a);
    Operand y = Split(b);
    NatDivMod result = DivideMagnitudes(x, y);
    DivModResult written{ToDigits(result.quotient), ToDigits(result.remainder)};
    if (x.negative != y.negative && !result.quotient.empty())
        written.quotient = Negated(written.quotient);
    return written;
}

DigitString BigDiv(const DigitString& a, const DigitString& b) {
    return BigDivMod(a, b).quotient;
}

DigitString BigMod(const DigitString& a, const DigitString& b) {
    Operand x = Split(a);
    Operand y = Split(b);
    return ToDigits(DivideMagnitudes(x, y).remainder);
}

DigitString BigToBinary(const DigitString& a) {
    Operand x = Split(a);
    if (IsExactlyZero(a))
        return {};
    Words value = ToWords(ParseDigits(x.digits));
    if (value.empty())
        return "0";
    std::string bits;
    for (std::size_t i = BitLength(value); i-- > 0;)
        bits.push_back(Bit(value, i) ? '1' : '0');
    return bits;
}

DigitString BigModPow(const DigitString& base, const DigitString& exp, const DigitString& m) {
    Operand b = Split(base);
    Operand e = Split(exp);
    Operand modulus = Split(m);
    Nat mod = ParseDigits(modulus.digits);
    if (mod.empty())
        throw DivisionByZero();
    if (IsExactlyZero(exp))
        return "1";
    return ToDigits(ModPow(ParseDigits(b.digits), ParseDigits(e.digits), mod));
}

DigitString BigGcd(const DigitString& a, const DigitString& b) {
    Operand x = Split(a);
    Operand y = Split(b);
    Nat u = ParseDigits(x.digits);
    Nat v = ParseDigits(y.digits);
    if (v.empty())
        return a;
    Nat r = DivMod(u, v).remainder;
    if (r.empty())
        return b;
    // Euclid's algorithm as a loop: from here on every value is a canonical remainder.
    u = std::move(v);
    v = std::move(r);
    while (true) {
        r = DivMod(u, v).remainder;
        if (r.empty())
            return ToDigits(v);
        u = std::move(v);
        v = std::move(r);
    }
}

bool IsCoprime(const DigitString& a, const DigitString& b) {
    return BigGcd(a, b) == "1";
}

DigitString DecToHex(const DigitString& a) {
    Operand x = Split(a);
    Words value = ToWords(ParseDigits(x.digits));
    if (value.empty())
        return "0";
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(16 * value.size());
    for (std::size_t i = value.size(); i-- > 0;)
        for (int shift = 60; shift >= 0; shift -= 4)
            hex.push_back(kHexDigits[(value[i] >> shift) & 15]);
    return hex.substr(hex.find_first_not_of('0'));
}

namespace {

// The value of the characters h as HexToDec reads them, in words: each character v is 10 to 15 for
// "A" to "F" and its code minus 48 for any other, up to 207, and is split into its low nibble and
// the rest, which belongs one place higher, so that both halves pack straight into words. A
// character below "0" raises InvalidInteger with whole, the text h was cut from.
Words HexWords(std::string_view h, std::string_view whole) {
    const std::size_t wordCount = h.size() / 16 + 1;
    Words low(wordCount, 0);
    Words high(wordCount, 0);
    for (std::size_t i = 0; i < h.size(); ++i) {
        const auto code = static_cast<unsigned char>(h[h.size() - 1 - i]);
        if (code < '0')
            throw InvalidInteger(whole);
        const Word v = code >= 'A' && code <= 'F' ? Word(code - 'A' + 10) : Word(code - '0');
        low[i / 16] |= (v & 15) << (4 * (i % 16));
        high[(i + 1) / 16] |= (v >> 4) << (4 * ((i + 1) % 16));
    }
    Trim(low);
    Trim(high);
    return AddWords(low, high);
}

} // namespace

DigitString HexToDec(std::string_view h) {
    if (h.empty())
        return "0";
    const std::size_t width = h.front() == '0' ? DigitsOfPowerOf16(h.size() - 1) : 1;
    return ToDigits(ToDecimal(HexWords(h, h)), width);
}

namespace {

// Any text HexToDec reads, modulo m: Horner's rule over pieces of the text, r := (r · 16^k + piece)
// mod m for each piece of k characters, most significant first. A piece is a few hundred words
// long, so each step is one long division of a number a little longer than the piece by m.
Words PiecewiseHexMod(std::string_view h, const Words& m) {
    const std::size_t pieceLength = 16 * std::max<std::size_t>(2 * m.size(), 512);
    Words rest;
    for (std::size_t start = 0; start < h.size(); start += pieceLength) {
        const std::string_view piece = h.substr(start, pieceLength);
        rest = AddWords(ShiftLeftBits(rest, 4 * piece.size()), HexWords(piece, h));
        rest = DivModWords(rest, m).remainder;
    }
    return rest;
}

constexpr std::uint8_t NotHexadecimal = 0xFF;

constexpr std::array<std::uint8_t, 256> HexDigitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(NotHexadecimal);
    for (int c = 0; c < 10; ++c)
        values[std::size_t('0' + c)] = std::uint8_t(c);
    for (int c = 0; c < 6; ++c)
        values[std::size_t('A' + c)] = std::uint8_t(10 + c);
    return values;
}();

// The low word of a·b + c + carry; carry becomes the high word. The sum fits in two words, as
// (2^64 - 1)^2 + 2·(2^64 - 1) = 2^128 - 1. Written with word additions, which keep the compiler's
// registers free where a loop runs two such chains side by side.
inline Word MulAddAdd(Word a, Word b, Word c, Word& carry) {
    const Wide product = Wide(a) * b;
    Word low = Word(product);
    Word high = Word(product >> 64);
    low += c;
    high += low < c;
    low += carry;
    high += low < carry;
    carry = high;
    return low;
}

// Two steps of Montgomery's reduction in one pass over m: the multiple q0·m that clears w[0], and
// q1·m one word up that clears w[1] as the first step leaves it. The second row trails the first by
// one word, so that each word of the window is read and written once for both, and the two carry
// chains run side by side. add(j, x) adds x at window position offset + j, carries passed up.
template <class Add>
void ClearTwoWords(Word* w, const Word* m, std::size_t n, Word negInverse, const Add& add,
                   std::size_t offset) {
    const Word q0 = w[0] * negInverse;
    Wide sum = Wide(q0) * m[0] + w[0];
    Word carry0 = Word(sum >> 64);
    if (n == 1) {
        add(offset + 1, carry0);
        const Word q1 = w[1] * negInverse;
        sum = Wide(q1) * m[0] + w[1];
        add(offset + 2, Word(sum >> 64));
        return;
    }
    sum = Wide(q0) * m[1] + w[1] + carry0;
    w[1] = Word(sum);
    carry0 = Word(sum >> 64);
    const Word q1 = w[1] * negInverse;
    sum = Wide(q1) * m[0] + w[1];
    Word carry1 = Word(sum >> 64);
    for (std::size_t j = 2; j < n; ++j) {
        const Word first = MulAddAdd(q0, m[j], w[j], carry0);
        w[j] = MulAddAdd(q1, m[j - 1], first, carry1);
    }
    // Word n takes the first row's carry and the second row's last product.
    sum = Wide(w[n]) + carry0;
    const Word overflow0 = Word(sum >> 64);
    sum = Wide(q1) * m[n - 1] + Word(sum) + carry1;
    w[n] = Word(sum);
    carry1 = Word(sum >> 64);
    add(offset + n + 1, overflow0);
    add(offset + n + 1, carry1);
}

// Upper-case hexadecimal digits modulo an odd m of n words by Montgomery's reduction, streamed
// from the least significant end: each step adds the multiple q·m that clears the lowest word of
// the running sum T (q = T_0 · (-m^-1) mod 2^64) and drops that word, so after the E words above
// the top n are dropped, the window holds (value + Q·m) / 2^(64E), which is value · 2^(-64E) mod
// m and below 2^(64n) + m. One multiplication by 2^(64E) mod m then gives the remainder. Each word
// of the text costs n products of words and no division, and the window is a few hundred words.
Words MontgomeryHexMod(std::string_view h, const Words& m) {
    const std::size_t n = m.size();
    const std::size_t total = (h.size() + 15) / 16;
    // Word k of the value, counted from the least significant; 0 beyond the text.
    const auto word = [&](std::size_t k) {
        if (k >= total)
            return Word(0);
        const std::size_t end = h.size() - 16 * k;
        Word value = 0;
        for (std::size_t i = end >= 16 ? end - 16 : 0; i < end; ++i)
            value = (value << 4) | HexDigitValues[static_cast<unsigned char>(h[i])];
        return value;
    };
    if (total <= n + 1) {
        Words value(total);
        for (std::size_t k = 0; k < total; ++k)
            value[k] = word(k);
        Trim(value);
        return DivModWords(value, m).remainder;
    }
    Word inverse = m[0];
    for (int i = 0; i < 6; ++i)
        inverse *= 2 - m[0] * inverse;
    const Word negInverse = Word(0) - inverse;

    // window[j] is word base + j of the running sum. A batch of eliminations touches words up to
    // n + 1 above its last one, which the window's length leaves room for.
    const std::size_t batchSize = std::max<std::size_t>(n, 256);
    Words window(n + batchSize + 2, 0);
    const auto add = [&](std::size_t j, Word addend) {
        for (; addend != 0; ++j) {
            const Wide sum = Wide(window[j]) + addend;
            window[j] = Word(sum);
            addend = Word(sum >> 64);
        }
    };
    const std::size_t eliminations = total - n;
    std::size_t base = 0;
    std::size_t loaded = 0;
    while (base < eliminations) {
        const std::size_t batch = std::min(batchSize, eliminations - base);
        for (; loaded <= base + batch + n && loaded < total; ++loaded)
            add(loaded - base, word(loaded));
        std::size_t i = 0;
        for (; i + 1 < batch; i += 2)
            ClearTwoWords(window.data() + i, m.data(), n, negInverse, add, i);
        if (i < batch) {
            const Word q = window[i] * negInverse;
            Word carry = 0;
            for (std::size_t j = 0; j < n; ++j) {
                const Wide sum = Wide(q) * m[j] + window[i + j] + carry;
                window[i + j] = Word(sum);
                carry = Word(sum >> 64);
            }
            add(i + n, carry);
        }
        std::copy(window.begin() + std::ptrdiff_t(batch), window.end(), window.begin());
        std::fill(window.end() - std::ptrdiff_t(batch), window.end(), 0);
        base += batch;
    }
    Words reduced(window.begin(), window.begin() + std::ptrdiff_t(n + 2));
    Trim(reduced);
    const Words scale =
        ToWords(ModPow(Nat{2}, ParseDigits(std::to_string(64 * eliminations)), ToDecimal(m)));
    return DivModWords(MulWords(reduced, scale), m).remainder;
}

// A text of millions of digits is cut in two halves reduced at once on two threads, where the
// machine has them: value = high · 16^k + low, k being the length of the low half, so the
// remainder is (r_high · (2^(4k) mod m) + r_low) mod m.
Words ParallelHexMod(std::string_view h, const Words& m) {
    constexpr std::size_t MinParallelLength = std::size_t{1} << 22;
    if (h.size() < MinParallelLength || std::thread::hardware_concurrency() < 2)
        return MontgomeryHexMod(h, m);
    const std::string_view high = h.substr(0, h.size() / 2);
    const std::string_view low = h.substr(high.size());
    Words highRest;
    std::thread highThread([&] { highRest = MontgomeryHexMod(high, m); });
    Words lowRest;
    try {
        lowRest = MontgomeryHexMod(low, m);
    } catch (...) {
        highThread.join();
        throw;
    }
    highThread.join();
    const Words scale =
        ToWords(ModPow(Nat{2}, ParseDigits(std::to_string(4 * low.size())), ToDecimal(m)));
    return DivModWords(AddWords(MulWords(highRest, scale), lowRest), m).remainder;
}

} // namespace

DigitString HexMod(std::string_view h, const DigitString& m) {
    Operand modulus = Split(m);
    const Nat mod = ParseDigits(modulus.digits);
    if (mod.empty())
        throw DivisionByZero();
    const Words divisor = ToWords(mod);
    const bool hexadecimal = std::all_of(h.begin(), h.end(), [](char c) {
        return HexDigitValues[static_cast<unsigned char>(c)] != NotHexadecimal;
    });
    return ToDigits(ToDecimal(hexadecimal && divisor[0] % 2 == 1 ? ParallelHexMod(h, divisor)
                                                                 : PiecewiseHexMod(h, divisor)));
}

DigitString TextToCodeDigits(std::string_view s) {
    std::string digits;
    for (char c : s) {
        unsigned code = static_cast<unsigned char>(c);
        if (code >= 'a' && code <= 'z')
            code -= 'a' - 'A';
        digits += std::to_string(code);
    }
    return digits;
}

std::string CodeDigitsToText(std::string_view d) {
    std::string text;
    for (std::size_t i = 0; i < d.size(); i += 2) {
        std::string_view pair = d.substr(i, 2);
        if (!std::all_of(pair.begin(), pair.end(), IsDigit))
            throw InvalidInteger(pair);
        int code = 0;
        for (char c : pair)
            code = code * 10 + (c - '0');
        text.push_back(static_cast<char>(code));
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// Random digit strings and primality.

const std::array<DigitString, 54> SmallPrimes = {
    "2",   "3",   "5",   "7",   "11",  "13",  "17",  "19",  "23",  "29",  "31",
    "37",  "41",  "43",  "47",  "53",  "59",  "61",  "67",  "71",  "73",  "79",
    "83",  "89",  "97",  "101", "103", "107", "109", "113", "127", "131", "137",
    "139", "149", "151", "157", "163", "167", "173", "179", "181", "191", "193",
    "197", "199", "211", "223", "227", "229", "233", "239", "241", "251"};

// The same primes as numbers, so that the trial division of a candidate parses none of them.
constexpr auto SmallPrimeValues = std::to_array<Limb>(
    {2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,
     67,  71,  73,  79,  83,  89,  97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151,
     157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251});
static_assert(SmallPrimeValues.size() == std::tuple_size_v<decltype(SmallPrimes)>);

namespace {

ClockMilliseconds& RandomClock() {
    static ClockMilliseconds clock;
    return clock;
}

std::uint32_t MillisecondsSinceMidnightUtc() {
    using namespace std::chrono;
    auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return std::uint32_t(sinceEpoch % (24LL * 60 * 60 * 1000));
}

// SplitMix64 (Steele, Lea and Flood, "Fast splittable pseudorandom number generators", 2014):
// small, fully specified, and the same sequence on every platform.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in 0 .. bound - 1: draws above the largest multiple of bound are rejected.
    std::uint32_t Below(std::uint32_t bound) {
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        std::uint64_t draw = 0;
        do {
            draw = Next();
        } while (draw >= limit);
        return std::uint32_t(draw % bound);
    }

private:
    std::uint64_t state_;
};

} // namespace

void SetRandomClock(ClockMilliseconds clock) {
    RandomClock() = std::move(clock);
}

void AwaitNextClockReading() {
    if (RandomClock()) {
        return;
    }
    using namespace std::chrono;
    // Relative sleeps until the reading changes, so that a clock set back meanwhile cannot
    // stretch the wait; more than one, since a sleep may end early (on Windows one shorter than
    // the timer's period returns at once).
    const milliseconds start = floor<milliseconds>(system_clock::now().time_since_epoch());
    for (;;) {
        const nanoseconds now = system_clock::now().time_since_epoch();
        if (floor<milliseconds>(now) != start) {
            return;
        }
        std::this_thread::sleep_for(start + milliseconds(1) - now);
    }
}

DigitString RandomDigits(int n) {
    const ClockMilliseconds& clock = RandomClock();
    SplitMix64 generator(clock ? clock() : MillisecondsSinceMidnightUtc());
    std::string digits;
    while (digits.size() < static_cast<std::size_t>(std::max(n, 0)))
        digits += std::to_string(generator.Below(10000));
    digits.resize(static_cast<std::size_t>(std::max(n, 0)));
    return digits;
}

bool PassesTrialDivision(const DigitString& n) {
    Operand x = Split(n);
    const Nat value = ParseDigits(x.digits);
    for (const Limb divisor : SmallPrimeValues) {
        std::uint64_t rest = 0;
        for (std::size_t i = value.size(); i-- > 0;)
            rest = (rest * kBase + value[i]) % divisor;
        if (rest == 0)
            return false;
    }
    return true;
}

bool PassesLehmannTest(const DigitString& n) {
    const DigitString h = BigDiv(BigSub(n, "1"), "2");
    for (int iteration = 0; iteration < 5; ++iteration) {
        // Bases 0 and 1 are drawn again, from the next clock reading: 1 would accept every
        // candidate, and a draw within the same millisecond would repeat.
        DigitString a = RandomDigits(1);
        while (a == "0" || a == "1") {
            AwaitNextClockReading();
            a = RandomDigits(1);
        }
        DigitString x = BigModPow(a, h, n);
        if (BigMod(BigSub(x, "1"), n).front() == '0')
            continue;
        if (BigMod(BigAdd(x, "1"), n).front() == '0')
            continue;
        return false;
    }
    return true;
}

bool IsProbablePrime(const DigitString& n) {
    return PassesTrialDivision(n) && PassesLehmannTest(n);
}

} // namespace tavlo
