#include "uOptionChecks.h"

#include "uCatalogue.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace kt::cli {
namespace {

std::string_view WithoutLeadingSpace(const std::string& text) {
    return std::string_view(text).substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

// The shortest decimal that reads back as value, without an exponent: "0.001", "10000000".
std::string Decimal(double value) {
    std::array<char, 400> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed);
    return std::string(digits.data(), written.ptr);
}

} // namespace

CLI::Validator WholeNumber(std::uint64_t min, std::uint64_t max) {
    return CLI::Validator(
        [min, max](std::string& text) {
            const std::string_view digits = WithoutLeadingSpace(text);
            std::uint64_t value = 0;
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), value);
            if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() ||
                value < min || value > max) {
                return Format(Tr("Common", "Value %1 is not a whole number from %2 to %3"),
                              {text, std::to_string(min), std::to_string(max)});
            }
            return std::string();
        },
        max == std::numeric_limits<std::uint64_t>::max()
            ? ""
            : "[" + std::to_string(min) + " - " + std::to_string(max) + "]");
}

CLI::Validator Number(double min, double max) {
    return CLI::Validator(
        [min, max](std::string& text) {
            std::string_view number = WithoutLeadingSpace(text);
            if (number.starts_with('+')) {
                number.remove_prefix(1);
            }
            double value = 0;
            const auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), value);
            if (number.empty() || error != std::errc{} || end != number.data() + number.size() ||
                std::isnan(value) || value < min || value > max) {
                return Format(Tr("Common", "Value %1 is not a number from %2 to %3"),
                              {text, Decimal(min), Decimal(max)});
            }
            return std::string();
        },
        "[" + Decimal(min) + " - " + Decimal(max) + "]");
}

CLI::Validator OneOf(std::vector<std::string> names) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ",") + name;
    }
    return CLI::Validator(
        [names, list](std::string& text) {
            if (std::find(names.begin(), names.end(), text) != names.end()) {
                return std::string();
            }
            return Format(Tr("Common", "Value %1 is not one of %2"), {text, list});
        },
        "{" + list + "}");
}

} // namespace kt::cli
