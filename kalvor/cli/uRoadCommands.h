#pragma once

// The kalvor-cli commands that show the cipher's road and break it: explain, recover-key and
// picture, and worksheet, which writes exercises of it. They write no encrypted or decrypted file.
// Each one is added to the tool's parser; its run returns 0 done, 1 an error or no key recovered
// (one line on stderr).

#include "uCliSupport.h"

namespace kalvor::cli {

TCommand AddExplainCommand(CLI::App& app);
TCommand AddRecoverKeyCommand(CLI::App& app);
TCommand AddPictureCommand(CLI::App& app);
TCommand AddWorksheetCommand(CLI::App& app);

} // namespace kalvor::cli
