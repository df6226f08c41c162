#include "Unit_new_int.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {
namespace {

struct ConversionCase {
    std::string input;
    std::string expected;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << "'" << c.input << "'";
}

TEST(DecToHex, WritesUpperCaseDigitsWithoutLeadingZeros) {
    const ConversionCase cases[] = {
        {"0", "0"},        {"00", "0"},
        {"10", "A"},       {"15", "F"},
        {"16", "10"},      {"255", "FF"},
        {"0255", "FF"},    {"256", "100"},
        {"65535", "FFFF"}, {"18446744073709551616", "10000000000000000"},
        {"-255", "FF"}};
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(DecToHex(c.input), c.expected);
    }
}

TEST(HexToDec, ReadsTheDigitsAndPadsAfterALeadingZero) {
    const ConversionCase cases[] = {
        {"FF", "255"},
        {"1A", "26"},
        {"100", "256"},
        {"FFFF", "65535"},
        {"0", "0"},
        {"0F", "15"},
        {"05", "05"},
        {"00F", "015"},
        {"", "0"},
        {"a", "49"},
        {"000", "000"},
        // 16^9 has eleven digits, so ten leading zeros pad the value to eleven.
        {"0000000001", "00000000001"},
        {"10000000000000000", "18446744073709551616"},
        // Characters past "F" count as digits of their code minus 48.
        {"G", "23"},
        {"1a", "65"},
        {"\xff", "207"},
        {"0a", "49"}};
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(HexToDec(c.input), c.expected);
    }
}

// Quadratic references, one digit at a time by Horner's rule: decimal digits into 32-bit words,
// hexadecimal digits into limbs of nine decimal digits.
std::string ReferenceDecToHex(std::string_view digits) {
    std::vector<std::uint32_t> words; // least significant first
    for (const char c : digits) {
        std::uint64_t carry = std::uint64_t(c - '0');
        for (std::uint32_t& word : words) {
            const std::uint64_t t = std::uint64_t(word) * 10 + carry;
            word = std::uint32_t(t);
            carry = t >> 32;
        }
        if (carry != 0)
            words.push_back(std::uint32_t(carry));
    }
    std::string hex;
    for (std::size_t i = words.size(); i-- > 0;)
        for (int shift = 28; shift >= 0; shift -= 4)
            hex.push_back("0123456789ABCDEF"[(words[i] >> shift) & 15]);
    const std::size_t first = hex.find_first_not_of('0');
    return first == std::string::npos ? "0" : hex.substr(first);
}

std::string ReferenceHexToDec(std::string_view hex) {
    std::vector<std::uint32_t> limbs; // base 10^9, least significant first
    for (const char c : hex) {
        std::uint64_t carry = std::uint64_t(c <= '9' ? c - '0' : c - 'A' + 10);
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t t = std::uint64_t(limb) * 16 + carry;
            limb = std::uint32_t(t % 1000000000);
            carry = t / 1000000000;
        }
        if (carry != 0)
            limbs.push_back(std::uint32_t(carry));
    }
    if (limbs.empty())
        return "0";
    std::string digits = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(limbs[i]);
        digits += std::string(9 - limb.size(), '0') + limb;
    }
    return digits;
}

// Texts of one length in the shapes that stress the conversions: random digits, the largest digit
// throughout (all carries), a one followed by zeros (a power of the radix), and random digits
// behind two leading zeros.
std::vector<std::string> ShapesOfLength(std::size_t length, std::string_view alphabet,
                                        std::uint64_t& seed) {
    std::string random(length, '0');
    for (char& c : random) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        c = alphabet[(seed >> 33) % alphabet.size()];
    }
    random.front() = alphabet.back();
    return {random, std::string(length, alphabet.back()), "1" + std::string(length - 1, '0'),
            "00" + random};
}

// Lengths on both sides of every limb, block and join level of the conversions (nine digits a
// limb; blocks of 128 limbs, 1,152 digits, from decimal and of 8 words from hexadecimal; levels
// doubling) and of the product thresholds they reach.
TEST(Conversion, AgreesWithAQuadraticReferenceAtEveryBoundary) {
    std::uint64_t seed = 20261216;
    for (const std::size_t length :
         {1,   2,    8,    9,    10,   18,   19,   20,   143,  144,  145,  288,  289,  575,
          577, 1151, 1152, 1153, 1727, 1729, 2303, 2305, 4607, 4609, 7000, 9217, 18433}) {
        for (const std::string& digits : ShapesOfLength(length, "0123456789", seed)) {
            SCOPED_TRACE("decimal, " + std::to_string(length) + " digits: " + digits.substr(0, 20));
            const std::string hex = DecToHex(digits);
            EXPECT_EQ(hex, ReferenceDecToHex(digits));
            EXPECT_EQ(HexToDec(hex), BigCanonical(digits));
        }
    }
    for (const std::size_t length : {1,   2,   15,   16,   17,   127,  128,  129,  255,  257,
                                     511, 513, 1023, 1025, 2047, 2049, 3001, 4095, 4097, 6000}) {
        for (const std::string& hex : ShapesOfLength(length, "0123456789ABCDEF", seed)) {
            SCOPED_TRACE("hexadecimal, " + std::to_string(hex.size()) +
                         " digits: " + hex.substr(0, 20));
            const std::string decimal = HexToDec(hex);
            const std::string expected = ReferenceHexToDec(hex);
            if (hex.front() != '0') {
                EXPECT_EQ(decimal, expected);
            } else {
                const std::size_t width =
                    ReferenceHexToDec("1" + std::string(hex.size() - 1, '0')).size();
                EXPECT_EQ(decimal, std::string(width - expected.size(), '0') + expected);
            }
            EXPECT_EQ(DecToHex(decimal), hex.substr(hex.find_first_not_of('0')));
        }
    }
}

// From about 200,000 digits the binary joins of DecToHex take the transforms, and the level's
// power serves every join of it from one transform; HexToDec's decimal joins take theirs from
// 20,000 digits, so each checks the other. At 72,000 digits HexToDec's blocks are of 8 words, and
// the products of its upper levels spill a few words past a power of two, which wrap (the
// transforms of uTransformProduct.h).
TEST(Conversion, RoundTripsWhereTheBinaryJoinsTakeTheTransforms) {
    std::mt19937_64 random(66);
    for (const std::size_t length : {72000, 250000, 700000}) {
        std::string digits(length, '0');
        for (char& c : digits)
            c = char('0' + random() % 10);
        digits.front() = '7';
        EXPECT_EQ(HexToDec(DecToHex(digits)), digits) << length << " digits";
    }
}

// Zero written with many zeros: no hexadecimal digit but one, and as many decimal digits as the
// largest power of sixteen of that length has.
TEST(Conversion, WritesZeroOfAnyLength) {
    for (const std::size_t length : {1, 9, 145, 2049}) {
        SCOPED_TRACE(length);
        const std::string zeros(length, '0');
        EXPECT_EQ(DecToHex(zeros), "0");
        const std::size_t width = ReferenceHexToDec("1" + zeros.substr(1)).size();
        EXPECT_EQ(HexToDec(zeros), std::string(width, '0'));
    }
}

TEST(InvalidInteger, ShowsTheFirstFortyCharactersOfALongText) {
    const std::string forty(40, '7');
    EXPECT_STREQ(InvalidInteger(forty).what(),
                 ("'" + forty + "' is not a valid integer value").c_str());
    EXPECT_STREQ(InvalidInteger(forty + std::string(5000, 'x')).what(),
                 ("'" + forty + "...' is not a valid integer value").c_str());
}

TEST(HexToDec, RejectsCharactersBelowZeroWithTheWholeText) {
    for (const char* bad : {"-1", "1 2", "F/", "\t"}) {
        try {
            HexToDec(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const InvalidInteger& error) {
            EXPECT_EQ(error.what(), "'" + std::string(bad) + "' is not a valid integer value");
        }
    }
}

TEST(TextToCodeDigits, ConcatenatesTheCodesOfTheUpperCasedText) {
    const ConversionCase cases[] = {
        {"0f", "4870"},
        {"ab", "6566"},
        {"", ""},
        {"\n", "10"},
        {"~", "126"},
        {std::string(1, '\0'), "0"},
        {"\xe9z", "23390"},
        {"900150983cd24fb0d6963f7d28e17f72",
         "5748484953485756516768505270664868545754517055685056694955705550"}};
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(TextToCodeDigits(c.input), c.expected);
    }
}

TEST(CodeDigitsToText, ReadsPairsOfDigitsAsCharacterCodes) {
    const ConversionCase cases[] = {
        {"4870", "0F"},
        {"656", "A\x06"},
        {"", ""},
        {"0065", std::string("\0A", 2)},
        {"5748484953485756516768505270664868545754517055685056694955705550",
         "900150983CD24FB0D6963F7D28E17F72"}};
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_EQ(CodeDigitsToText(c.input), c.expected);
    }
}

TEST(CodeDigitsToText, RejectsAPairThatIsNoNumberWithThePairsText) {
    try {
        CodeDigitsToText("65-5");
        ADD_FAILURE();
    } catch (const InvalidInteger& error) {
        EXPECT_STREQ(error.what(), "'-5' is not a valid integer value");
    }
    EXPECT_THROW(CodeDigitsToText("6 "), InvalidInteger);
}

// Reducing while converting gives the remainder of the whole value, for texts shorter and longer
// than one piece, moduli of one and of many words (odd, even, written with leading zeros), and the
// characters other than hexadecimal digits that HexToDec reads too.
TEST(HexMod, EqualsTheRemainderOfTheWholeValue) {
    std::string longText;
    for (int i = 0; i < 30000; ++i) {
        longText += "0123456789ABCDEF"[(i * 7 + i / 13) % 16];
    }
    const std::string texts[] = {"",
                                 "0",
                                 "F",
                                 "00FF",
                                 "a",
                                 "FFFFFFFFFFFFFFFF",
                                 "1000000000000000",
                                 longText,
                                 "0" + longText.substr(0, 2049),
                                 longText + "z"};
    const std::string moduli[] = {"1",
                                  "7",
                                  "16",
                                  "007",
                                  "18446744073709551617",
                                  std::string(40, '9'),
                                  "1" + std::string(600, '0'),
                                  std::string(2000, '3')};
    for (const std::string& text : texts) {
        for (const std::string& modulus : moduli) {
            EXPECT_EQ(HexMod(text, modulus), BigMod(HexToDec(text), modulus))
                << text.substr(0, 20) << " (" << text.size() << " characters) mod "
                << modulus.substr(0, 20);
        }
    }
}

// A text of millions of digits is reduced in two halves at once; the halves, each short enough to
// be reduced in one piece, joined by hand give the same remainder.
TEST(HexMod, JoinsTheHalvesOfAVeryLongText) {
    std::string text((std::size_t{1} << 22) + 3, '0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = "0123456789ABCDEF"[(i * 7 + i / 13) % 16];
    }
    const std::size_t split = text.size() / 2 + 1;
    for (const std::string& modulus :
         {std::string("7"), std::string(40, '9'), "3" + std::string(700, '1')}) {
        const DigitString high = HexMod(text.substr(0, split), modulus);
        const DigitString low = HexMod(text.substr(split), modulus);
        const DigitString scale = BigModPow("16", std::to_string(text.size() - split), modulus);
        EXPECT_EQ(HexMod(text, modulus), BigMod(BigAdd(BigMul(high, scale), low), modulus))
            << modulus.substr(0, 20);
    }
}

TEST(HexMod, RaisesTheErrorsOfHexToDecAndBigMod) {
    EXPECT_THROW(HexMod("12 3", "7"), InvalidInteger);
    EXPECT_THROW(HexMod("12", "00"), DivisionByZero);
    EXPECT_THROW(HexMod("12", "x"), InvalidInteger);
}

} // namespace
} // namespace tavlo
