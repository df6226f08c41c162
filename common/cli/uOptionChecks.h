#pragma once

// The checks of an option's value that both tools use. A refused value is told in the run's
// language: CLI11's own checks word theirs in English only, and its reading of numbers takes "-1"
// for the largest unsigned number, a number past the largest for the largest, and "1e3" for a
// number outside 0 to 1000.

#include <cstdint>
#include <string>
#include <vector>

namespace CLI {
class Validator;
} // namespace CLI

namespace kt::cli {

// Decimal digits only (spaces before them aside), from min to max.
CLI::Validator WholeNumber(std::uint64_t min, std::uint64_t max);
// A decimal number from min to max, with an exponent or a sign if need be; never NaN.
CLI::Validator Number(double min, double max);
// One of names, exactly.
CLI::Validator OneOf(std::vector<std::string> names);

} // namespace kt::cli
