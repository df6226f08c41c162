#pragma once

// Runs the built kalvor-cli and collects its exit status and output.

#include "RunProgram.h"
#include "TempFolder.h"

#include <string>
#include <vector>

namespace kalvor::testing {

using Outcome = kt::testing::ProgramOutcome;

// The given environment additions only: KALVOR_KEY is never inherited from the test's own. The
// C locale asks for no translation: the tool speaks its own language unless told otherwise.
inline Outcome RunCli(const kt::testing::TempFolder& folder,
                      const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment = {}) {
    std::vector<std::string> added = {"LC_ALL=C.UTF-8"};
    added.insert(added.end(), environment.begin(), environment.end());
    return kt::testing::RunProgram(KALVOR_CLI_PATH, arguments, folder.Path, added,
                                   {"KALVOR_KEY", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
}

} // namespace kalvor::testing
