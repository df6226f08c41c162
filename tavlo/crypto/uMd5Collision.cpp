#include "uMd5Collision.h"

#include "UMD5.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <initializer_list>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace tavlo {
namespace {

bool WordIsClean(std::uint32_t word) {
    for (int k = 0; k < 4; ++k) {
        const std::uint32_t byte = word >> (8 * k) & 0xff;
        if (byte == 0x00 || byte == 0x0a || byte == 0x0d) {
            return false;
        }
    }
    return true;
}

// A path with its conditions, derived once from the published pair.
struct PathAndConditions {
    Md5Path path;
    Md5Conditions conditions;
};

// The conditions are derived from the steps of the first two rounds, where the words are chosen;
// later steps are checked by computing both messages.
constexpr int ConditionSteps = 31;

// The last three state words count only through the chaining values they leave, which each block's
// acceptance checks: a +2^25 there may carry into other bits than in the published pair and the
// chaining values still differ as the next block needs. Holding those words to the published
// pair's bits as well threw away about half of the first blocks that end right.
constexpr int Md5LastFollowedStep = 60;

const PathAndConditions& FirstBlockPath() {
    static const PathAndConditions first = [] {
        const Md5Words& words = WangFirstBlock();
        PathAndConditions made;
        made.path =
            Md5PathOfPair(Md5InitialChain, Md5InitialChain, words, Md5FirstBlockDifference());
        made.conditions =
            Md5DeriveConditions(made.path, Md5TrailOf(Md5InitialChain, words), ConditionSteps);
        return made;
    }();
    return first;
}

const PathAndConditions& SecondBlockPath() {
    static const PathAndConditions second = [] {
        const Md5Chain chain =
            Md5ChainAfter(Md5InitialChain, Md5TrailOf(Md5InitialChain, WangFirstBlock()));
        const Md5Chain chainPrime = Md5ChainAfter(
            Md5InitialChain,
            Md5TrailOf(Md5InitialChain, Md5AddWords(WangFirstBlock(), Md5FirstBlockDifference())));
        PathAndConditions made;
        made.path = Md5PathOfPair(chain, chainPrime, WangSecondBlock(), Md5SecondBlockDifference());
        made.conditions =
            Md5DeriveConditions(made.path, Md5TrailOf(chain, WangSecondBlock()), ConditionSteps);
        return made;
    }();
    return second;
}

// Whether the second block's path can start from this pair of chaining values.
bool SecondBlockCanStart(const Md5Chain& chain, const Md5Chain& chainPrime) {
    const Md5Path& path = SecondBlockPath().path;
    Md5Trail q, qPrime;
    Md5TrailStart(q, chain);
    Md5TrailStart(qPrime, chainPrime);
    for (int t = Md5TrailFirst; t <= 0; ++t) {
        if ((q[t] ^ qPrime[t]) != path.Xor(t) || qPrime[t] - q[t] != path.Modular(t)) {
            return false;
        }
    }
    Md5Conditions conditions = SecondBlockPath().conditions;
    return conditions.FixChain(chain);
}

// splitmix64 (Steele, Lea and Flood, "Fast Splittable Pseudorandom Number Generators", 2014):
// fast, and good enough to spread the search; nothing secret depends on it.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint32_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

private:
    std::uint64_t state_;
};

// How often each step of the first round follows the path for the second message when Q[1..16]
// are drawn by their rules alone: the rotations' share, which bit conditions do not decide.
std::array<double, 16> FirstRoundRates(const Md5Conditions& conditions, const Md5Path& path,
                                       const Md5Chain& chain, const Md5Chain& chainPrime) {
    std::array<int, 16> order{};
    for (int t = 1; t <= 16; ++t) {
        order[static_cast<std::size_t>(t - 1)] = t;
    }
    const std::vector<Md5WordRule> rules = Md5PlanRules(conditions, order);
    constexpr int Samples = 2000;
    Random random(Samples);
    std::array<int, 16> held{};
    for (int sample = 0; sample < Samples; ++sample) {
        Md5Trail q, qPrime;
        Md5TrailStart(q, chain);
        Md5TrailStart(qPrime, chainPrime);
        for (const Md5WordRule& rule : rules) {
            q[rule.t] = rule.Choose(random.Next(), q);
            qPrime[rule.t] = q[rule.t] + path.Modular(rule.t);
        }
        for (int t = 0; t < 16; ++t) {
            const std::uint32_t word =
                Md5StepWord(t, q) + path.wordDifference[static_cast<std::size_t>(t)];
            held[static_cast<std::size_t>(t)] +=
                Md5StepForward(t, qPrime, word) == qPrime[t + 1] ? 1 : 0;
        }
    }
    std::array<double, 16> rates{};
    for (std::size_t t = 0; t < 16; ++t) {
        rates[t] = held[t] / double{Samples};
    }
    return rates;
}

// Bits of Q[k] that no condition holds, where the bit of Q[guard] is made guardValue (it must
// have no difference there, and be free or hold that value already) so that a first-round
// function that reads both does not see the change. A bit whose fixed guard would make a rotation
// of the first round fail much more often is left out.
std::uint32_t AddTunnel(Md5Conditions& conditions, const Md5Path& path, const Md5Chain& chain,
                        const Md5Chain& chainPrime, int k,
                        std::initializer_list<std::pair<int, bool>> guards,
                        const std::array<double, 16>& rates) {
    std::uint32_t mask = 0;
    for (int bit = 0; bit < 32; ++bit) {
        bool usable = conditions.IsFree(k, bit) && (path.Xor(k) >> bit & 1) == 0;
        for (const auto& [guard, value] : guards) {
            const auto held = conditions.Value(guard, bit);
            usable = usable && (path.Xor(guard) >> bit & 1) == 0 &&
                     (conditions.IsFree(guard, bit) || held == value);
        }
        if (!usable) {
            continue;
        }
        Md5Conditions trial = conditions;
        for (const auto& [guard, value] : guards) {
            trial.Fix(guard, bit, value);
        }
        const std::array<double, 16> trialRates = FirstRoundRates(trial, path, chain, chainPrime);
        bool keeps = true;
        for (std::size_t t = 0; t < 16; ++t) {
            keeps = keeps && trialRates[t] >= 0.8 * rates[t] - 0.01;
        }
        if (keeps) {
            conditions = std::move(trial);
            mask |= 1u << bit;
        }
    }
    return mask;
}

struct BlockTask {
    Md5Chain chain{};
    Md5Chain chainPrime{};
    const Md5Path* path = nullptr;
    std::vector<Md5WordRule> rules; // Q[1..17]
    // Whether Q[17] is drawn by its conditions and Q[2] computed back from it (see BlockSearch).
    bool chooseSeventeenth = false;
    std::uint32_t tunnel10 = 0;
    std::uint32_t tunnel4 = 0;
    std::uint32_t tunnel9 = 0;
    bool (*accept)(const Md5Chain&, const Md5Chain&) = nullptr;
};

bool ChainsAgree(const Md5Chain& chain, const Md5Chain& chainPrime) {
    return chain == chainPrime;
}

std::optional<BlockTask> MakeTask(const PathAndConditions& plan, const Md5Chain& chain,
                                  const Md5Chain& chainPrime,
                                  bool (*accept)(const Md5Chain&, const Md5Chain&)) {
    Md5Conditions conditions = plan.conditions;
    if (!conditions.FixChain(chain)) {
        return std::nullopt;
    }
    BlockTask task;
    task.chain = chain;
    task.chainPrime = chainPrime;
    task.path = &plan.path;
    const std::array<double, 16> rates = FirstRoundRates(conditions, plan.path, chain, chainPrime);
    // Q[10] = 0 and Q[11] = 1 hide Q[9] from steps 10 and 11: only W[8], W[9] and W[12] change,
    // first read at step 24. Q[11] = 0 hides Q[10] from step 11: W[9], W[10], W[12] and W[13]
    // change, W[10] first read at step 21. Q[5] = 0 and Q[6] = 1 hide Q[4] from steps 5 and 6:
    // W[3], W[4] and W[7] change, W[4] first read at step 23.
    task.tunnel9 =
        AddTunnel(conditions, plan.path, chain, chainPrime, 9, {{10, false}, {11, true}}, rates);
    task.tunnel10 = AddTunnel(conditions, plan.path, chain, chainPrime, 10, {{11, false}}, rates);
    task.tunnel4 =
        AddTunnel(conditions, plan.path, chain, chainPrime, 4, {{5, false}, {6, true}}, rates);
    std::array<int, 17> order{};
    for (int t = 1; t <= 17; ++t) {
        order[static_cast<std::size_t>(t - 1)] = t;
    }
    task.rules = Md5PlanRules(conditions, order);
    task.chooseSeventeenth = task.rules[1].freeMask == ~0u;
    for (const Md5WordRule& rule : task.rules) {
        for (int i = 0; i < rule.copyCount; ++i) {
            task.chooseSeventeenth =
                task.chooseSeventeenth && rule.copies[static_cast<std::size_t>(i)].source != 2;
        }
    }
    task.accept = accept;
    return task;
}

// One thread's search for one block.
class BlockSearch {
public:
    BlockSearch(const BlockTask& task, std::uint64_t seed)
        : task_(task), path_(*task.path), difference_(task.path->wordDifference), random_(seed) {
        Md5TrailStart(q_, task.chain);
        Md5TrailStart(qPrime_, task.chainPrime);
    }

    std::optional<Md5Words> Run(std::stop_token stop, std::atomic<std::uint64_t>& tried) {
        while (!stop.stop_requested()) {
            if (!ChooseFirstRound()) {
                continue;
            }
            // Each choice of the first round serves many draws of its last word, or of Q[17].
            for (int draw = 0; draw < (1 << 16) && !stop.stop_requested(); ++draw) {
                std::uint64_t counted = 0;
                const bool found = TryLastWord(counted);
                tried.fetch_add(counted, std::memory_order_relaxed);
                if (found) {
                    return words_;
                }
            }
        }
        return std::nullopt;
    }

private:
    bool Clean(int i) const {
        const std::size_t at = static_cast<std::size_t>(i);
        return WordIsClean(words_[at]) && WordIsClean(words_[at] + difference_[at]);
    }

    // Q[t+1] is set: its word, and the second message's step t, which must land on Q[t+1] plus
    // the path's difference (the bit conditions make the functions agree; the rotation may not).
    bool FirstRoundStep(int t) {
        const std::size_t at = static_cast<std::size_t>(t);
        words_[at] = Md5StepWord(t, q_);
        if (!Clean(t)) {
            return false;
        }
        qPrime_[t + 1] = q_[t + 1] + path_.Modular(t + 1);
        return Md5StepForward(t, qPrime_, words_[at] + difference_[at]) == qPrime_[t + 1];
    }

    void StepBoth(int t) {
        const std::size_t w = static_cast<std::size_t>(Md5StepWordIndex(t));
        q_[t + 1] = Md5StepForward(t, q_, words_[w]);
        qPrime_[t + 1] = Md5StepForward(t, qPrime_, words_[w] + difference_[w]);
    }

    bool LaterStep(int t) {
        StepBoth(t);
        return (q_[t + 1] ^ qPrime_[t + 1]) == path_.Xor(t + 1) &&
               qPrime_[t + 1] - q_[t + 1] == path_.Modular(t + 1);
    }

    bool ChooseFirstRound() {
        for (int t = 1; t <= (task_.chooseSeventeenth ? 16 : 15); ++t) {
            const Md5WordRule& rule = task_.rules[static_cast<std::size_t>(t - 1)];
            bool chosen = false;
            for (int attempt = 0; attempt < 256 && !chosen; ++attempt) {
                q_[t] = rule.Choose(random_.Next(), q_);
                chosen = FirstRoundStep(t - 1);
            }
            if (!chosen) {
                return false;
            }
        }
        return true;
    }

    // The words of first-round steps after a change of their state words, each clean and each
    // step of the second message on the path.
    bool FirstRoundSteps(std::initializer_list<int> steps) {
        for (const int t : steps) {
            if (!FirstRoundStep(t)) {
                return false;
            }
        }
        return true;
    }

    // Bits of Q[k] set to subset, then the word that the second round reads first among those that
    // see the change; the others wait until that step holds, since most candidates fail it.
    bool SetTunnel(int k, std::uint32_t mask, std::uint32_t subset,
                   std::initializer_list<int> steps) {
        q_[k] = (q_[k] & ~mask) | subset;
        qPrime_[k] = q_[k] + path_.Modular(k);
        return FirstRoundSteps(steps);
    }

    // Every subset of a tunnel's bits, each passed to body until it says it is done.
    template <typename Body>
    bool ForTunnel(int k, std::uint32_t mask, std::initializer_list<int> steps, Body&& body) {
        std::uint32_t subset = 0;
        do {
            if (SetTunnel(k, mask, subset, steps) && body()) {
                return true;
            }
            subset = (subset - mask) & mask;
        } while (subset != 0);
        return false;
    }

    // Steps 16..19 of both messages on the path; they read no word that Q[2] changes.
    bool SecondRoundStart() {
        for (int t = 16; t <= 19; ++t) {
            if (!LaterStep(t)) {
                return false;
            }
        }
        return true;
    }

    // Q[16] drawn by its conditions, and step 16 then left to chance for both messages.
    bool DrawLastWord() {
        q_[16] = task_.rules[15].Choose(random_.Next(), q_);
        return FirstRoundStep(15) && SecondRoundStart();
    }

    // M. Stevens' choice of Q[17] ("Fast Collision Attack on MD5", 2006): where Q[2] has no
    // condition, Q[17] is drawn by its own conditions, W[1] is the word that step 16 then needs,
    // and Q[2] follows from W[1] at step 1; steps 1..5, which read Q[2], get their words again
    // once steps 16..19 hold (step 20 is the first to read one of them, W[5]). Step 16 then holds
    // for M by construction, where a drawn Q[16] met Q[17]'s conditions only by chance.
    bool DrawSeventeenth() {
        q_[17] = task_.rules[16].Choose(random_.Next(), q_);
        words_[1] = Md5StepWord(16, q_);
        q_[2] = Md5StepForward(1, q_, words_[1]);
        return SecondRoundStart() && FirstRoundSteps({1, 2, 3, 4, 5});
    }

    bool TryLastWord(std::uint64_t& counted) {
        if (!(task_.chooseSeventeenth ? DrawSeventeenth() : DrawLastWord()) || !LaterStep(20)) {
            return false;
        }
        return ForTunnel(10, task_.tunnel10, {10}, [&] {
            if (!LaterStep(21) || !LaterStep(22) || !FirstRoundSteps({13})) {
                return false;
            }
            return ForTunnel(4, task_.tunnel4, {4}, [&] {
                if (!LaterStep(23) || !FirstRoundSteps({3, 7})) {
                    return false;
                }
                return ForTunnel(9, task_.tunnel9, {9}, [&] {
                    ++counted;
                    if (!LaterStep(24) || !FirstRoundSteps({8, 12})) {
                        return false;
                    }
                    for (int t = 25; t <= Md5LastFollowedStep; ++t) {
                        if (!LaterStep(t)) {
                            return false;
                        }
                    }
                    for (int t = Md5LastFollowedStep + 1; t < 64; ++t) {
                        StepBoth(t);
                    }
                    return task_.accept(Md5ChainAfter(task_.chain, q_),
                                        Md5ChainAfter(task_.chainPrime, qPrime_));
                });
            });
        });
    }

    const BlockTask& task_;
    const Md5Path& path_;
    const Md5Words& difference_;
    Random random_;
    Md5Trail q_;
    Md5Trail qPrime_;
    Md5Words words_{};
};

std::optional<Md5Words> SearchBlock(const BlockTask& task, int block,
                                    const Md5CollisionOptions& options, std::stop_token stop,
                                    std::uint64_t& tried, double& seconds) {
    const unsigned threads =
        options.threads > 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    std::stop_source done;
    const std::stop_callback forward(stop, [&] { done.request_stop(); });
    std::atomic<std::uint64_t> counter{0};
    std::mutex resultMutex;
    std::optional<Md5Words> result;
    const auto start = std::chrono::steady_clock::now();
    const auto report = [&] {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        tried = counter.load();
        if (options.progress) {
            options.progress({block, tried, seconds});
        }
    };
    {
        std::random_device device;
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < threads; ++i) {
            const std::uint64_t seed = std::uint64_t{device()} << 32 | device();
            workers.emplace_back([&, seed] {
                BlockSearch search(task, seed);
                if (auto found = search.Run(done.get_token(), counter)) {
                    const std::lock_guard lock(resultMutex);
                    if (!result) {
                        result = found;
                    }
                    done.request_stop();
                }
            });
        }
        auto next = start + options.progressEvery;
        while (!done.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (std::chrono::steady_clock::now() >= next) {
                report();
                next += options.progressEvery;
            }
        }
    }
    report();
    return result;
}

Md5Chain ChainAfterBlock(const Md5Chain& chain, const Md5Words& words) {
    return Md5ChainAfter(chain, Md5TrailOf(chain, words));
}

} // namespace

bool Md5BlockIsClean(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
        if (byte == 0x00 || byte == 0x0a || byte == 0x0d) {
            return false;
        }
    }
    return true;
}

Md5Chain Md5ChainOfPrefix(std::span<const std::uint8_t> prefix) {
    assert(prefix.size() % 64 == 0);
    std::array<std::uint32_t, 4> state = Md5InitialChain;
    for (std::size_t at = 0; at < prefix.size(); at += 64) {
        Md5Transform(state, prefix.subspan(at).first<64>());
    }
    return state;
}

bool Md5FirstBlockFits(const Md5Chain& chain, const Md5Block& block) {
    const Md5Words words = Md5WordsOfBlock(block);
    const Md5Words wordsPrime = Md5AddWords(words, Md5FirstBlockDifference());
    const Md5Trail q = Md5TrailOf(chain, words);
    const Md5Trail qPrime = Md5TrailOf(chain, wordsPrime);
    return Md5BlockIsClean(block) && Md5BlockIsClean(Md5BlockOfWords(wordsPrime)) &&
           Md5PairFollows(FirstBlockPath().path, q, qPrime, 0, Md5LastFollowedStep) &&
           SecondBlockCanStart(Md5ChainAfter(chain, q), Md5ChainAfter(chain, qPrime));
}

std::optional<Md5Collision>
FindMd5Collision(const Md5Chain& chain, const Md5CollisionOptions& options, std::stop_token stop) {
    Md5Collision collision;
    Md5Words first{};
    if (options.firstBlock) {
        if (!Md5FirstBlockFits(chain, *options.firstBlock)) {
            throw Md5FirstBlockMismatch(
                "the first block does not follow the collision path after this prefix");
        }
        first = Md5WordsOfBlock(*options.firstBlock);
    } else {
        const std::optional<BlockTask> task =
            MakeTask(FirstBlockPath(), chain, chain, SecondBlockCanStart);
        assert(task);
        const auto found =
            SearchBlock(*task, 1, options, stop, collision.blocksTried[0], collision.seconds[0]);
        if (!found) {
            return std::nullopt;
        }
        first = *found;
        if (options.firstBlockFound) {
            options.firstBlockFound(Md5BlockOfWords(first));
        }
    }
    const Md5Words firstPrime = Md5AddWords(first, Md5FirstBlockDifference());
    const Md5Chain middle = ChainAfterBlock(chain, first);
    const Md5Chain middlePrime = ChainAfterBlock(chain, firstPrime);
    const std::optional<BlockTask> task =
        MakeTask(SecondBlockPath(), middle, middlePrime, ChainsAgree);
    assert(task);
    const auto second =
        SearchBlock(*task, 2, options, stop, collision.blocksTried[1], collision.seconds[1]);
    if (!second) {
        return std::nullopt;
    }
    const Md5Words secondPrime = Md5AddWords(*second, Md5SecondBlockDifference());
    const auto place = [](std::array<std::uint8_t, 128>& out, const Md5Words& a,
                          const Md5Words& b) {
        const Md5Block blockA = Md5BlockOfWords(a);
        const Md5Block blockB = Md5BlockOfWords(b);
        std::copy(blockA.begin(), blockA.end(), out.begin());
        std::copy(blockB.begin(), blockB.end(), out.begin() + 64);
    };
    place(collision.blocks, first, *second);
    place(collision.blocksPrime, firstPrime, secondPrime);
    return collision;
}

} // namespace tavlo
