#pragma once

// tavlo-cli worksheet: a page of RSA exercises for one student's seed, with its answers on
// request and the key and document files its numbers come from.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavlo::cli {

struct WorksheetOptions {
    std::string output;
    std::optional<std::uint64_t> seed; // nothing: one drawn, and shown on the page
    std::vector<std::string> blanks;   // nothing: every exercise's values
    bool answers = false;
    std::optional<std::string> inputs;
};

int RunWorksheet(const WorksheetOptions& options);

} // namespace tavlo::cli
