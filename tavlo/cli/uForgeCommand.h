#pragma once

// tavlo-cli forge: signatures made without the private key, from the scheme's want of padding.

#include <cstdint>
#include <optional>
#include <string>

namespace tavlo::cli {

struct ForgeOptions {
    std::optional<std::string> codebook; // a folder of documents signed with the key
    bool multiply = false;
    std::string key; // the public key
    std::optional<std::string> output;
    std::uint64_t maxVariants = 1000000;
    bool json = false;
    std::string file; // the document to forge a signature for, or with --multiply a signed one
};

// 0 forged (or the product shown to hold), 2 an error, 4 the variants ran out.
int RunForge(const ForgeOptions& options);

} // namespace tavlo::cli
