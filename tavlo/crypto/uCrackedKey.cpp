#include "uCrackedKey.h"

#include "uFactor.h"

#include <utility>

namespace tavlo {

std::optional<CrackedKey> KeyFromPrimes(DigitString p, DigitString q, const DigitString& n,
                                        const DigitString& e, CrackMethod method) {
    p = BigCanonical(p);
    q = BigCanonical(q);
    if (BigCompare(p, q) > 0) {
        std::swap(p, q);
    }
    if (BigCompare(p, "2") < 0 || BigMul(p, q) != n || !IsPrimeMillerRabin(p) ||
        !IsPrimeMillerRabin(q)) {
        return std::nullopt;
    }
    CrackedKey key;
    key.p = std::move(p);
    key.q = std::move(q);
    key.phi = BigMul(BigSub(key.p, "1"), BigSub(key.q, "1"));
    key.d = RsaMakePrivateKey(key.phi, e);
    key.method = method;
    return key;
}

} // namespace tavlo
