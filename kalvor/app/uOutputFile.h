#pragma once

// An output file written whole or not at all, through a large buffer.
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
#include <string>
#include <vector>

namespace kalvor {

class OutputFile {
public:
    // Creates the temporary file; throws OutputCreateError when the target cannot be created or
    // replaced (no access, a bad name, a directory, a FIFO or device, a loop of links).
    explicit OutputFile(const std::string& targetPath);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Room for the next count bytes of the file, to be filled by the caller before the next call.
    // Throws FileIoError when a full buffer cannot be written.
    std::uint8_t* Reserve(std::size_t count);
    void Write(std::span<const std::uint8_t> bytes);
    // Writes what is buffered, closes the file and moves it over the target; FileIoError on
    // failure, with the temporary file removed and the target as it was.
    void Commit();

    // The size of the buffer, and so of each write but the last.
    static constexpr std::size_t BufferCapacity = std::size_t{1} << 20;

private:
    void Flush();
    [[noreturn]] void Fail(const char* doing, const std::string& cause);
    void CloseFile();

    std::string TargetName;
    std::filesystem::path Target;
    std::filesystem::path Temporary;
    int Descriptor = -1;
    std::vector<std::uint8_t> Buffer;
    std::size_t Used = 0;
    unsigned FinalMode = 0; // the permission bits the output gets before it is renamed
};

} // namespace kalvor
