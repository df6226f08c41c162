#include "uDocumentFiles.h"

#include "UMD5.h"
#include "Unit_RSA.h"
#include "Unit_new_int.h"
#include "uInputFile.h"
#include "uOutputFile.h"
#include "uSignatureStream.h"
#include "uSystemText.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace tavlo {
namespace {

[[noreturn]] void ThrowCannotOpen(const std::string& path) {
    throw std::runtime_error("Cannot open file " + path);
}

[[noreturn]] void ThrowCannotCreate(const std::string& path, const kt::OutputFileError& error) {
    throw CannotCreateFile(path, error.Cause);
}

using kt::InputFile;

// A read bounded by maxBytes, refused with tooLarge beyond it (kt::ReadBounded).
struct ReadLimit {
    kt::EnoughBytes enough;
    std::uintmax_t maxBytes;
    kt::TText tooLarge;
    std::uintmax_t room = 1;
};

std::string ReadBytes(const std::string& path, const ReadLimit& limit) {
    try {
        return kt::ReadBounded(path, {limit.enough, limit.maxBytes, limit.room});
    } catch (const kt::InputFileError& error) {
        if (error.What == kt::InputFileError::Kind::TooLarge) {
            throw std::runtime_error(kt::Tr(limit.tooLarge));
        }
        ThrowCannotOpen(path);
    }
}

// A private key file is readable by its owner alone from the start, and the bytes reach the disk
// before the new file replaces the old one.
class WholeFile {
public:
    WholeFile(const std::string& path, std::span<const std::string_view> pieces, bool ownerOnly) try
        : Path(path), File(path, {.SyncBeforeRename = true, .OwnerOnly = ownerOnly}) {
        for (const std::string_view bytes : pieces) {
            File.Write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        }
    } catch (const kt::OutputFileError& error) {
        ThrowCannotCreate(path, error);
    }
    const std::string Path;
    kt::OutputFile File;
};

void WriteWhole(const std::string& path, std::span<const std::string_view> pieces, bool ownerOnly) {
    WholeFile file(path, pieces, ownerOnly);
    try {
        file.File.Commit();
    } catch (const kt::OutputFileError& error) {
        ThrowCannotCreate(path, error);
    }
}

std::string KeyFileText(const KeyFile& key) {
    return key.modulus + "\r\n" + key.exponent + "\r\n";
}

bool AllBytes(std::string_view) {
    return false;
}

// A key file is read only as far as its second line break.
bool TwoLines(std::string_view bytes) {
    const std::size_t first = bytes.find('\n');
    return first != std::string_view::npos && bytes.find('\n', first + 1) != std::string_view::npos;
}

// The next line of `bytes` from `position`, without its LF or CR LF; empty past the end.
std::string NextLine(std::string_view bytes, std::size_t& position) {
    if (position >= bytes.size()) {
        return {};
    }
    std::size_t end = bytes.find('\n', position);
    if (end == std::string_view::npos) {
        end = bytes.size();
    }
    std::string_view line = bytes.substr(position, end - position);
    position = end + 1;
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return std::string(line);
}

// True when one of the eight bytes of word is byte: the classic test for a zero byte, applied to
// word with byte cleared to zero. It never reports a byte that is not there.
bool HasByte(std::uint64_t word, char byte) {
    constexpr std::uint64_t Ones = 0x0101010101010101ULL;
    const std::uint64_t cleared = word ^ (Ones * static_cast<unsigned char>(byte));
    return ((cleared - Ones) & ~cleared & (Ones << 7)) != 0;
}

// The position of the last CR or LF before end; there must be one.
std::size_t LastBreakBefore(const char* text, std::size_t end) {
    // Eight bytes at a time over the runs between breaks, which make up most of a text.
    while (end >= 8) {
        std::uint64_t word;
        std::memcpy(&word, text + end - 8, sizeof word);
        if (HasByte(word, '\n') || HasByte(word, '\r')) {
            break;
        }
        end -= 8;
    }
    while (text[end - 1] != '\n' && text[end - 1] != '\r') {
        --end;
    }
    return end - 1;
}

// Every CR and LF, less both of each CR LF pair, as sums without branches. They are summed in
// blocks whose counts fit a byte, so that the compiler adds many bytes at once rather than widening
// each to a 64-bit sum.
std::size_t CountLoneBreaks(const char* text, std::size_t length) {
    constexpr std::size_t Block = 255;
    std::size_t breaks = 0;
    std::size_t pairs = 0;
    for (std::size_t start = 0; start < length; start += Block) {
        const std::size_t end = std::min(length, start + Block);
        std::uint8_t blockBreaks = 0;
        std::uint8_t blockPairs = 0;
        for (std::size_t i = start; i < end; ++i) {
            blockBreaks += static_cast<std::uint8_t>((text[i] == '\n') | (text[i] == '\r'));
        }
        for (std::size_t i = std::max<std::size_t>(start, 1); i < end; ++i) {
            blockPairs += static_cast<std::uint8_t>((text[i - 1] == '\r') & (text[i] == '\n'));
        }
        breaks += blockBreaks;
        pairs += blockPairs;
    }
    return breaks - 2 * pairs;
}

// In place, so that a large document is never held twice: a lone CR or LF is the only character
// that grows (by one), so the text is widened once and filled from its end towards its front, a
// run between two breaks at a time. Every byte is written only after the one it overwrites has
// been read: the gap between writing and reading is the number of lone breaks still ahead, at
// least one while a lone break is written. Once it is zero the rest is in place. A text without
// lone breaks (CR LF throughout) is left as it is.
void NormalizeInPlace(std::string& bytes) {
    bytes.resize(std::min(bytes.size(), bytes.find('\0')));
    const std::size_t length = bytes.size();
    const char* text = bytes.data();
    const std::size_t loneBreaks = CountLoneBreaks(text, length);
    if (loneBreaks == 0) {
        return;
    }
    bytes.resize(length + loneBreaks);
    char* data = bytes.data();
    std::size_t read = length;
    std::size_t write = bytes.size();
    while (write != read) {
        const std::size_t lineBreak = LastBreakBefore(data, read);
        const std::size_t run = read - (lineBreak + 1);
        write -= run;
        std::memmove(data + write, data + lineBreak + 1, run);
        // A CR before an LF is its pair; a CR found first is lone, as its LF would have been found.
        read = data[lineBreak] == '\n' && lineBreak > 0 && data[lineBreak - 1] == '\r'
                   ? lineBreak - 1
                   : lineBreak;
        data[--write] = '\n';
        data[--write] = '\r';
    }
}

} // namespace

CannotCreateFile::CannotCreateFile(const std::string& path, std::string cause)
    : std::runtime_error("Cannot create file " + path), Cause(std::move(cause)) {}

namespace {

constexpr std::string_view ClosingTag = SignatureClosingTag;

// How many characters a byte of the text (cut at its first NUL) becomes: 2 for a lone CR or LF,
// else 1.
std::size_t NormalizedWidth(std::string_view text, std::size_t i) {
    const char c = text[i];
    if (c == '\r') {
        return i + 1 < text.size() && text[i + 1] == '\n' ? 1 : 2;
    }
    if (c == '\n') {
        return i > 0 && text[i - 1] == '\r' ? 1 : 2;
    }
    return 1;
}

// Gives put each character of NormalizeDocument(text) after its first `skip`, until put returns
// false. text is cut at its first NUL, and a CR at its end is lone (as the byte after it is not LF
// in the whole text).
template <class Put>
void ForEachNormalized(std::string_view text, std::size_t skip, const Put& put) {
    const auto give = [&](char c) {
        if (skip > 0) {
            --skip;
            return true;
        }
        return put(c);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\n' && i > 0 && text[i - 1] == '\r') {
                continue; // the LF of a CR LF, written with its CR
            }
            if (!give('\r') || !give('\n')) {
                return;
            }
        } else if (!give(c)) {
            return;
        }
    }
}

// Collects the first lines of a text given a character at a time, as FirstLines splits it.
class LineCollector {
public:
    LineCollector(std::size_t count, std::size_t maxLineBytes)
        : count_(count), maxLineBytes_(maxLineBytes) {}

    // False once the lines are complete.
    bool Put(char c) {
        if (lines_.size() == count_) {
            return false;
        }
        if (pendingCr_) {
            pendingCr_ = false;
            if (c == '\n') {
                lines_.push_back(std::move(line_));
                line_.clear();
                lineLength_ = 0;
                return lines_.size() < count_;
            }
            Append('\r');
        }
        if (c == '\r') {
            pendingCr_ = true;
        } else {
            Append(c);
        }
        return true;
    }

    std::vector<std::string> Lines() && {
        if (pendingCr_) {
            Append('\r');
        }
        if (lineLength_ > 0 && lines_.size() < count_) {
            lines_.push_back(std::move(line_));
        }
        return std::move(lines_);
    }

private:
    void Append(char c) {
        ++lineLength_;
        if (line_.size() <= maxLineBytes_) {
            line_ += c;
        }
    }

    std::size_t count_;
    std::size_t maxLineBytes_;
    std::vector<std::string> lines_;
    std::string line_;
    std::uint64_t lineLength_ = 0;
    bool pendingCr_ = false;
};

// Where the signature part begins in a file's bytes (cut at the first NUL).
SignatureStart FindSignatureStartInFile(std::string_view text, std::size_t tag) {
    return FindSignatureStart(text, tag,
                              [text](std::size_t i) { return NormalizedWidth(text, i); });
}

} // namespace

// "</ds>" holds no line break, so it is first found at the same byte in the file's text and in its
// normalised form, and the bytes around it normalise on their own.
SignedFileParts::SignedFileParts(std::string_view fileBytes)
    : text_(fileBytes.substr(0, fileBytes.find('\0'))) {
    const std::size_t tag = text_.find(ClosingTag);
    if (tag == std::string_view::npos) {
        document_ = text_;
        return;
    }
    const SignatureStart start = FindSignatureStartInFile(text_, tag);
    signature_ = start.Empty ? std::string_view() : text_.substr(start.Byte, tag - start.Byte);
    // The document part: what follows the tag and the two characters after it.
    document_ = text_.substr(tag + ClosingTag.size());
    documentSkip_ = SignatureSeparator.size();
}

std::string SignedFileParts::DocumentDigestHex() const {
    Md5Context context;
    Md5Init(context);
    std::array<std::uint8_t, 65536> buffer;
    std::size_t used = 0;
    ForEachNormalized(document_, documentSkip_, [&](char c) {
        buffer[used++] = static_cast<std::uint8_t>(c);
        if (used == buffer.size()) {
            Md5Update(context, buffer);
            used = 0;
        }
        return true;
    });
    Md5Update(context, std::span(buffer).first(used));
    return Md5ToHex(Md5Final(context));
}

std::uint64_t SignedFileParts::DocumentBytes() const {
    std::uint64_t bytes = 0;
    for (std::size_t i = 0; i < document_.size(); ++i) {
        bytes += NormalizedWidth(document_, i);
    }
    return bytes > documentSkip_ ? bytes - documentSkip_ : 0;
}

std::vector<std::string> SignedFileParts::DocumentFirstLines(std::size_t count,
                                                             std::size_t maxLineBytes) const {
    LineCollector lines(count, maxLineBytes);
    ForEachNormalized(document_, documentSkip_, [&](char c) { return lines.Put(c); });
    return std::move(lines).Lines();
}

SignatureCheck CheckSignedFile(std::string_view fileBytes, const DigitString& e,
                               const DigitString& n) {
    const SignedFileParts parts(fileBytes);
    return CheckSignaturePart(parts.Signature(), e, n, [&] { return parts.DocumentDigestHex(); });
}

namespace {

// The pieces in which documents are read and written: pieces of 1 MiB took up to twice as long on
// a busy machine, where each hand-over to the reading or writing thread waits for a processor.
constexpr std::size_t PieceBytes = std::size_t{2} << 20;

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A file's pieces, each read on a second thread while the one before is worked on: the copy out of
// the system's cache, a fifth of the time of a digest, then overlaps the digest.
class ReadAhead {
public:
    ReadAhead(InputFile& file, const std::string& path)
        : file_(file), path_(path), current_(PieceBytes), ahead_(PieceBytes) {
        Start();
    }
    ~ReadAhead() {
        if (pending_.valid()) {
            pending_.wait();
        }
    }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next piece, empty at the end of the file; valid until the next call. The errors of
    // ReadFileBytes.
    std::string_view Next() {
        if (!pending_.valid()) {
            return {};
        }
        const long count = pending_.get();
        if (count < 0) {
            ThrowCannotOpen(path_);
        }
        std::swap(current_, ahead_);
        if (count > 0) {
            Start();
        }
        return {current_.data(), static_cast<std::size_t>(count)};
    }

private:
    void Start() {
        pending_ = std::async(std::launch::async,
                              [this] { return file_.Read(ahead_.data(), ahead_.size()); });
    }

    InputFile& file_;
    const std::string& path_;
    std::vector<char> current_;
    std::vector<char> ahead_;
    std::future<long> pending_;
};

} // namespace

void SignDocumentFile(const std::string& documentPath, const std::string& outputPath,
                      const DigitString& d, const DigitString& n) {
    InputFile file(documentPath);
    if (!file.IsOpen()) {
        ThrowCannotOpen(documentPath);
    }
    const InputFile::Stamp before = file.Now();
    NormalizedDigest digest;
    {
        ReadAhead pieces(file, documentPath);
        for (std::string_view piece = pieces.Next(); !piece.empty() && digest.Append(piece);) {
            piece = pieces.Next();
        }
    }
    const std::string block = SignatureBlockOfDigest(digest.Hex(), d, n);
    if (!file.Rewind()) {
        ThrowCannotOpen(documentPath);
    }
    ReadAhead pieces(file, documentPath);
    try {
        kt::OutputFile output(outputPath, {.SyncBeforeRename = true});
        output.Write(Bytes(block));
        DocumentNormalizer normalizer;
        // Each piece of text is written on a second thread while the next is made: the copy into
        // the system takes about as long as the normalising.
        std::string text;
        std::string writing;
        std::future<void> written;
        for (std::string_view piece = pieces.Next(); !piece.empty(); piece = pieces.Next()) {
            const bool more = normalizer.Append(piece, text);
            if (written.valid()) {
                written.get();
            }
            std::swap(text, writing);
            written = std::async(std::launch::async, [&] { output.Write(Bytes(writing)); });
            if (!more) {
                break;
            }
        }
        if (written.valid()) {
            written.get();
        }
        // The signature holds for the text of the first reading only.
        if (normalizer.Length() != digest.Length() || !(file.Now() == before)) {
            throw std::runtime_error(kt::Tr(MsgDocumentChanged));
        }
        output.Commit();
    } catch (const kt::OutputFileError& error) {
        ThrowCannotCreate(outputPath, error);
    }
}

namespace {

// Builds a DocumentSummary from a document's bytes given in pieces.
class DocumentSummarizer {
public:
    DocumentSummarizer(std::size_t lineCount, std::size_t maxLineBytes)
        : lines_(lineCount, maxLineBytes), linesDone_(lineCount == 0) {}

    void Append(std::string_view bytes) {
        summary_.fileBytes += bytes.size();
        if (summary_.cutAtNul) {
            return;
        }
        summary_.cutAtNul = !digest_.Append(bytes);
        const std::string_view text = digest_.Hashed();
        // In the text every line break is CR LF, so its LFs count them, even where a piece ends
        // between the two.
        summary_.lineBreaks +=
            static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
        for (std::size_t i = 0; !linesDone_ && i < text.size(); ++i) {
            linesDone_ = !lines_.Put(text[i]);
        }
    }

    DocumentSummary Finish() && {
        summary_.textBytes = digest_.Length();
        summary_.firstLines = std::move(lines_).Lines();
        summary_.digestHex = digest_.Hex();
        return std::move(summary_);
    }

private:
    NormalizedDigest digest_;
    LineCollector lines_;
    bool linesDone_;
    DocumentSummary summary_;
};

} // namespace

DocumentSummary SummarizeDocument(std::string_view fileBytes, std::size_t lineCount,
                                  std::size_t maxLineBytes) {
    DocumentSummarizer summarizer(lineCount, maxLineBytes);
    summarizer.Append(fileBytes);
    return std::move(summarizer).Finish();
}

DocumentSummary SummarizeDocumentFile(const std::string& path, std::size_t lineCount,
                                      std::size_t maxLineBytes) {
    InputFile file(path);
    if (!file.IsOpen()) {
        ThrowCannotOpen(path);
    }
    DocumentSummarizer summarizer(lineCount, maxLineBytes);
    ReadAhead pieces(file, path);
    for (std::string_view piece = pieces.Next(); !piece.empty(); piece = pieces.Next()) {
        summarizer.Append(piece);
    }
    return std::move(summarizer).Finish();
}

class SignedDocumentFile::Reader {
public:
    explicit Reader(const std::string& path) : File(path) {}
    InputFile File;
    std::optional<ReadAhead> Pieces;
};

SignedDocumentFile::SignedDocumentFile(const std::string& path)
    : reader_(std::make_unique<Reader>(path)), path_(path) {
    if (!reader_->File.IsOpen()) {
        ThrowCannotOpen(path);
    }
    reader_->Pieces.emplace(reader_->File, path_);
}

SignedDocumentFile::~SignedDocumentFile() = default;

// Appends the next piece of the text to out; false once the text has ended (at the end of the
// file or at a NUL).
bool SignedDocumentFile::ReadText(std::string& out) {
    if (!more_) {
        return false;
    }
    std::string_view piece = reader_->Pieces->Next();
    const std::size_t nul = piece.find('\0');
    if (piece.empty() || nul != std::string_view::npos) {
        piece = piece.substr(0, nul);
        more_ = false;
    }
    if (!firstLineDone_) {
        constexpr std::size_t FirstLineKept = 64;
        const std::size_t lineEnd = piece.find_first_of("\r\n");
        firstLine_.append(piece.substr(0, std::min(lineEnd, FirstLineKept - firstLine_.size())));
        firstLineDone_ = lineEnd != std::string_view::npos || firstLine_.size() == FirstLineKept;
    }
    out.append(piece);
    return more_;
}

std::string SignedDocumentFile::SignaturePart(const DigitString& n) {
    SignaturePartCollector collector(n);
    std::string window; // text read and not yet collected
    bool more = true;
    // The first bytes fix where the part begins (FindSignatureStartInFile).
    while (more && window.size() <= SignatureOpeningTag.size() + 1 &&
           window.find(ClosingTag) == std::string::npos) {
        more = ReadText(window);
    }
    const SignatureStart start = FindSignatureStartInFile(window, window.find(ClosingTag));
    window.erase(0, start.Byte);
    while (true) {
        const std::size_t tag = window.find(ClosingTag);
        if (tag != std::string::npos) {
            tagFound_ = true;
            if (!start.Empty) {
                collector.Append(std::string_view(window).substr(0, tag));
            }
            afterTag_ = window.substr(tag + ClosingTag.size());
            return start.Empty ? std::string() : collector.Text();
        }
        if (!more) {
            return {};
        }
        // The last bytes may begin a tag that the next piece ends.
        const std::size_t keep = std::min(window.size(), ClosingTag.size() - 1);
        collector.Append(std::string_view(window).substr(0, window.size() - keep));
        window.erase(0, window.size() - keep);
        more = ReadText(window);
    }
}

std::string SignedDocumentFile::DocumentDigestHex() {
    return ReadDocumentPart(0, 0).digestHex;
}

SignedDocumentFile::DocumentPart SignedDocumentFile::ReadDocumentPart(std::size_t lineCount,
                                                                      std::size_t maxLineBytes) {
    // Without a tag the whole text is the document part, read again from its start; else the part
    // begins two characters after the tag.
    if (!tagFound_) {
        reader_->Pieces.reset();
        if (!reader_->File.Rewind()) {
            ThrowCannotOpen(path_);
        }
        reader_->Pieces.emplace(reader_->File, path_);
        more_ = true;
    }
    const std::size_t skip = tagFound_ ? SignatureSeparator.size() : 0;
    NormalizedDigest digest(skip);
    LineCollector lines(lineCount, maxLineBytes);
    bool linesDone = lineCount == 0;
    const auto append = [&](std::string_view piece) {
        digest.Append(piece);
        for (std::size_t i = 0; !linesDone && i < digest.Hashed().size(); ++i) {
            linesDone = !lines.Put(digest.Hashed()[i]);
        }
    };
    append(afterTag_);
    std::string().swap(afterTag_);
    std::string piece;
    for (bool more = more_; more;) {
        piece.clear();
        more = ReadText(piece);
        append(piece);
    }
    const std::uintmax_t length = digest.Length();
    return {digest.Hex(), length > skip ? length - skip : 0, std::move(lines).Lines()};
}

SignatureCheck CheckSignedDocumentFile(SignedDocumentFile& file, const DigitString& e,
                                       const DigitString& n) {
    CheckKeyAndModulus(e, n);
    const std::string part = file.SignaturePart(n);
    return CheckSignaturePart(part, e, n, [&] { return file.DocumentDigestHex(); });
}

std::string NormalizeDocument(std::string_view fileBytes) {
    std::string text(fileBytes.substr(0, fileBytes.find('\0')));
    NormalizeInPlace(text);
    return text;
}

std::string ReadFileBytes(const std::string& path) {
    return ReadBytes(path, {AllBytes, MaxDocumentBytes, MsgDocumentTooLarge});
}

std::string ReadDocument(const std::string& path) {
    return ReadDocumentFile(path).text;
}

DocumentFile ReadDocumentFile(const std::string& path) {
    DocumentFile document;
    document.text = ReadBytes(path, {AllBytes, MaxDocumentBytes, MsgDocumentTooLarge, 2});
    document.fileBytes = document.text.size();
    document.cutAtNul = document.text.find('\0') != std::string::npos;
    NormalizeInPlace(document.text);
    return document;
}

std::vector<std::string> FirstLines(std::string_view text, std::size_t count,
                                    std::size_t maxLineBytes) {
    LineCollector lines(count, maxLineBytes);
    for (const char c : text) {
        if (!lines.Put(c)) {
            break;
        }
    }
    return std::move(lines).Lines();
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    WriteWhole(path, {&bytes, 1}, false);
}

void WritePrivateFileBytes(const std::string& path, std::string_view bytes) {
    WriteWhole(path, {&bytes, 1}, true);
}

void WriteFilePieces(const std::string& path, std::span<const std::string_view> pieces) {
    WriteWhole(path, pieces, false);
}

KeyFile ReadKeyFile(const std::string& path) {
    const std::string bytes = ReadBytes(path, {TwoLines, MaxKeyFileBytes, MsgKeyFileTooLarge});
    std::size_t position = 0;
    KeyFile key;
    key.modulus = NextLine(bytes, position);
    key.exponent = NextLine(bytes, position);
    return key;
}

std::string ShownLine(std::string_view text) {
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : ShownText(text)) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F) {
            shown += "\\x";
            shown += HexDigits[code >> 4];
            shown += HexDigits[code & 15];
        } else {
            shown += c;
        }
    }
    return shown;
}

void CheckKeyFile(const KeyFile& key, const std::string& path) {
    const struct {
        const std::string& text;
        const char* what;
    } lines[] = {{key.modulus, "1: the modulus n"}, {key.exponent, "2: the exponent"}};
    for (const auto& line : lines) {
        try {
            CheckDigitString(line.text);
        } catch (const InvalidInteger&) {
            throw std::runtime_error("'" + ShownLine(line.text) +
                                     "' is not a valid integer value (" + path + ", line " +
                                     line.what + "; a key file holds two decimal numbers)");
        }
    }
}

void WriteKeyFile(const std::string& path, const KeyFile& key, bool ownerOnly) {
    const std::string text = KeyFileText(key);
    const std::string_view bytes = text;
    WriteWhole(path, {&bytes, 1}, ownerOnly);
}

void WriteKeyPair(const std::string& privatePath, const KeyFile& privateKey,
                  const std::string& publicPath, const KeyFile& publicKey) {
    const std::string privateText = KeyFileText(privateKey);
    const std::string publicText = KeyFileText(publicKey);
    const std::string_view privateBytes = privateText;
    const std::string_view publicBytes = publicText;
    WholeFile privateFile(privatePath, {&privateBytes, 1}, true);
    WholeFile publicFile(publicPath, {&publicBytes, 1}, false);
    try {
        privateFile.File.Finish();
        publicFile.File.Finish();
        kt::CommitTogether(privateFile.File, publicFile.File);
    } catch (const kt::OutputFileError& error) {
        ThrowCannotCreate(error.Path, error);
    }
}

} // namespace tavlo
