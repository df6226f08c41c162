#include "uHexSearch.h"

#include "uTranslation.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace kalvor {

namespace {

int HexDigitValue(QChar character) {
    const char16_t c = character.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Bytes read a chunk at a time; each chunk after the first repeats the last pattern length - 1
// bytes of the one before, so that a match across the boundary is found.
constexpr std::size_t ChunkBytes = std::size_t{1} << 20;

// The first match starting in [begin, end) whose bytes all lie below readable.
std::optional<std::uint64_t> FindIn(const THexByteSource& source,
                                    std::span<const std::uint8_t> pattern, std::uint64_t begin,
                                    std::uint64_t end, std::uint64_t readable) {
    const std::size_t length = pattern.size();
    if (readable < length)
        return std::nullopt;
    end = std::min(end, readable - length + 1);
    const std::boyer_moore_horspool_searcher searcher(pattern.begin(), pattern.end());
    std::vector<std::uint8_t> chunk(std::max(ChunkBytes, 2 * length));
    for (std::uint64_t start = begin; start < end;) {
        const auto wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), readable - start));
        const std::size_t got = source.Copy(start, chunk.data(), wanted);
        if (got < length)
            return std::nullopt; // the file was cut short under the search
        const auto found =
            std::search(chunk.begin(), chunk.begin() + static_cast<long>(got), searcher);
        if (found != chunk.begin() + static_cast<long>(got)) {
            const std::uint64_t at = start + static_cast<std::uint64_t>(found - chunk.begin());
            return at < end ? std::optional(at) : std::nullopt;
        }
        start += got - (length - 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<std::uint8_t>> ParseHexBytes(const QString& text) {
    std::vector<std::uint8_t> bytes;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        if (i + 1 >= text.size())
            return std::nullopt;
        const int high = HexDigitValue(text[i]);
        const int low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
        i += 2;
    }
    if (bytes.empty())
        return std::nullopt;
    return bytes;
}

std::optional<std::uint64_t> ParseOffset(const QString& text) {
    QString trimmed = text.trimmed();
    int base = 10;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        trimmed = trimmed.mid(2);
        base = 16;
    }
    // toULongLong would also take a sign and blanks inside; only digits are an offset.
    if (trimmed.isEmpty() || !std::all_of(trimmed.begin(), trimmed.end(), [base](QChar c) {
            return base == 16 ? HexDigitValue(c) >= 0 : c >= u'0' && c <= u'9';
        }))
        return std::nullopt;
    bool ok = false;
    const qulonglong value = trimmed.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    static_assert(std::numeric_limits<qulonglong>::max() <=
                  std::numeric_limits<std::uint64_t>::max());
    return static_cast<std::uint64_t>(value);
}

std::optional<std::uint64_t> FindBytes(const THexByteSource& source,
                                       std::span<const std::uint8_t> pattern, std::uint64_t from) {
    if (pattern.empty())
        return std::nullopt;
    const std::uint64_t readable = source.ReadableSize();
    const std::uint64_t last = std::numeric_limits<std::uint64_t>::max();
    if (const auto after = FindIn(source, pattern, from, last, readable))
        return after;
    return FindIn(source, pattern, 0, std::min(from, readable), readable);
}

QString ByteDescription(std::uint8_t byte) {
    const QString hex = QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return kt::Translate("Kalvor", "%1 hex, %2 decimal, character %3")
        .arg(hex)
        .arg(byte)
        .arg(HexViewCharacter(byte));
}

} // namespace kalvor
