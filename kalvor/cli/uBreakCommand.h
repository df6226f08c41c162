#pragma once

// kalvor-cli break: the ciphertext-only attack on an encrypted file, its road as text, JSON or a
// page, and the plain file it restores.

#include <string>
#include <string_view>
#include <vector>

namespace kalvor::cli {

// The exit status of a break that could not decide the key: it shows the candidates instead.
constexpr int NotSure = 4;

bool IsBreakCommand(std::string_view name);

// arguments[0] is "break". Throws UsageError and Failure as the other commands do.
int RunBreakCommand(const std::vector<std::string>& arguments);

} // namespace kalvor::cli
