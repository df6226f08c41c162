#pragma once

// Runs the built kalvor-cli and collects its exit status and output.

#include "RunProgram.h"
#include "TempFolder.h"

#include <string>
#include <vector>

namespace kalvor::testing {

using Outcome = kt::testing::ProgramOutcome;

// The given environment additions only: KALVOR_KEY is never inherited from the test's own.
inline Outcome RunCli(const kt::testing::TempFolder& folder, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment = {}) {
    return kt::testing::RunProgram(KALVOR_CLI_PATH, arguments, folder.Path, environment,
                                   {"KALVOR_KEY"});
}

} // namespace kalvor::testing
