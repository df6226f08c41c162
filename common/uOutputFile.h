#pragma once

// An output file written whole or not at all, through a large buffer; no Qt.
//
// The bytes go to a new temporary file beside the target (one write call per full buffer);
// Commit moves it over the target only when everything is written. Until then the target is
// untouched, and a file that is never committed (an error, an exception) is removed again.
// A symbolic link as target is followed, also a dangling one, so the file it names is the one
// written. Only a regular file that this user may write is replaced, and its permission bits pass
// on to its replacement; a new file gets 0666 less the umask. The temporary file is readable by
// this user alone until it gets that mode, just before the rename.

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kt {

// Each program words its own messages, so the error tells whether anything was written at all.
class OutputFileError : public std::runtime_error {
public:
    enum class Stage {
        Create, // the target cannot be created or replaced; nothing was written
        Write,  // a later write, close or rename failed; the target is as it was
    };
    OutputFileError(Stage stage, const std::string& message);
    Stage When;
};

struct OutputFileOptions {
    // The bytes reach the disk before the rename, so that a crash leaves the old file or the
    // whole new one. Costly for large outputs.
    bool SyncBeforeRename = false;
    // The file is readable and writable by its owner alone, whatever it replaces (a private key).
    // On Windows the user's own folders already keep other users out.
    bool OwnerOnly = false;
};

class OutputFile {
public:
    // Creates the temporary file; OutputFileError of Stage::Create when the target cannot be
    // created or replaced (no access, a bad name, a directory, a FIFO or device, a loop of links).
    explicit OutputFile(const std::string& targetPath, OutputFileOptions options = {});
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Room for the next count bytes of the file, to be filled by the caller before the next call.
    // OutputFileError of Stage::Write when a full buffer cannot be written.
    std::uint8_t* Reserve(std::size_t count);
    void Write(std::span<const std::uint8_t> bytes);
    // Writes what is buffered, closes the file and moves it over the target; OutputFileError of
    // Stage::Write on failure, with the temporary file removed and the target as it was.
    void Commit();

    // The size of the buffer, and so of each write but the last.
    static constexpr std::size_t BufferCapacity = std::size_t{1} << 20;

private:
    void Flush();
    [[noreturn]] void Fail(const char* doing, const std::string& cause);
    void CloseFile();

    std::string TargetName;
    OutputFileOptions Options;
    std::filesystem::path Target;
    std::filesystem::path Temporary;
    int Descriptor = -1;
    std::vector<std::uint8_t> Buffer;
    std::size_t Used = 0;
    unsigned FinalMode = 0; // the permission bits the output gets before it is renamed
};

} // namespace kt
