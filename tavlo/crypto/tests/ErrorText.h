#pragma once

// The text of the error of type Error that call raises, or "no error", so a test can compare the
// message a user would see.

#include <string>

namespace tavlo {

template <typename Error>
std::string MessageOf(const auto& call) {
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

} // namespace tavlo
