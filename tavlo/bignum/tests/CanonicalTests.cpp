// The canonical form and the comparison of digit strings, and the cut of a long text in messages.

#include "Unit_new_int.h"

#include <gtest/gtest.h>
#include <string>

namespace tavlo {
namespace {

TEST(BigCanonical, DropsLeadingZerosAndTheSignOfZero) {
    const struct {
        const char* a;
        const char* canonical;
    } cases[] = {{"0", "0"},     {"000", "0"},   {"-0", "0"},      {"-000", "0"},  {"007", "7"},
                 {"-007", "-7"}, {"120", "120"}, {"-120", "-120"}, {"0010", "10"}, {"5", "5"}};
    for (const auto& row : cases)
        EXPECT_EQ(BigCanonical(row.a), row.canonical) << row.a;
    EXPECT_THROW(BigCanonical(""), InvalidInteger);
    EXPECT_THROW(BigCanonical("-"), InvalidInteger);
    EXPECT_THROW(BigCanonical("1 2"), InvalidInteger);
}

TEST(BigCompare, OrdersByValue) {
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"2", "10", -1},
        {"10", "2", 1},
        {"007", "7", 0},
        {"0", "-0", 0},
        {"-5", "3", -1},
        {"3", "-5", 1},
        {"-12", "-5", -1},
        {"-5", "-12", 1},
        {"-007", "-7", 0},
        {"99", "100", -1},
        {"123", "124", -1},
        {"0009", "10", -1},
        {"2147483648", "2147483647", 1},
    };
    for (const auto& row : cases)
        EXPECT_EQ(BigCompare(row.a, row.b), row.order) << row.a << " " << row.b;
    EXPECT_THROW(BigCompare("1", "x"), InvalidInteger);
}

TEST(ShownText, CutsATextAfterFortyCharacters) {
    const std::string forty(40, '7');
    EXPECT_EQ(ShownText(""), "");
    EXPECT_EQ(ShownText(forty), forty);
    EXPECT_EQ(ShownText(forty + "8"), forty + "...");
}

} // namespace
} // namespace tavlo
