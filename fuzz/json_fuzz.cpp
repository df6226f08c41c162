// The JSON writer of the tools' --json output over arbitrary strings and numbers: the input is cut
// into member names, string values, doubles, integers and flags, which make objects in an array
// that is itself a member. The text must
// be UTF-8 and valid JSON (RFC 8259), read back here by a strict reader of its own, and every
// string must read back as the writer's rule says: as it is when it is UTF-8, else as Windows-1252.

#include "FuzzInput.h"
#include "uJson.h"
#include "uWindows1252.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A strict reader of the JSON the writer makes: it records every string it reads, keys included.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool Document() { return Value() && at_ == text_.size(); }
    const std::vector<std::string>& Strings() const { return strings_; }

private:
    bool Value() {
        if (at_ == text_.size()) {
            return false;
        }
        switch (text_[at_]) {
        case '{':
            return Composite('}', true);
        case '[':
            return Composite(']', false);
        case '"':
            return String();
        case 't':
            return Word("true");
        case 'f':
            return Word("false");
        case 'n':
            return Word("null");
        default:
            return Number();
        }
    }

    bool Composite(char close, bool members) {
        ++at_;
        if (Take(close)) {
            return true;
        }
        do {
            if (members && !(String() && Take(':'))) {
                return false;
            }
            if (!Value()) {
                return false;
            }
        } while (Take(','));
        return Take(close);
    }

    bool String() {
        if (!Take('"')) {
            return false;
        }
        std::string value;
        while (at_ < text_.size() && text_[at_] != '"') {
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c < 0x20) {
                return false;
            }
            if (c != '\\') {
                value += static_cast<char>(c);
                continue;
            }
            if (at_ == text_.size()) {
                return false;
            }
            const char escape = text_[at_++];
            const std::string_view simple = "\"\\/bfnrt";
            const std::string_view meaning = "\"\\/\b\f\n\r\t";
            if (const std::size_t index = simple.find(escape); index != std::string_view::npos) {
                value += meaning[index];
            } else if (escape == 'u' && at_ + 4 <= text_.size()) {
                unsigned code = 0;
                const char* first = text_.data() + at_;
                const auto [end, error] = std::from_chars(first, first + 4, code, 16);
                at_ += 4;
                // The writer escapes only the controls below 0x20.
                if (error != std::errc{} || end != first + 4 || code >= 0x20) {
                    return false;
                }
                value += static_cast<char>(code);
            } else {
                return false;
            }
        }
        strings_.push_back(std::move(value));
        return Take('"');
    }

    bool Number() {
        const std::size_t start = at_;
        Take('-');
        if (!Take('0') && !Digits()) {
            return false;
        }
        if (Take('.') && !Digits()) {
            return false;
        }
        if (Take('e') || Take('E')) {
            if (!Take('+')) {
                Take('-');
            }
            if (!Digits()) {
                return false;
            }
        }
        return at_ > start;
    }

    bool Digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            ++at_;
        }
        return at_ > start;
    }

    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<std::string> strings_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    // Each member: a byte that says what it is, a name and a value of a length from the input; one
    // kind of byte closes the object, which becomes an element of an array.
    std::vector<std::string> expected;
    kt::JsonArray objects;
    kt::JsonObject object;
    while (!input.Rest().empty()) {
        const std::uint8_t kind = input.Byte();
        if (kind % 5 == 4) {
            objects.Push(object);
            object = kt::JsonObject();
            continue;
        }
        const std::string name(input.Take(input.Byte() % 16));
        expected.push_back(kt::ShownAsUtf8(name));
        if (kind % 5 == 0) {
            const std::string value(input.Take(input.Byte()));
            expected.push_back(kt::ShownAsUtf8(value));
            object.Add(name, value);
        } else if (kind % 5 == 1) {
            double value = 0;
            const std::string_view bits = input.Take(sizeof value);
            std::memcpy(&value, bits.data(), bits.size());
            object.Add(name, value);
        } else if (kind % 5 == 2) {
            object.Add(name, static_cast<std::int64_t>(kind) - 128);
        } else {
            object.Add(name, kind % 2 == 0);
        }
    }
    objects.Push(object);
    const std::string text = kt::JsonObject().Raw("objects", objects.Text()).Text();
    fuzz::Require(kt::IsUtf8(text));
    Reader reader(text);
    fuzz::Require(reader.Document());
    // Read back in the order written, after the key "objects".
    const std::vector<std::string>& read = reader.Strings();
    fuzz::Require(read.size() == expected.size() + 1 && read.front() == "objects");
    fuzz::Require(std::equal(expected.begin(), expected.end(), read.begin() + 1));
    return 0;
}
