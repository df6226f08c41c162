#include "uMd5Conditions.h"

#include <bit>
#include <cassert>

namespace tavlo {
namespace {

constexpr int NodeCount = 68 * 32;

} // namespace

void Md5TrailStart(Md5Trail& q, const Md5Chain& chain) {
    q[-3] = chain[0];
    q[0] = chain[1];
    q[-1] = chain[2];
    q[-2] = chain[3];
}

Md5Trail Md5TrailOf(const Md5Chain& chain, const Md5Words& words) {
    Md5Trail q;
    Md5TrailStart(q, chain);
    for (int step = 0; step < 64; ++step) {
        q[step + 1] =
            Md5StepForward(step, q, words[static_cast<std::size_t>(Md5StepWordIndex(step))]);
    }
    return q;
}

Md5Chain Md5ChainAfter(const Md5Chain& chain, const Md5Trail& trail) {
    return {chain[0] + trail[61], chain[1] + trail[64], chain[2] + trail[63], chain[3] + trail[62]};
}

Md5Words Md5WordsOfBlock(std::span<const std::uint8_t, 64> block) {
    Md5Words words{};
    for (std::size_t i = 0; i < 16; ++i) {
        words[i] = std::uint32_t{block[4 * i]} | std::uint32_t{block[4 * i + 1]} << 8 |
                   std::uint32_t{block[4 * i + 2]} << 16 | std::uint32_t{block[4 * i + 3]} << 24;
    }
    return words;
}

std::array<std::uint8_t, 64> Md5BlockOfWords(const Md5Words& words) {
    std::array<std::uint8_t, 64> block{};
    for (std::size_t i = 0; i < 16; ++i) {
        for (std::size_t k = 0; k < 4; ++k) {
            block[4 * i + k] = static_cast<std::uint8_t>(words[i] >> (8 * k));
        }
    }
    return block;
}

Md5Words Md5AddWords(const Md5Words& words, const Md5Words& difference) {
    Md5Words sum{};
    for (std::size_t i = 0; i < 16; ++i) {
        sum[i] = words[i] + difference[i];
    }
    return sum;
}

Md5Words Md5FirstBlockDifference() {
    Md5Words difference{};
    difference[4] = 1u << 31;
    difference[11] = 1u << 15;
    difference[14] = 1u << 31;
    return difference;
}

Md5Words Md5SecondBlockDifference() {
    Md5Words difference = Md5FirstBlockDifference();
    difference[11] = 0u - (1u << 15);
    return difference;
}

const Md5Words& WangFirstBlock() {
    static const Md5Words words{0x02dd31d1, 0xc4eee6c5, 0x069a3d69, 0x5cf9af98,
                                0x87b5ca2f, 0xab7e4612, 0x3e580440, 0x897ffbb8,
                                0x0634ad55, 0x02b3f409, 0x8388e483, 0x5a417125,
                                0xe8255108, 0x9fc9cdf7, 0xf2bd1dd9, 0x5b3c3780};
    return words;
}

const Md5Words& WangSecondBlock() {
    static const Md5Words words{0xd11d0b96, 0x9c7b41dc, 0xf497d8e4, 0xd555655a,
                                0xc79a7335, 0x0cfdebf0, 0x66f12930, 0x8fb109d1,
                                0x797f2775, 0xeb5cd530, 0xbaade822, 0x5c15cc79,
                                0xddcb74ed, 0x6dd3c55f, 0xd80a9bb1, 0xe3a7cc35};
    return words;
}

std::uint32_t Md5Path::Xor(int t) const {
    return plus[static_cast<std::size_t>(t + 3)] | minus[static_cast<std::size_t>(t + 3)];
}

std::uint32_t Md5Path::Modular(int t) const {
    return plus[static_cast<std::size_t>(t + 3)] - minus[static_cast<std::size_t>(t + 3)];
}

Md5Path Md5PathOfPair(const Md5Chain& chain, const Md5Chain& chainPrime, const Md5Words& words,
                      const Md5Words& difference) {
    const Md5Trail q = Md5TrailOf(chain, words);
    const Md5Trail qPrime = Md5TrailOf(chainPrime, Md5AddWords(words, difference));
    Md5Path path;
    path.wordDifference = difference;
    for (int t = Md5TrailFirst; t <= Md5TrailLast; ++t) {
        path.plus[static_cast<std::size_t>(t + 3)] = ~q[t] & qPrime[t];
        path.minus[static_cast<std::size_t>(t + 3)] = q[t] & ~qPrime[t];
    }
    for (int step = 0; step < 64; ++step) {
        const std::uint32_t f = Md5StepFunction(step, q[step], q[step - 1], q[step - 2]);
        const std::uint32_t fPrime =
            Md5StepFunction(step, qPrime[step], qPrime[step - 1], qPrime[step - 2]);
        path.functionPlus[static_cast<std::size_t>(step)] = ~f & fPrime;
        path.functionMinus[static_cast<std::size_t>(step)] = f & ~fPrime;
    }
    return path;
}

bool Md5PairFollows(const Md5Path& path, const Md5Trail& q, const Md5Trail& qPrime, int first,
                    int last) {
    for (int step = first; step <= last; ++step) {
        if ((qPrime[step + 1] ^ q[step + 1]) != path.Xor(step + 1) ||
            qPrime[step + 1] - q[step + 1] != path.Modular(step + 1)) {
            return false;
        }
    }
    return true;
}

Md5Conditions::Md5Conditions()
    : parent_(NodeCount), parity_(NodeCount, 0), size_(NodeCount, 1), fixed_(NodeCount, -1) {
    for (int node = 0; node < NodeCount; ++node) {
        parent_[static_cast<std::size_t>(node)] = node;
    }
}

int Md5Conditions::Node(int t, int bit) {
    assert(t >= Md5TrailFirst && t <= Md5TrailLast && bit >= 0 && bit < 32);
    return (t + 3) * 32 + bit;
}

Md5Conditions::Root Md5Conditions::Find(int node) const {
    bool parity = false;
    while (parent_[static_cast<std::size_t>(node)] != node) {
        parity ^= parity_[static_cast<std::size_t>(node)] != 0;
        node = parent_[static_cast<std::size_t>(node)];
    }
    return {node, parity};
}

bool Md5Conditions::Fix(int t, int bit, bool value) {
    const Root root = Find(Node(t, bit));
    const std::int8_t want = static_cast<std::int8_t>(value != root.parity);
    std::int8_t& fixed = fixed_[static_cast<std::size_t>(root.node)];
    if (fixed >= 0) {
        return fixed == want;
    }
    fixed = want;
    return true;
}

bool Md5Conditions::Tie(int t, int u, int bit, bool differ) {
    const Root a = Find(Node(t, bit));
    const Root b = Find(Node(u, bit));
    const bool linkParity = (differ != a.parity) != b.parity;
    if (a.node == b.node) {
        return !linkParity;
    }
    const std::int8_t fixedA = fixed_[static_cast<std::size_t>(a.node)];
    const std::int8_t fixedB = fixed_[static_cast<std::size_t>(b.node)];
    if (fixedA >= 0 && fixedB >= 0 && (fixedA != fixedB) != linkParity) {
        return false;
    }
    // Union by size keeps every path to a representative short without compressing it.
    const auto [child, top] =
        size_[static_cast<std::size_t>(a.node)] < size_[static_cast<std::size_t>(b.node)]
            ? std::pair(a.node, b.node)
            : std::pair(b.node, a.node);
    const std::int8_t childFixed = fixed_[static_cast<std::size_t>(child)];
    parent_[static_cast<std::size_t>(child)] = top;
    parity_[static_cast<std::size_t>(child)] = linkParity ? 1 : 0;
    size_[static_cast<std::size_t>(top)] += size_[static_cast<std::size_t>(child)];
    if (fixed_[static_cast<std::size_t>(top)] < 0 && childFixed >= 0) {
        fixed_[static_cast<std::size_t>(top)] =
            static_cast<std::int8_t>((childFixed != 0) != linkParity);
    }
    return true;
}

bool Md5Conditions::FixChain(const Md5Chain& chain) {
    Md5Trail start;
    Md5TrailStart(start, chain);
    Md5Conditions fixed = *this;
    for (int t = Md5TrailFirst; t <= 0; ++t) {
        for (int bit = 0; bit < 32; ++bit) {
            if (!fixed.Fix(t, bit, (start[t] >> bit & 1) != 0)) {
                return false;
            }
        }
    }
    *this = std::move(fixed);
    return true;
}

std::optional<bool> Md5Conditions::Value(int t, int bit) const {
    const Root root = Find(Node(t, bit));
    const std::int8_t fixed = fixed_[static_cast<std::size_t>(root.node)];
    if (fixed < 0) {
        return std::nullopt;
    }
    return (fixed != 0) != root.parity;
}

bool Md5Conditions::IsFree(int t, int bit) const {
    const Root root = Find(Node(t, bit));
    return size_[static_cast<std::size_t>(root.node)] == 1 &&
           fixed_[static_cast<std::size_t>(root.node)] < 0;
}

std::optional<bool> Md5Conditions::TiedParity(int t, int u, int bit) const {
    const Root a = Find(Node(t, bit));
    const Root b = Find(Node(u, bit));
    if (a.node != b.node) {
        return std::nullopt;
    }
    return a.parity != b.parity;
}

bool Md5Conditions::HoldIn(const Md5Trail& q, int first, int last) const {
    for (int t = first; t <= last; ++t) {
        for (int bit = 0; bit < 32; ++bit) {
            const bool value = (q[t] >> bit & 1) != 0;
            if (const auto fixed = Value(t, bit); fixed && *fixed != value) {
                return false;
            }
            for (int u = Md5TrailFirst; u < t; ++u) {
                const auto differ = TiedParity(t, u, bit);
                if (differ && (value != ((q[u] >> bit & 1) != 0)) != *differ) {
                    return false;
                }
            }
        }
    }
    return true;
}

int Md5Conditions::CountOn(int t) const {
    int count = 0;
    for (int bit = 0; bit < 32; ++bit) {
        count += IsFree(t, bit) ? 0 : 1;
    }
    return count;
}

namespace {

// One input of a step's boolean function at one bit: which state word, and its signed difference
// (+1: 0 in M, 1 in M'; -1 the other way; 0 none). At bit 31 a difference has either sign, so the
// input's value is free there as for an input without difference.
struct Input {
    int t;
    int sign;
    bool free;
};

int Difference(const Md5Path& path, int t, int bit) {
    const std::size_t at = static_cast<std::size_t>(t + 3);
    return (path.plus[at] >> bit & 1) ? 1 : (path.minus[at] >> bit & 1) ? -1 : 0;
}

// The conditions on one bit of one step: the sets of input values that give the path's output
// difference, written as fixed values and ties where every such set agrees; where that does not
// describe them exactly, the example's values are fixed as well until it does.
void DeriveBit(Md5Conditions& conditions, const Md5Path& path, const Md5Trail& example, int step,
               int bit) {
    Input inputs[3];
    for (int k = 0; k < 3; ++k) {
        const int t = step - k;
        const int sign = Difference(path, t, bit);
        inputs[k] = {t, sign, sign == 0 || bit == 31};
    }
    const std::size_t at = static_cast<std::size_t>(step);
    const int wanted = (path.functionPlus[at] >> bit & 1)    ? 1
                       : (path.functionMinus[at] >> bit & 1) ? -1
                                                             : 0;

    // Value sets as 3-bit numbers: bit k is input k's value in M.
    const auto outputDifference = [&](unsigned values) {
        std::uint32_t v[3], vPrime[3];
        for (int k = 0; k < 3; ++k) {
            const bool value = inputs[k].free ? (values >> k & 1) != 0 : inputs[k].sign < 0;
            v[k] = value ? 1 : 0;
            vPrime[k] = (inputs[k].sign != 0) != value ? 1 : 0;
        }
        const int f = static_cast<int>(Md5StepFunction(step, v[0], v[1], v[2]) & 1);
        const int fPrime =
            static_cast<int>(Md5StepFunction(step, vPrime[0], vPrime[1], vPrime[2]) & 1);
        return fPrime - f;
    };
    const auto accepted = [&](unsigned values) {
        const int got = outputDifference(values);
        return bit == 31 ? (got != 0) == (wanted != 0) : got == wanted;
    };
    unsigned freeMask = 0;
    for (int k = 0; k < 3; ++k) {
        freeMask |= inputs[k].free ? 1u << k : 0;
    }
    std::vector<unsigned> good;
    for (unsigned values = 0; values < 8; ++values) {
        if ((values & ~freeMask) == 0 && accepted(values)) {
            good.push_back(values);
        }
    }
    unsigned exampleValues = 0;
    for (int k = 0; k < 3; ++k) {
        exampleValues |= (inputs[k].free && (example[inputs[k].t] >> bit & 1)) ? 1u << k : 0;
    }
    assert(accepted(exampleValues));
    if (good.size() == static_cast<std::size_t>(1) << std::popcount(freeMask)) {
        return;
    }

    // The atoms that every accepted value set satisfies.
    struct Atom {
        int a, b; // b < 0: input a fixed to value
        bool value;
    };
    std::vector<Atom> atoms;
    for (int a = 0; a < 3; ++a) {
        if (!inputs[a].free) {
            continue;
        }
        for (const bool value : {false, true}) {
            bool all = true;
            for (const unsigned values : good) {
                all = all && ((values >> a & 1) != 0) == value;
            }
            if (all) {
                atoms.push_back({a, -1, value});
            }
        }
    }
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            if (!inputs[a].free || !inputs[b].free) {
                continue;
            }
            for (const bool differ : {false, true}) {
                bool all = true;
                for (const unsigned values : good) {
                    all = all && (((values >> a) ^ (values >> b)) & 1) == (differ ? 1u : 0u);
                }
                if (all) {
                    atoms.push_back({a, b, differ});
                }
            }
        }
    }
    const auto satisfies = [&](unsigned values) {
        for (const Atom& atom : atoms) {
            const bool va = (values >> atom.a & 1) != 0;
            if (atom.b < 0 ? va != atom.value
                           : (va != ((values >> atom.b & 1) != 0)) != atom.value) {
                return false;
            }
        }
        return true;
    };
    const auto exact = [&] {
        for (unsigned values = 0; values < 8; ++values) {
            if ((values & ~freeMask) == 0 && satisfies(values) && !accepted(values)) {
                return false;
            }
        }
        return true;
    };
    for (int k = 0; k < 3 && !exact(); ++k) {
        if (inputs[k].free) {
            atoms.push_back({k, -1, (exampleValues >> k & 1) != 0});
        }
    }
    for (const Atom& atom : atoms) {
        const bool held = atom.b < 0
                              ? conditions.Fix(inputs[atom.a].t, bit, atom.value)
                              : conditions.Tie(inputs[atom.a].t, inputs[atom.b].t, bit, atom.value);
        assert(held);
        (void)held;
    }
}

} // namespace

Md5Conditions Md5DeriveConditions(const Md5Path& path, const Md5Trail& example, int lastStep) {
    Md5Conditions conditions;
    // The signed bits themselves: M's bit is 0 under a plus, 1 under a minus (bit 31 aside), so
    // that adding the difference carries nowhere.
    for (int t = Md5TrailFirst; t <= lastStep + 1; ++t) {
        for (int bit = 0; bit < 31; ++bit) {
            if (const int sign = Difference(path, t, bit); sign != 0) {
                const bool held = conditions.Fix(t, bit, sign < 0);
                assert(held);
                (void)held;
            }
        }
    }
    for (int step = 0; step <= lastStep; ++step) {
        for (int bit = 0; bit < 32; ++bit) {
            DeriveBit(conditions, path, example, step, bit);
        }
    }
    return conditions;
}

std::vector<Md5WordRule> Md5PlanRules(const Md5Conditions& conditions, std::span<const int> order) {
    std::vector<int> known{-3, -2, -1, 0};
    std::vector<Md5WordRule> rules;
    for (const int t : order) {
        Md5WordRule rule;
        rule.t = t;
        for (int bit = 0; bit < 32; ++bit) {
            const std::uint32_t mask = 1u << bit;
            if (const auto value = conditions.Value(t, bit)) {
                rule.fixedMask |= mask;
                rule.fixedValue |= *value ? mask : 0;
                continue;
            }
            std::optional<std::pair<int, bool>> tie;
            for (auto u = known.rbegin(); u != known.rend() && !tie; ++u) {
                if (const auto differ = conditions.TiedParity(t, *u, bit)) {
                    tie = std::pair(*u, *differ);
                }
            }
            if (!tie) {
                rule.freeMask |= mask;
                continue;
            }
            int copy = 0;
            while (copy < rule.copyCount &&
                   rule.copies[static_cast<std::size_t>(copy)].source != tie->first) {
                ++copy;
            }
            assert(copy < static_cast<int>(rule.copies.size()));
            if (copy == rule.copyCount) {
                rule.copies[static_cast<std::size_t>(copy)].source = tie->first;
                ++rule.copyCount;
            }
            rule.copies[static_cast<std::size_t>(copy)].mask |= mask;
            rule.copies[static_cast<std::size_t>(copy)].invert |= tie->second ? mask : 0;
        }
        rules.push_back(rule);
        known.push_back(t);
    }
    return rules;
}

} // namespace tavlo
