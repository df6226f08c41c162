#include "uBatchGcd.h"

#include <cassert>
#include <utility>

namespace tavlo {

std::vector<DigitString> BatchGcd(const std::vector<DigitString>& moduli) {
    if (moduli.size() < 2) {
        return std::vector<DigitString>(moduli.size(), "1");
    }
    // levels[0] are the moduli, each level above the products of pairs of the one below (a last
    // odd node is carried up alone); the last level holds the product of all.
    std::vector<std::vector<DigitString>> levels{moduli};
    while (levels.back().size() > 1) {
        const std::vector<DigitString>& below = levels.back();
        std::vector<DigitString> above;
        for (std::size_t i = 0; i < below.size(); i += 2) {
            above.push_back(i + 1 < below.size() ? BigMul(below[i], below[i + 1]) : below[i]);
        }
        levels.push_back(std::move(above));
    }
    std::vector<DigitString> rests = levels.back();
    for (std::size_t level = levels.size() - 1; level-- > 0;) {
        const std::vector<DigitString>& nodes = levels[level];
        std::vector<DigitString> next(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            next[i] = BigMod(rests[i / 2], BigMul(nodes[i], nodes[i]));
        }
        rests = std::move(next);
    }
    std::vector<DigitString> gcds(moduli.size());
    for (std::size_t i = 0; i < moduli.size(); ++i) {
        gcds[i] = BigGcd(BigDiv(rests[i], moduli[i]), moduli[i]);
    }
    return gcds;
}

std::vector<std::optional<SharedSplit>> SplitSharedPrimes(const std::vector<DigitString>& moduli) {
    const std::vector<DigitString> gcds = BatchGcd(moduli);
    std::vector<std::size_t> sharing;
    for (std::size_t i = 0; i < moduli.size(); ++i) {
        if (gcds[i] != "1") {
            sharing.push_back(i);
        }
    }
    std::vector<std::optional<SharedSplit>> splits(moduli.size());
    const auto record = [&](std::size_t i, const DigitString& factor) {
        DigitString p = factor;
        DigitString q = BigDiv(moduli[i], factor);
        if (BigCompare(p, q) > 0) {
            std::swap(p, q);
        }
        splits[i] = SharedSplit{std::move(p), std::move(q)};
    };
    for (const std::size_t i : sharing) {
        if (gcds[i] != moduli[i]) {
            record(i, gcds[i]);
            continue;
        }
        for (const std::size_t j : sharing) {
            if (j == i) {
                continue;
            }
            const DigitString factor = BigGcd(moduli[i], moduli[j]);
            if (factor != "1" && factor != moduli[i]) {
                record(i, factor);
                break;
            }
        }
    }
    return splits;
}

} // namespace tavlo
