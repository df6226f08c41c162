#pragma once

// tavlo-cli export and import: TAVLO's key files and the PEM keys of the rest of the world.

#include <optional>
#include <string>

namespace tavlo::cli {

struct ExportOptions {
    std::string key;                      // a public key file, or with publicKey a private one
    std::optional<std::string> publicKey; // the public half of a private key: its e
    std::optional<std::string> output;    // standard output when absent
};
int RunExport(const ExportOptions& options);

struct ImportOptions {
    std::string pem;
    std::optional<std::string> privateOutput;
    std::optional<std::string> publicOutput;
};
int RunImport(const ImportOptions& options);

} // namespace tavlo::cli
