#include "uFileCommands.h"

#include "uCBC.h"
#include "uCatalogue.h"
#include "uECB.h"
#include "uOutputFile.h"
#include "uSourceGuard.h"
#include "uSystemRandom.h"
#include "uWindows1252.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace kalvor {

OutputCreateError::OutputCreateError(std::string cause)
    : std::runtime_error(kt::Tr("Kalvor", "Error writing to file.")), Cause(std::move(cause)) {}

SourceTooLargeError::SourceTooLargeError(std::uint64_t size)
    : std::runtime_error(
          kt::Format(kt::Tr("Kalvor", "The file is too large to encrypt: it holds %1 bytes, and "
                                      "an encrypted file can record at most 4294967295 bytes "
                                      "(just under 4 GiB)."),
                     {std::to_string(size)})) {}

std::string SourceChangedText() {
    return kt::Tr("Kalvor", "The source file changed while it was read.");
}

namespace {

constexpr std::uint64_t MaxPlainLength = std::numeric_limits<std::uint32_t>::max();

using kt::OutputFile;

// The writer's failures in this program's words: one message when nothing could be written, the
// writer's own account of a later failure.
[[noreturn]] void ThrowOutputError(const kt::OutputFileError& error) {
    if (error.When == kt::OutputFileError::Stage::Create) {
        throw OutputCreateError(error.Cause);
    }
    throw FileIoError(error.what());
}

using RunCall = void (*)(const std::uint8_t* src, std::uint8_t* dst, std::size_t count);
using BlockCall = void (*)(const std::uint8_t* src, std::uint8_t* dst);

// Runs the mode over the whole blocks of input, straight into the output's buffer, one buffer's
// worth of blocks at a time; returns how many bytes it consumed.
std::uint64_t RunWholeBlocks(RunCall runCall, const std::uint8_t* input, std::uint64_t length,
                             std::size_t n, OutputFile& output) {
    const std::uint64_t blocksPerBuffer =
        std::max<std::uint64_t>(1, OutputFile::BufferCapacity / n);
    std::uint64_t pos = 0;
    while (length - pos >= n) {
        const auto blocks = static_cast<std::size_t>(std::min((length - pos) / n, blocksPerBuffer));
        runCall(input + pos, output.Reserve(blocks * n), blocks);
        pos += std::uint64_t{blocks} * n;
    }
    return pos;
}

// The two n-byte blocks of a run's last, partial block, allocated before the run: the run itself
// holds nothing that needs destroying, as ReadSourceGuarded requires.
struct LastBlocks {
    explicit LastBlocks(std::size_t n) : first(n, 0), second(n, 0) {}
    std::vector<std::uint8_t> first;
    std::vector<std::uint8_t> second;
};

// Encrypts the source's bytes: its whole blocks in place from the mapping, and the last, partial
// block copied and padded with zero bytes.
void EncryptBlocks(RunCall runCall, BlockCall blockCall, const std::uint8_t* plain,
                   std::uint64_t plainLength, std::size_t n, LastBlocks& last, OutputFile& output) {
    const std::uint64_t pos = RunWholeBlocks(runCall, plain, plainLength, n, output);
    if (pos < plainLength) {
        std::uint8_t* plainBlock = last.first.data();
        std::memcpy(plainBlock, plain + pos, static_cast<std::size_t>(plainLength - pos));
        blockCall(plainBlock, output.Reserve(n));
    }
}

// Decrypts plainLength bytes from the cipher blocks, of which available bytes are in the file
// (plainLength <= available): the whole blocks in place, then the last block with its missing
// cipher bytes taken as zero, of which only the plain bytes up to plainLength are written; the
// rest of it, the padding, is left in last.second.
void DecryptBlocks(RunCall runCall, BlockCall blockCall, const std::uint8_t* cipher,
                   std::uint64_t available, std::uint64_t plainLength, std::size_t n,
                   LastBlocks& last, OutputFile& output) {
    const std::uint64_t pos = RunWholeBlocks(runCall, cipher, plainLength, n, output);
    if (pos < plainLength) {
        std::uint8_t* cipherBlock = last.first.data();
        std::uint8_t* plainBlock = last.second.data();
        const auto present = std::min<std::uint64_t>(n, available - pos);
        std::memcpy(cipherBlock, cipher + pos, static_cast<std::size_t>(present));
        blockCall(cipherBlock, plainBlock);
        output.Write({plainBlock, static_cast<std::size_t>(plainLength - pos)});
    }
}

// Another program may cut the source short while it is mapped, as nothing locks a file here: the
// size is checked before a run, and the run itself reads through ReadSourceGuarded.
void RequireWholeSource(const TFileMappingStream& source) {
    if (source.ReadableSize() != source.Size()) {
        throw FileIoError(SourceChangedText());
    }
}

template <typename Read>
void ReadSourceOrThrow(const TFileMappingStream& source, const Read& read) {
    if (!ReadSourceGuarded(source, read)) {
        throw FileIoError(SourceChangedText());
    }
}

// Closes the run of a mode however the command ends, so that an exception leaves no run open.
class ModeRun {
public:
    explicit ModeRun(void (*done)()) : Done(done) {}
    ~ModeRun() { Done(); }
    ModeRun(const ModeRun&) = delete;
    ModeRun& operator=(const ModeRun&) = delete;

private:
    void (*Done)();
};

void RequireOpenSourceAndKey(std::string_view key, const TFileMappingStream& source) {
    if (!source.IsOpen()) {
        throw std::invalid_argument("No source file is open.");
    }
    if (key.empty()) {
        throw std::invalid_argument("The key is empty.");
    }
}

} // namespace

std::optional<std::string> KeyBytesFromText(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t character : text) {
        const auto byte = kt::Windows1252Byte(character);
        if (!byte) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

std::vector<std::uint8_t> NewInitialVector(std::size_t length) {
    std::vector<std::uint8_t> iv(length);
    kt::SystemRandomBytes(iv);
    return iv;
}

bool PaddingIsZero(std::span<const std::uint8_t> plainBlock, std::size_t plainBytes) {
    return std::all_of(plainBlock.begin() + static_cast<std::ptrdiff_t>(plainBytes),
                       plainBlock.end(), [](std::uint8_t byte) { return byte == 0; });
}

std::string ProposedEncryptName(const std::string& sourcePath) {
    return sourcePath + ".enc";
}

std::optional<std::string> ProposedDecryptName(const std::string& sourcePath) {
    const auto dot = sourcePath.rfind('.');
    if (dot == std::string::npos || dot == 0) {
        return std::nullopt;
    }
    return sourcePath.substr(0, dot);
}

std::optional<std::string> DefaultDecryptOutput(const std::string& sourcePath) {
#ifdef _WIN32
    constexpr const char* Separators = "/\\";
#else
    constexpr const char* Separators = "/";
#endif
    const auto slash = sourcePath.find_last_of(Separators);
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const auto proposed = ProposedDecryptName(sourcePath.substr(nameStart));
    if (!proposed) {
        return std::nullopt;
    }
    return sourcePath.substr(0, nameStart) + *proposed;
}

// The plain blocks are read in place from the mapping and encrypted straight into the output
// buffer; only the last, partial block is copied to be padded with zero bytes.
void EncryptFile(std::string_view key, CipherMode mode, const TFileMappingStream& source,
                 const std::string& outputPath, std::span<const std::uint8_t> initialVector) try {
    RequireOpenSourceAndKey(key, source);
    if (mode == CipherMode::CipherBlockChaining && !initialVector.empty() &&
        initialVector.size() != key.size()) {
        throw std::invalid_argument("the initial vector must be as long as the key");
    }
    const std::uint64_t plainLength = source.Size();
    if (plainLength > MaxPlainLength) {
        throw SourceTooLargeError(plainLength);
    }
    if (source.HoldsFile(outputPath)) {
        throw OutputCreateError("is the source");
    }
    RequireWholeSource(source);
    OutputFile output(outputPath);

    const std::size_t n = key.size();
    LastBlocks last(n);
    output.Write(EncHeaderBytes(mode, static_cast<std::uint32_t>(plainLength)));

    if (mode == CipherMode::ElectronicCodeBook) {
        ECBInit(key);
        const ModeRun run(ECBDone);
        ReadSourceOrThrow(source, [&] {
            EncryptBlocks(ECBEncryptBlocks, ECBEncryptBlock, source.Memory(), plainLength, n, last,
                          output);
        });
    } else {
        const std::vector<std::uint8_t> iv =
            initialVector.empty() ? NewInitialVector(n)
                                  : std::vector(initialVector.begin(), initialVector.end());
        output.Write(iv);
        CBCInit(key, iv);
        const ModeRun run(CBCDone);
        ReadSourceOrThrow(source, [&] {
            EncryptBlocks(CBCEncryptBlocks, CBCEncryptBlock, source.Memory(), plainLength, n, last,
                          output);
        });
    }
    output.Commit();
} catch (const kt::OutputFileError& error) {
    ThrowOutputError(error);
}

// The header is H = 8 bytes in code-book mode and 8 + n in chaining mode (any mode byte other than
// 0 is taken as chaining). The plain length is clamped to the A = size - H bytes that follow the
// header, so a truncated file yields no more than it holds; when A is 0 no field past the end of
// the file is read and the output is empty.
DecryptOutcome DecryptFile(std::string_view key, const TFileMappingStream& source,
                           const std::string& outputPath) try {
    RequireOpenSourceAndKey(key, source);
    if (source.HoldsFile(outputPath)) {
        throw OutputCreateError("is the source");
    }
    RequireWholeSource(source);
    OutputFile output(outputPath);

    const std::size_t n = key.size();
    LastBlocks last(n);
    std::vector<std::uint8_t> iv(n);
    const std::uint8_t* bytes = source.Memory();
    const std::uint64_t size = source.Size();
    bool chaining = false;
    std::uint64_t headerLength = FixedHeaderLength;
    std::uint64_t available = 0;
    std::uint64_t plainLength = 0;
    DecryptOutcome outcome;
    ReadSourceOrThrow(source, [&] {
        const EncHeader header = ReadEncHeader(
            {bytes, static_cast<std::size_t>(std::min<std::uint64_t>(size, FixedHeaderLength))});
        chaining = header.Chaining;
        headerLength = header.Length(n);
        available = size > headerLength ? size - headerLength : 0;
        outcome.Announced = header.PlainLength.value_or(0);
        const std::uint64_t cipherLength = (outcome.Announced + n - 1) / n * n;
        outcome.Whole = size >= headerLength && available >= cipherLength;
        plainLength = available == 0 ? 0 : std::min<std::uint64_t>(outcome.Announced, available);
        if (plainLength > 0 && chaining) {
            std::memcpy(iv.data(), bytes + InitialVectorOffset, n);
        }
    });

    if (plainLength > 0 && chaining) {
        CBCInit(key, iv);
        const ModeRun run(CBCDone);
        ReadSourceOrThrow(source, [&] {
            DecryptBlocks(CBCDecryptBlocks, CBCDecryptBlock, bytes + headerLength, available,
                          plainLength, n, last, output);
        });
    } else if (plainLength > 0) {
        ECBInit(key);
        const ModeRun run(ECBDone);
        ReadSourceOrThrow(source, [&] {
            DecryptBlocks(ECBDecryptBlocks, ECBDecryptBlock, bytes + headerLength, available,
                          plainLength, n, last, output);
        });
    }
    output.Commit();
    outcome.Restored = plainLength;
    const auto lastPlainBytes = static_cast<std::size_t>(plainLength % n);
    if (outcome.Whole && lastPlainBytes > 0) {
        outcome.PaddingBytes = n - lastPlainBytes;
        outcome.PaddingIsZero = PaddingIsZero(last.second, lastPlainBytes);
    }
    return outcome;
} catch (const kt::OutputFileError& error) {
    ThrowOutputError(error);
}

} // namespace kalvor
