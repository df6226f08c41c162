#pragma once

// The tavlo-cli commands that show the road of a signature and break a key: explain sign,
// explain verify and crack.

#include <string>
#include <string_view>
#include <vector>

namespace tavlo::cli {

bool IsRoadCommand(std::string_view name);

// arguments: the command's name and what follows it. Returns the exit status: 0 done (explain
// verify: the signature holds), 1 explain verify: the document or signature was changed, 2 a
// usage error or any other failure (one line on stderr), 3 crack: the time limit came first.
int RunRoadCommand(const std::vector<std::string>& arguments);

} // namespace tavlo::cli
