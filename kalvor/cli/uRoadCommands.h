#pragma once

// The kalvor-cli commands that show the cipher's road and break it: explain, recover-key and
// picture. They write no encrypted or decrypted file.

#include <string>
#include <string_view>
#include <vector>

namespace kalvor::cli {

bool IsRoadCommand(std::string_view name);

// arguments: the command's name and what follows it. Returns the exit status: 0 done, 1 an error
// or no key recovered (one line on stderr), 2 bad usage.
int RunRoadCommand(const std::vector<std::string>& arguments);

} // namespace kalvor::cli
