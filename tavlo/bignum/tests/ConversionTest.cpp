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

class DecToHexTable : public testing::TestWithParam<ConversionCase> {};

TEST_P(DecToHexTable, WritesUpperCaseDigitsWithoutLeadingZeros) {
    EXPECT_EQ(DecToHex(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecToHexTable,
    testing::Values(ConversionCase{"0", "0"}, ConversionCase{"00", "0"}, ConversionCase{"10", "A"},
                    ConversionCase{"15", "F"}, ConversionCase{"16", "10"},
                    ConversionCase{"255", "FF"}, ConversionCase{"0255", "FF"},
                    ConversionCase{"256", "100"}, ConversionCase{"65535", "FFFF"},
                    ConversionCase{"18446744073709551616", "10000000000000000"},
                    ConversionCase{"-255", "FF"}));

class HexToDecTable : public testing::TestWithParam<ConversionCase> {};

TEST_P(HexToDecTable, ReadsTheDigitsAndPadsAfterALeadingZero) {
    EXPECT_EQ(HexToDec(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexToDecTable,
    testing::Values(ConversionCase{"FF", "255"}, ConversionCase{"1A", "26"},
                    ConversionCase{"100", "256"}, ConversionCase{"FFFF", "65535"},
                    ConversionCase{"0", "0"}, ConversionCase{"0F", "15"},
                    ConversionCase{"05", "05"}, ConversionCase{"00F", "015"},
                    ConversionCase{"", "0"}, ConversionCase{"a", "49"},
                    ConversionCase{"000", "000"},
                    // 16^9 has eleven digits, so ten leading zeros pad the value to eleven.
                    ConversionCase{"0000000001", "00000000001"},
                    ConversionCase{"10000000000000000", "18446744073709551616"},
                    // Characters past "F" count as digits of their code minus 48.
                    ConversionCase{"G", "23"}, ConversionCase{"1a", "65"},
                    ConversionCase{"\xff", "207"}, ConversionCase{"0a", "49"}));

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

class TextToCodeDigitsTable : public testing::TestWithParam<ConversionCase> {};

TEST_P(TextToCodeDigitsTable, ConcatenatesTheCodesOfTheUpperCasedText) {
    EXPECT_EQ(TextToCodeDigits(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextToCodeDigitsTable,
    testing::Values(ConversionCase{"0f", "4870"}, ConversionCase{"ab", "6566"},
                    ConversionCase{"", ""}, ConversionCase{"\n", "10"}, ConversionCase{"~", "126"},
                    ConversionCase{std::string(1, '\0'), "0"}, ConversionCase{"\xe9z", "23390"},
                    ConversionCase{
                        "900150983cd24fb0d6963f7d28e17f72",
                        "5748484953485756516768505270664868545754517055685056694955705550"}));

class CodeDigitsToTextTable : public testing::TestWithParam<ConversionCase> {};

TEST_P(CodeDigitsToTextTable, ReadsPairsOfDigitsAsCharacterCodes) {
    EXPECT_EQ(CodeDigitsToText(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeDigitsToTextTable,
    testing::Values(ConversionCase{"4870", "0F"}, ConversionCase{"656", "A\x06"},
                    ConversionCase{"", ""}, ConversionCase{"0065", std::string("\0A", 2)},
                    ConversionCase{
                        "5748484953485756516768505270664868545754517055685056694955705550",
                        "900150983CD24FB0D6963F7D28E17F72"}));

TEST(CodeDigitsToText, RejectsAPairThatIsNoNumberWithThePairsText) {
    try {
        CodeDigitsToText("65-5");
        ADD_FAILURE();
    } catch (const InvalidInteger& error) {
        EXPECT_STREQ(error.what(), "'-5' is not a valid integer value");
    }
    EXPECT_THROW(CodeDigitsToText("6 "), InvalidInteger);
}

} // namespace
} // namespace tavlo
