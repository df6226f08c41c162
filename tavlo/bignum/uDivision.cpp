#include "uDivision.h"

#include "Unit_new_int.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tavlo::detail {

namespace {

// Quotient of x by a one-limb divisor; the remainder goes to rest.
template <class Radix>
std::vector<typename Radix::Limb> DivSmall(const std::vector<typename Radix::Limb>& x,
                                           typename Radix::Limb divisor,
                                           typename Radix::Limb& rest) {
    assert(divisor != 0);
    std::vector<typename Radix::Limb> quotient(x.size());
    typename Radix::Double r = 0;
    for (std::size_t i = x.size(); i-- > 0;) {
        const typename Radix::Double t = Radix::Join(r, x[i]);
        quotient[i] = typename Radix::Limb(t / divisor);
        r = t % divisor;
    }
    rest = typename Radix::Limb(r);
    Trim(quotient);
    return quotient;
}

// Long division (Knuth, TAOCP vol. 2, 4.3.1, algorithm D), in either radix. Both operands are
// first multiplied by the factor that lifts the divisor's top limb to at least half the base;
// then the quotient limb guessed from the top two limbs of the running remainder and the top two
// of the divisor is at most one too large, and the rare overshoot is repaired by adding the
// divisor back once. The remainder is divided by the factor again at the end.
template <class Radix>
LimbsDivMod<typename Radix::Limb> DivModLong(const std::vector<typename Radix::Limb>& a,
                                             const std::vector<typename Radix::Limb>& b) {
    using L = typename Radix::Limb;
    using Double = typename Radix::Double;
    assert(b.size() >= 2 && Compare(a, b) >= 0);
    const L factor = Radix::NormalisingFactor(b.back());
    std::vector<L> u = MulSmall<Radix>(a, factor);
    const std::vector<L> v = MulSmall<Radix>(b, factor);
    const std::size_t n = v.size();
    u.resize(a.size() + 1, 0);
    const std::size_t m = u.size() - n - 1;
    std::vector<L> quotient(m + 1);
    for (std::size_t j = m + 1; j-- > 0;) {
        const Double top = Radix::Join(u[j + n], u[j + n - 1]);
        Double qhat = top / v[n - 1];
        Double rhat = top % v[n - 1];
        while (qhat >= Radix::Base || qhat * v[n - 2] > Radix::Join(rhat, u[j + n - 2])) {
            --qhat;
            rhat += v[n - 1];
            if (rhat >= Radix::Base)
                break;
        }
        // u[j .. j + n] -= qhat · v: the product's limbs are carried and subtracted in one pass.
        L carry = 0;
        L borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Double p = Double(qhat) * v[i] + carry;
            carry = L(Radix::High(p));
            u[i + j] = Radix::SubWithBorrow(u[i + j], Radix::Low(p), borrow);
        }
        u[j + n] = Radix::SubWithBorrow(u[j + n], carry, borrow);
        if (borrow != 0) {
            --qhat;
            L backCarry = AddInPlace<Radix>(&u[j], n, v.data(), n);
            u[j + n] = Radix::AddWithCarry(u[j + n], 0, backCarry);
        }
        quotient[j] = L(qhat);
    }
    Trim(quotient);
    u.resize(n);
    Trim(u);
    L rest = 0;
    return {std::move(quotient), DivSmall<Radix>(u, factor, rest)};
}

// The short cases of both radixes: a dividend below the divisor, a one-limb divisor.
template <class Radix>
LimbsDivMod<typename Radix::Limb> DivModShort(const std::vector<typename Radix::Limb>& a,
                                              const std::vector<typename Radix::Limb>& b) {
    if (Compare(a, b) < 0)
        return {{}, a};
    typename Radix::Limb rest = 0;
    auto quotient = DivSmall<Radix>(a, b[0], rest);
    if (rest == 0)
        return {std::move(quotient), {}};
    return {std::move(quotient), {rest}};
}

// r[0 .. n) -= q · v[0 .. n), limb by limb, without carrying. The limbs stay signed 64-bit sums
// that a later pass normalises; the loop is a plain multiply-subtract that vectorises.
KT_VECTOR_CLONES void SubtractMultiple(std::int64_t* r, const std::int32_t* v, std::size_t n,
                                       std::int32_t q) {
    for (std::size_t i = 0; i < n; ++i)
        r[i] -= std::int64_t(q) * v[i];
}

// Floor division by the base, for signed limb sums.
std::int64_t FloorDivBase(std::int64_t t) {
    std::int64_t quotient = t / std::int64_t(Base);
    return t % std::int64_t(Base) < 0 ? quotient - 1 : quotient;
}

// Passes the carries of r[begin .. end) on, leaving those limbs in 0 .. 10^9 - 1; the last carry
// goes to r[end].
void NormaliseLimbs(std::int64_t* r, std::size_t begin, std::size_t end) {
    std::int64_t carry = 0;
    for (std::size_t k = begin; k < end; ++k) {
        std::int64_t t = r[k] + carry;
        carry = FloorDivBase(t);
        r[k] = t - carry * std::int64_t(Base);
    }
    r[end] += carry;
}

// The bounds of the deferred division.
//
// The quotient estimate q of a step lies within one of the true quotient of the running
// remainder by the divisor shifted to that step, and that remainder carries the error of the step
// before: with R the exact remainder and V B^j the shifted divisor, each step leaves
// -V B^j <= R < 2 V B^j, so the next true quotient lies in -B .. 2B - 1 and q in -B - 1 .. 2B
// (a remainder of limbs 999999999 shows both ends). So |q| <= 2 · 10^9, which an int32_t holds,
// and with v[i] < 10^9 one step moves a limb by less than 2 · 10^18. ShrinkLimbs leaves each limb
// in 0 .. 10^9 - 1 plus the carry it took from the limb below, which Offset / 10^9 bounds, so a
// shrunk limb lies within ShrunkBound of zero. Between two shrinks a limb takes at most
// StepsPerNormalisation steps, so it stays within StepsPerNormalisation · 2 · 10^18 +
// ShrunkBound of zero. ShrinkLimbs needs every limb at or above -Offset (it adds Offset and
// divides unsigned), and the sum with Offset must stay below 2^64; and every limb must fit a
// signed 64-bit integer. Four steps keep all three, five would not.
constexpr std::int64_t Offset = 9'000'000'000'000'000'000; // a multiple of the base
constexpr int StepsPerNormalisation = 4;
constexpr std::int64_t QuotientBound = 2 * std::int64_t(Base);
constexpr std::int64_t StepBound = 2'000'000'000'000'000'000;
static_assert(QuotientBound <= INT32_MAX);
static_assert(QuotientBound * Base <= StepBound);
constexpr std::int64_t ShrunkBound = std::int64_t(Base) + Offset / Base + 1;
constexpr std::int64_t LimbBound = StepsPerNormalisation * StepBound + ShrunkBound;
static_assert(Offset % Base == 0);
static_assert(LimbBound <= Offset);
static_assert(std::uint64_t(Offset) + std::uint64_t(LimbBound) < UINT64_MAX);
static_assert(LimbBound < INT64_MAX - std::int64_t(Base));

// Brings every limb of r[begin .. end) to within ShrunkBound of zero by passing its carry one
// place up (the top carry into r[end]). Unlike a full normalisation, no carry waits for the one
// below it.
void ShrinkLimbs(std::int64_t* r, std::size_t begin, std::size_t end) {
    for (std::size_t k = end; k-- > begin;) {
        assert(r[k] >= -Offset);
        const std::int64_t carry =
            std::int64_t(std::uint64_t(r[k] + Offset) / Base) - Offset / Base;
        r[k] -= carry * std::int64_t(Base);
        r[k + 1] += carry;
    }
}

// Long division for long divisors with deferred carries. The divisor is scaled as in algorithm D,
// so its top limb is at least half the base. Each quotient limb is estimated in double precision
// from the top five limbs of the running remainder and the top three of the divisor; the estimate
// is within one of the true limb, a little off either way, and the error is not repaired at once:
// the next, lower, estimate sees it in the remainder and absorbs it, so quotient limbs may be
// negative or reach twice the base, which a final carry pass settles. Subtracting q · divisor then
// needs no carries (see the bounds above); only the top of the remainder is normalised after each
// step, so the next estimate reads true limbs there.
LimbsDivMod<Limb> DivModDeferred(const Nat& a, const Nat& b) {
    const Limb scale = DecimalRadix::NormalisingFactor(b.back());
    const Nat scaledDivisor = MulSmall<DecimalRadix>(b, scale);
    const Nat scaledDividend = MulSmall<DecimalRadix>(a, scale);
    const std::size_t n = scaledDivisor.size();
    const std::size_t m = std::max(scaledDividend.size(), n);
    std::vector<std::int32_t> v(scaledDivisor.begin(), scaledDivisor.end());
    std::vector<std::int64_t> r(m + 2, 0);
    std::copy(scaledDividend.begin(), scaledDividend.end(), r.begin());
    const double base = Base;
    const double divisorTop = v[n - 1] + v[n - 2] / base + (n >= 3 ? v[n - 3] / (base * base) : 0);
    std::vector<std::int64_t> quotient(m - n + 1, 0);
    int steps = 0;
    for (std::size_t j = m - n + 1; j-- > 0;) {
        double top = double(r[j + n + 1]) * base * base + double(r[j + n]) * base +
                     double(r[j + n - 1]) + double(r[j + n - 2]) / base;
        if (n >= 3)
            top += double(r[j + n - 3]) / (base * base);
        const auto q = std::int32_t(std::floor(top / divisorTop));
        assert(std::abs(std::int64_t(q)) <= QuotientBound);
        if (q != 0)
            SubtractMultiple(&r[j], v.data(), n, q);
        quotient[j] = q;
        if (++steps == StepsPerNormalisation) {
            ShrinkLimbs(r.data(), j, j + n - 1);
            steps = 0;
        }
        NormaliseLimbs(r.data(), j + n - 1, j + n);
        r[j + n] += r[j + n + 1] * std::int64_t(Base);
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
        q[k] = Limb(t - carry * std::int64_t(Base));
    }
    q.back() = Limb(carry);
    Trim(q);
    Nat scaledRemainder(r.begin(), r.begin() + std::ptrdiff_t(n));
    Trim(scaledRemainder);
    Limb rest = 0;
    return {std::move(q), DivSmall<DecimalRadix>(scaledRemainder, scale, rest)};
}

} // namespace

LimbsDivMod<Limb> DivMod(const Nat& a, const Nat& b) {
    if (b.empty())
        throw DivisionByZero();
    if (b.size() == 1 || Compare(a, b) < 0)
        return DivModShort<DecimalRadix>(a, b);
    constexpr std::size_t DeferredThreshold = 8;
    if (b.size() >= DeferredThreshold)
        return DivModDeferred(a, b);
    return DivModLong<DecimalRadix>(a, b);
}

LimbsDivMod<Word> DivModWords(const Words& a, const Words& b) {
    if (b.empty())
        throw DivisionByZero();
    if (b.size() == 1 || Compare(a, b) < 0)
        return DivModShort<BinaryRadix>(a, b);
    return DivModLong<BinaryRadix>(a, b);
}

} // namespace tavlo::detail
