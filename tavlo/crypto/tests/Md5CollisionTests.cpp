#include "UMD5.h"
#include "uMd5Collision.h"
#include "uMd5Conditions.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace tavlo {
namespace {

Md5Digest DigestOfBlocks(const Md5Words& first, const Md5Words& second) {
    Md5Context context;
    Md5Init(context);
    Md5Update(context, Md5BlockOfWords(first));
    Md5Update(context, Md5BlockOfWords(second));
    return Md5Final(context);
}

// The paper's pair and the chaining values between its blocks, for M and M'.
struct PaperPair {
    Md5Words first = WangFirstBlock();
    Md5Words second = WangSecondBlock();
    Md5Words firstPrime = Md5AddWords(WangFirstBlock(), Md5FirstBlockDifference());
    Md5Words secondPrime = Md5AddWords(WangSecondBlock(), Md5SecondBlockDifference());
    Md5Chain middle = Md5ChainAfter(Md5InitialChain, Md5TrailOf(Md5InitialChain, first));
    Md5Chain middlePrime = Md5ChainAfter(Md5InitialChain, Md5TrailOf(Md5InitialChain, firstPrime));
};

TEST(Md5PaperPair, TwoDifferentMessagesHaveOneDigest) {
    const PaperPair pair;
    EXPECT_NE(pair.first, pair.firstPrime);
    EXPECT_NE(pair.second, pair.secondPrime);
    EXPECT_EQ(Md5ToHex(DigestOfBlocks(pair.first, pair.second)),
              Md5ToHex(DigestOfBlocks(pair.firstPrime, pair.secondPrime)));
    EXPECT_EQ(Md5ToHex(DigestOfBlocks(pair.first, pair.second)),
              "a4c0d35c95a63a805915367dcfe6b751");
}

// The differences that the paper gives between the blocks: none in the state after the first
// block's last step but (2^31, 2^31 + 2^25, 2^31 + 2^25, 2^31 + 2^25), and none after the second.
TEST(Md5PaperPair, ChainingValuesDifferAsThePaperSays) {
    const PaperPair pair;
    const Md5Chain expected{1u << 31, (1u << 31) + (1u << 25), (1u << 31) + (1u << 25),
                            (1u << 31) + (1u << 25)};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(pair.middlePrime[i] - pair.middle[i], expected[i]) << "word " << i;
    }
    EXPECT_EQ(Md5ChainAfter(pair.middle, Md5TrailOf(pair.middle, pair.second)),
              Md5ChainAfter(pair.middlePrime, Md5TrailOf(pair.middlePrime, pair.secondPrime)));
}

struct BlockCase {
    const char* name;
    Md5Chain chain;
    Md5Chain chainPrime;
    Md5Words words;
    Md5Words difference;
};

std::vector<BlockCase> PaperBlocks() {
    const PaperPair pair;
    return {
        {"first block", Md5InitialChain, Md5InitialChain, pair.first, Md5FirstBlockDifference()},
        {"second block", pair.middle, pair.middlePrime, pair.second, Md5SecondBlockDifference()}};
}

// Each step of the paper's pair meets the conditions derived from its path, word by word, and the
// pair follows its own path through all 64 steps.
TEST(Md5Conditions, ThePaperPairMeetsThemStepByStep) {
    for (const BlockCase& block : PaperBlocks()) {
        const Md5Path path =
            Md5PathOfPair(block.chain, block.chainPrime, block.words, block.difference);
        const Md5Trail q = Md5TrailOf(block.chain, block.words);
        const Md5Trail qPrime =
            Md5TrailOf(block.chainPrime, Md5AddWords(block.words, block.difference));
        const Md5Conditions conditions = Md5DeriveConditions(path, q, 31);
        for (int t = Md5TrailFirst; t <= 32; ++t) {
            EXPECT_TRUE(conditions.HoldIn(q, t, t)) << block.name << ", Q[" << t << "]";
        }
        EXPECT_TRUE(Md5PairFollows(path, q, qPrime, 0, 63)) << block.name;
    }
}

// Conditions that say too little let a drawn state give another difference somewhere: words drawn
// by the rules alone must give every first-round function exactly the path's output difference
// (at bit 31 only whether it differs), and every state word its signed bits.
TEST(Md5Conditions, WordsDrawnByTheRulesFollowTheFirstRound) {
    std::mt19937 random(29);
    for (const BlockCase& block : PaperBlocks()) {
        const Md5Path path =
            Md5PathOfPair(block.chain, block.chainPrime, block.words, block.difference);
        Md5Conditions conditions =
            Md5DeriveConditions(path, Md5TrailOf(block.chain, block.words), 31);
        ASSERT_TRUE(conditions.FixChain(block.chain));
        std::array<int, 16> order{};
        for (int t = 1; t <= 16; ++t) {
            order[static_cast<std::size_t>(t - 1)] = t;
        }
        const std::vector<Md5WordRule> rules = Md5PlanRules(conditions, order);
        for (int sample = 0; sample < 200; ++sample) {
            Md5Trail q, qPrime;
            Md5TrailStart(q, block.chain);
            Md5TrailStart(qPrime, block.chainPrime);
            for (const Md5WordRule& rule : rules) {
                q[rule.t] = rule.Choose(random(), q);
                qPrime[rule.t] = q[rule.t] + path.Modular(rule.t);
                ASSERT_EQ(q[rule.t] ^ qPrime[rule.t], path.Xor(rule.t))
                    << block.name << ", Q[" << rule.t << "]";
            }
            ASSERT_TRUE(conditions.HoldIn(q, 1, 16)) << block.name;
            for (int step = 0; step < 16; ++step) {
                const std::uint32_t f = Md5StepFunction(step, q[step], q[step - 1], q[step - 2]);
                const std::uint32_t fPrime =
                    Md5StepFunction(step, qPrime[step], qPrime[step - 1], qPrime[step - 2]);
                const std::size_t at = static_cast<std::size_t>(step);
                EXPECT_EQ((f ^ fPrime), path.functionPlus[at] | path.functionMinus[at])
                    << block.name << ", step " << step;
                EXPECT_EQ((~f & fPrime) & 0x7fffffff, path.functionPlus[at] & 0x7fffffff)
                    << block.name << ", step " << step;
            }
        }
    }
}

TEST(Md5Conditions, ContradictionsAreRefusedAndChangeNothing) {
    Md5Conditions conditions;
    ASSERT_TRUE(conditions.Fix(3, 7, true));
    ASSERT_TRUE(conditions.Tie(4, 3, 7, true));
    EXPECT_EQ(conditions.Value(4, 7), false);
    EXPECT_FALSE(conditions.Fix(4, 7, true));
    EXPECT_FALSE(conditions.Tie(5, 4, 7, false) && conditions.Tie(5, 3, 7, false));
    EXPECT_EQ(conditions.Value(3, 7), true);
    EXPECT_TRUE(conditions.IsFree(6, 7));
}

// A first block that the search found after the standard initial value: it follows the paper's
// path up to Q[61], while its last state words carry the +2^25 into other bits than the paper's
// pair does, and it still leaves the chaining values the second block starts from.
Md5Block FoundFirstBlock() {
    static constexpr char hex[] =
        "5798db7cee64a1b1a420faf4ad91a8bbbcdcc02e21b676e0de969689328d423d"
        "c5ad3305f927f2bf0fefae9e818b7955f41ea92417a1916afb375778edffe3ad";
    Md5Block block{};
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint8_t>(std::stoi(std::string(hex + 2 * i, 2), nullptr, 16));
    }
    return block;
}

TEST(Md5FirstBlockFits, ABlockWhoseLastWordsCarryOtherwiseStillFits) {
    const Md5Words words = Md5WordsOfBlock(FoundFirstBlock());
    const Md5Path paper = Md5PathOfPair(Md5InitialChain, Md5InitialChain, WangFirstBlock(),
                                        Md5FirstBlockDifference());
    const Md5Trail q = Md5TrailOf(Md5InitialChain, words);
    const Md5Trail qPrime =
        Md5TrailOf(Md5InitialChain, Md5AddWords(words, Md5FirstBlockDifference()));
    EXPECT_TRUE(Md5PairFollows(paper, q, qPrime, 0, 60));
    EXPECT_FALSE(Md5PairFollows(paper, q, qPrime, 61, 63));
    EXPECT_TRUE(Md5FirstBlockFits(Md5InitialChain, FoundFirstBlock()));
}

TEST(Md5FirstBlockFits, OnlyThePathsFirstBlockAfterItsChain) {
    const Md5Block paper = Md5BlockOfWords(WangFirstBlock());
    EXPECT_TRUE(Md5FirstBlockFits(Md5InitialChain, paper));
    Md5Block changed = paper;
    changed[20] ^= 0x04;
    EXPECT_FALSE(Md5FirstBlockFits(Md5InitialChain, changed));
    std::array<std::uint8_t, 64> prefix;
    prefix.fill(' ');
    EXPECT_FALSE(Md5FirstBlockFits(Md5ChainOfPrefix(prefix), paper));
    Md5CollisionOptions options;
    options.firstBlock = paper;
    EXPECT_THROW(FindMd5Collision(Md5ChainOfPrefix(prefix), options, {}), Md5FirstBlockMismatch);
}

TEST(FindMd5Collision, AStopBeforeTheEndGivesNothing) {
    std::stop_source stop;
    stop.request_stop();
    Md5CollisionOptions options;
    options.threads = 2;
    EXPECT_FALSE(FindMd5Collision(Md5InitialChain, options, stop.get_token()));
}

// The search goes on from a recorded first block, the paper's or one it found itself: the second
// block it finds completes a collision whose bytes survive TAVLO's document rules.
class SecondBlockAfterARecordedFirst : public testing::TestWithParam<Md5Block> {};

INSTANTIATE_TEST_SUITE_P(FindMd5Collision, SecondBlockAfterARecordedFirst,
                         testing::Values(Md5BlockOfWords(WangFirstBlock()), FoundFirstBlock()));

TEST_P(SecondBlockAfterARecordedFirst, Collides) {
    Md5CollisionOptions options;
    options.firstBlock = GetParam();
    const auto found = FindMd5Collision(Md5InitialChain, options, {});
    ASSERT_TRUE(found);
    EXPECT_TRUE(
        std::equal(options.firstBlock->begin(), options.firstBlock->end(), found->blocks.begin()));
    EXPECT_NE(found->blocks, found->blocksPrime);
    EXPECT_TRUE(Md5BlockIsClean(found->blocks));
    EXPECT_TRUE(Md5BlockIsClean(found->blocksPrime));
    Md5Context a, b;
    Md5Init(a);
    Md5Init(b);
    Md5Update(a, found->blocks);
    Md5Update(b, found->blocksPrime);
    EXPECT_EQ(Md5Final(a), Md5Final(b));
}

} // namespace
} // namespace tavlo
