#include "Unit_new_int.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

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
