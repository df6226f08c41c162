#pragma once

// A small writer of JSON text for the tools' --json output: one object, members in the order they
// are added. Its text is always UTF-8, as RFC 8259 requires: a string that is UTF-8 is taken as
// it is, any other (a file name of other bytes) as Windows-1252, as the tools' text output shows
// it (ShownAsUtf8), and escaped as the RFC says. Numbers that may exceed what a
// double holds exactly (the digit strings of the integer library) are written as strings by the
// caller.

#include "uWindows1252.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

inline std::string JsonQuoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : ShownAsUtf8(text)) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// Items already written as JSON text, between the brackets, separated by commas.
inline std::string JsonJoined(char open, const std::vector<std::string>& items, char close) {
    std::string out(1, open);
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i ? "," : "") + items[i];
    }
    return out + close;
}

// Collects members and writes them as one object.
class JsonObject {
public:
    JsonObject& Add(std::string_view name, std::string_view text) {
        return Raw(name, JsonQuoted(text));
    }
    JsonObject& Add(std::string_view name, const char* text) {
        return Add(name, std::string_view(text));
    }
    JsonObject& Add(std::string_view name, bool value) {
        return Raw(name, value ? "true" : "false");
    }
    JsonObject& Add(std::string_view name, std::int64_t value) {
        return Raw(name, std::to_string(value));
    }
    JsonObject& Add(std::string_view name, std::uint64_t value) {
        return Raw(name, std::to_string(value));
    }
    JsonObject& Add(std::string_view name, int value) { return Add(name, std::int64_t{value}); }
    // JSON has no infinity and no NaN: such a value is null.
    JsonObject& Add(std::string_view name, double value) {
        if (!std::isfinite(value)) {
            return Raw(name, "null");
        }
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", value);
        return Raw(name, text);
    }
    JsonObject& Add(std::string_view name, const JsonObject& object) {
        return Raw(name, object.Text());
    }
    // A member whose value is already JSON text (an array, null).
    JsonObject& Raw(std::string_view name, std::string_view json) {
        members_.push_back(JsonQuoted(name) + ":" + std::string(json));
        return *this;
    }

    // The members of other after these, in their order.
    JsonObject& AddMembers(const JsonObject& other) {
        members_.insert(members_.end(), other.members_.begin(), other.members_.end());
        return *this;
    }

    std::string Text() const { return JsonJoined('{', members_, '}'); }

private:
    std::vector<std::string> members_;
};

// The elements of one array, each already JSON text.
class JsonArray {
public:
    JsonArray& Push(std::string_view json) {
        elements_.emplace_back(json);
        return *this;
    }
    JsonArray& Push(const JsonObject& object) { return Push(object.Text()); }
    JsonArray& PushString(std::string_view text) { return Push(JsonQuoted(text)); }

    std::string Text() const { return JsonJoined('[', elements_, ']'); }

private:
    std::vector<std::string> elements_;
};

} // namespace kt
