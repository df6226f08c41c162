#pragma once

// TAVLO's roads as printable pages: the signing and verifying roads, the making of a key with its
// extended Euclidean table, and the attacks of crack. Each page is a rendering of the values that
// the text and JSON outputs show (the roads, the cracked keys), never a second computation. The
// pages speak the run's language: every sentence is a whole text of the catalogue (context
// "TAVLO"), and the page's lang attribute is PageLanguage.

#include "uCrack.h"
#include "uCrackedKey.h"
#include "uHtmlPage.h"
#include "uKeyAttacks.h"
#include "uRsaSteps.h"
#include "uSignatureRoad.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// "id" or "en": the language that TAVLO's texts show in.
std::string_view PageLanguage();

// What a road shows of the file it reads: its name and first lines as the user reads them.
struct DocumentFacts {
    std::string name;
    std::uint64_t bytes = 0;
    std::vector<std::string> firstLines;
};

// firstBlock: the first block's power, when its table is shown (ExplainModPowWhenShown).
std::string SigningRoadPage(const SigningRoad& road, const DigitString& d, const DigitString& n,
                            const DocumentFacts& document, std::string_view keyName,
                            const std::optional<SquareMultiplySteps>& firstBlock);
// firstBlock: the first token's power, when a block was decrypted and its table is shown.
std::string VerifyingRoadPage(const VerifyingRoad& road, const DigitString& e, const DigitString& n,
                              const DocumentFacts& signedDocument, std::string_view keyName,
                              const std::optional<SquareMultiplySteps>& firstBlock);

struct KeyFacts {
    DigitString p;
    DigitString q;
    DigitString n;
    DigitString phi;
    DigitString e;
};
std::string KeyRoadPage(const KeyFacts& key, const EuclidSteps& euclid);
// The same with the table that gives d as key generation derives it.
std::string KeyRoadPage(const KeyFacts& key);

// The tables that roads and worksheets share; blank: the student computes the numbers.
void AddEuclidTable(kt::html::HtmlPage& page, const EuclidSteps& euclid, bool blank);
// blankBits: the exponent's bits too, when the exponent is the student's to find.
void AddSquareMultiplyTable(kt::html::HtmlPage& page, const SquareMultiplySteps& steps, bool blank,
                            bool blankBits = false);

// One key broken by crack: how (the sentence the text output gives), with the Wiener convergents
// or the clock reading that did it.
struct CrackFacts {
    std::string keyName;
    DigitString n;
    DigitString e;
    CrackedKey key;
    std::string methodWords;
    std::vector<WienerRow> wienerRows; // Wiener only
    std::optional<std::uint32_t> clockReading;
    std::string clockReadingTime;
    std::uint64_t clockReadingsTried = 0;
    double seconds = 0;
};
std::string CrackRoadPage(const CrackFacts& facts, const EuclidSteps& euclid);
// An attack that ended without a factor: why (the sentence the tool gives on standard error),
// with the Wiener convergents tried; facts.key is not read.
std::string UnbrokenKeyPage(const CrackFacts& facts, std::string_view why);

struct BatchKeyFacts {
    std::string file;
    DigitString n;
    std::optional<CrackedKey> key; // nothing: it shares no prime
};
struct SharedPrimeFacts {
    DigitString prime;
    std::vector<std::string> files;
};
std::string BatchRoadPage(const std::vector<BatchKeyFacts>& keys,
                          const std::vector<SharedPrimeFacts>& shared, double seconds);

// Two documents with one MD5 digest (tavlo-cli collide): the blocks after the common prefix side
// by side, the digest, how the search went, and with a key the one signature and its two
// verdicts.
struct CollisionFacts {
    std::string nameA;
    std::string nameB;
    std::uint64_t prefixBytes = 0;
    std::string blocksA; // the 128 bytes after the prefix
    std::string blocksB;
    std::string digestHex;
    std::array<double, 2> seconds{};
    std::array<std::uint64_t, 2> blocksTried{};
    bool firstBlockGiven = false;
    std::optional<std::string> signature;
    std::string verdictA; // the verdicts in TAVLO's own words, as the JSON gives them
    std::string verdictB;
};
std::string CollisionRoadPage(const CollisionFacts& facts);

} // namespace tavlo
