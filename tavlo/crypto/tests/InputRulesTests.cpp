// The rules for what a user types, shared by the key window and tavlo-cli.

#include "ErrorText.h"
#include "Unit_RSA.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tavlo {
namespace {

TEST(ReadDigitCount, TakesASignedDecimalIntegerOf32Bits) {
    const struct {
        const char* text;
        std::optional<int> digits; // nothing: InvalidInteger with the text
    } cases[] = {
        {"3", 3},
        {"007", 7},
        {"+7", 7},
        {"-4", -4},
        {"-0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-3", std::nullopt},
        {"-+3", std::nullopt},
        {"++3", std::nullopt},
        {" 3", std::nullopt},
        {"3 ", std::nullopt},
        {"3.5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& row : cases) {
        if (row.digits) {
            EXPECT_EQ(ReadDigitCount(row.text), *row.digits) << row.text;
        } else {
            EXPECT_EQ(MessageOf<InvalidInteger>([&] { ReadDigitCount(row.text); }),
                      "'" + std::string(row.text) + "' is not a valid integer value");
        }
    }
}

TEST(DigitCountRanges, RefuseCountsOutsideTheirBounds) {
    const struct {
        void (*check)(int);
        int digits;
        const char* message; // null: accepted
    } cases[] = {
        {CheckPrimeDigitCount, INT_MIN, MsgPrimeDigitsTooFew.source},
        {CheckPrimeDigitCount, 2, MsgPrimeDigitsTooFew.source},
        {CheckPrimeDigitCount, MinPrimeDigits, nullptr},
        {CheckPrimeDigitCount, MaxDigits, nullptr},
        {CheckPrimeDigitCount, MaxDigits + 1, MsgDigitsTooMany.source},
        {CheckExponentDigitCount, 0, MsgExponentDigitsTooFew.source},
        {CheckExponentDigitCount, 1, nullptr},
        {CheckExponentDigitCount, MaxDigits, nullptr},
        {CheckExponentDigitCount, INT_MAX, MsgDigitsTooMany.source},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(MessageOf<RsaError>([&] { row.check(row.digits); }),
                  row.message ? row.message : "no error")
            << row.digits;
    }
}

} // namespace
} // namespace tavlo
