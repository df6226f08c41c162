#pragma once

// kalvor-cli break: the ciphertext-only attack on an encrypted file, its road as text, JSON or a
// page, and the plain file it restores.

#include "uCliSupport.h"

namespace kalvor::cli {

// The exit status of a break that could not decide the key: it shows the candidates instead.
constexpr int NotSure = 4;

// Adds break to app. Its run throws UsageError and Failure as the other commands do.
TCommand AddBreakCommand(CLI::App& app);

} // namespace kalvor::cli
