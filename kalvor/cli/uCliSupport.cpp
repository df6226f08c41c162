#include "uCliSupport.h"

#include "uCatalogue.h"
#include "uFileCommands.h"
#include "uInputFile.h"
#include "uOutputFile.h"
#include "uSystemText.h"
#include "uWindows1252.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace kalvor::cli {
namespace {

std::string AskKeyOnTerminal() {
    const auto line = kt::ReadHiddenLine(kt::Tr("Kalvor", "Key:") + " ");
    if (!line) {
        throw Failure(kt::Tr("Kalvor", "no key given and no terminal to ask for it: use "
                                       "--key-file or the environment variable KALVOR_KEY"));
    }
    return *line;
}

// The first line without its line break, and without the byte-order mark that some editors put in
// front of UTF-8 text. Only the first line is read: a key file is a regular file of at most
// kt::MaxKeyFileBytes, as TAVLO's are.
std::string FirstLineOf(const std::string& path) {
    const std::filesystem::path native = kt::NativePath(path);
    std::error_code error;
    const auto status = std::filesystem::status(native, error);
    if (std::filesystem::is_directory(status)) {
        throw Failure(kt::Format(
            kt::Tr("Kalvor", "cannot read the key file %1: it is a folder, not a key file"),
            {Quoted(path)}));
    }
    if (!error && !std::filesystem::is_regular_file(status)) {
        throw Failure(kt::Format(kt::Tr("Kalvor", "cannot read the key file %1: it is not a "
                                                  "regular file (a device or a pipe)"),
                                 {Quoted(path)}));
    }
    std::string line;
    try {
        line = kt::ReadBounded(path, {[](std::string_view bytes) {
                                          return bytes.find('\n') != std::string_view::npos;
                                      },
                                      kt::MaxKeyFileBytes});
    } catch (const kt::InputFileError& failure) {
        throw Failure(kt::Format(
            kt::Tr("Kalvor", "cannot read the key file %1: %2"),
            {Quoted(path), failure.What == kt::InputFileError::Kind::TooLarge
                               ? kt::Tr("Kalvor", "it is larger than 1 MiB, which no key file is")
                               : failure.Cause.message()}));
    }
    line.erase(std::min(line.find('\n'), line.size()));
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (line.starts_with(ByteOrderMark)) {
        line.erase(0, ByteOrderMark.size());
    }
    return line;
}

// The key text is UTF-8 (the terminal's and the files' encoding here); its characters become
// UTF-16 code units, and surrogate pairs stay pairs so that they are refused as a whole.
std::optional<std::u16string> Utf16FromUtf8(const std::string& text) {
    std::u16string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            return std::nullopt;
        }
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < Smallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return std::nullopt;
        }
        if (codePoint >= 0x10000) {
            result.push_back(static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(codePoint));
        }
        i += static_cast<std::size_t>(length);
    }
    return result;
}

} // namespace

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string ObtainKey(const std::optional<std::string>& keyFile) {
    std::string text;
    if (keyFile) {
        text = FirstLineOf(*keyFile);
    } else if (const auto fromEnvironment = kt::EnvironmentValue("KALVOR_KEY")) {
        text = *fromEnvironment;
    } else {
        text = AskKeyOnTerminal();
    }
    const auto utf16 = Utf16FromUtf8(text);
    if (!utf16) {
        throw Failure(kt::Tr("Kalvor", "the key is not valid UTF-8 text"));
    }
    const auto key = kalvor::KeyBytesFromText(*utf16);
    if (!key) {
        throw Failure(kt::Tr("Kalvor", "the key holds a character that has no Windows-1252 code; "
                                       "use letters, digits and the signs of Western European "
                                       "text"));
    }
    if (key->size() < kalvor::MinimumKeyLength) {
        throw Failure(kt::Format(kt::Tr("Kalvor", "the key must be at least %1 characters long"),
                                 {std::to_string(kalvor::MinimumKeyLength)}));
    }
    return *key;
}

std::vector<std::uint8_t> ParseInitialVector(const std::string& hex, CipherMode mode) {
    if (mode != CipherMode::CipherBlockChaining) {
        throw UsageError(kt::Tr("Kalvor", "--iv is for chaining mode only: give --mode cbc"));
    }
    const auto value = [](char digit) -> int {
        if (digit >= '0' && digit <= '9') {
            return digit - '0';
        }
        if (digit >= 'A' && digit <= 'F') {
            return digit - 'A' + 10;
        }
        if (digit >= 'a' && digit <= 'f') {
            return digit - 'a' + 10;
        }
        return -1;
    };
    std::vector<std::uint8_t> iv;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = value(hex[i]);
        const int low = value(hex[i + 1]);
        if (high < 0 || low < 0) {
            break;
        }
        iv.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    if (hex.empty() || iv.size() * 2 != hex.size()) {
        throw UsageError(kt::Format(kt::Tr("Kalvor", "--iv takes the initial vector as "
                                                     "hexadecimal digits, two a byte (such as "
                                                     "00112233AABBCCDD), not %1"),
                                    {Quoted(hex)}));
    }
    return iv;
}

void RequireInitialVectorFits(const std::vector<std::uint8_t>& iv, const std::string& key) {
    if (!iv.empty() && iv.size() != key.size()) {
        throw UsageError(kt::Format(kt::Tr("Kalvor", "--iv gives %1 bytes, but the key has %2 "
                                                     "characters: the initial vector is one "
                                                     "block, as long as the key"),
                                    {std::to_string(iv.size()), std::to_string(key.size())}));
    }
}

std::string WhyNotOpened(const std::string& text) {
    const std::filesystem::path path = kt::NativePath(text);
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) {
        return error.message();
    }
    if (std::filesystem::is_directory(status)) {
        return kt::Tr("Kalvor", "it is a folder");
    }
    if (!std::filesystem::is_regular_file(status)) {
        return kt::Tr("Kalvor", "it is not a regular file");
    }
    if (std::filesystem::file_size(path, error) == 0 && !error) {
        return kt::Tr("Kalvor", "it is empty");
    }
    if (!std::ifstream(path, std::ios::binary)) {
        return std::generic_category().message(errno);
    }
    return kt::Tr("Kalvor", "it cannot be mapped into memory");
}

void WriteWhole(const std::string& path, const std::string& page) {
    try {
        kt::OutputFile output(path);
        output.Write({reinterpret_cast<const std::uint8_t*>(page.data()), page.size()});
        output.Commit();
    } catch (const kt::OutputFileError& failed) {
        throw Failure(failed.When == kt::OutputFileError::Stage::Create
                          ? kt::Tr("Kalvor", "Error writing to file.") + " (" + path +
                                "): " + failed.Cause
                          : std::string(failed.what()));
    }
}

std::string Padded(const std::string& text, std::size_t width) {
    std::size_t characters = 0;
    for (const char byte : text) {
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return text + std::string(width > characters ? width - characters : 0, ' ');
}

std::string KeyAsText(const std::string& key) {
    return kt::Windows1252ToUtf8(key);
}

std::string WrongKeyWarning(const std::string& shownSource, std::size_t paddingBytes) {
    return kt::Format(kt::Tr("Kalvor", "warning: the %1 bytes that pad the last block of %2 are "
                                       "not zero after decryption: the key is probably wrong"),
                      {std::to_string(paddingBytes), shownSource});
}

} // namespace kalvor::cli
