#pragma once

// An output file written whole or not at all, through a large buffer; no Qt. Paths are UTF-8
// text (uSystemText.h).
//
// The bytes go to a new temporary file beside the target (one write call per full buffer);
// Commit moves it over the target only when everything is written. Until then the target is
// untouched, and a file that is never committed (an error, an exception) is removed again.
// On Linux the temporary file has no name until it is complete (O_TMPFILE), so that nothing is
// left behind even when the process is killed or the power fails; it is linked in as
// ".<target>.part-XXXXXX" only to be renamed over the target at once. Where the file system
// refuses a nameless file, and on other systems, the temporary file has that name from the start;
// RemovePartFilesOnSignals makes a program remove it when SIGINT, SIGTERM or SIGHUP ends it.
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

// Each program words its own messages, so the error tells whether anything was written at all,
// and why, in words a user can act on ("Permission denied", "No space left on device", "is a
// directory").
class OutputFileError : public std::runtime_error {
public:
    enum class Stage {
        Create, // the target cannot be created or replaced; nothing was written
        Write,  // a later write, close or rename failed; the target is as it was
    };
    OutputFileError(Stage stage, const std::string& path, const std::string& message,
                    std::string cause);
    Stage When;
    std::string Path; // the target as the caller named it
    std::string Cause;
};

struct OutputFileOptions {
    // The bytes reach the disk before the rename, so that a crash leaves the old file or the
    // whole new one. Costly for large outputs.
    bool SyncBeforeRename = false;
    // The file is readable and writable by its owner alone, whatever it replaces (a private key).
    // On Windows it is created with an access list that names its owner alone and inherits
    // nothing from the folder.
    bool OwnerOnly = false;
    // A named temporary file from the start, as where the file system refuses a nameless one.
    bool NamedTemporary = false;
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
    // Commit in two steps, for outputs that replace their targets together: Finish writes and
    // closes the complete file under its temporary name, Publish renames it over the target.
    void Finish();
    void Publish();
    // The file that is written: the target with its symbolic links followed.
    const std::filesystem::path& Destination() const { return Target; }

    // The size of the buffer, and so of each write but the last.
    static constexpr std::size_t BufferCapacity = std::size_t{1} << 20;

private:
    void Flush();
    [[noreturn]] void Fail(const char* doing, const std::string& cause);
    void CloseFile();
    void CreateNamed();
    void NameTemporary();
    void RemoveTemporary();

    std::string TargetName;
    OutputFileOptions Options;
    std::filesystem::path Target;
    std::filesystem::path Temporary;
    int Descriptor = -1;
    std::vector<std::uint8_t> Buffer;
    std::size_t Used = 0;
    unsigned FinalMode = 0; // the permission bits the output gets before it is renamed
    int PartSlot = -1;      // the temporary file's slot among those removed on a signal
};

// Publishes two finished outputs; when the second cannot be published, the first target gets its
// old file back (POSIX: it is kept under a second name until the end), so that a pair of files such
// as a key pair is replaced together or not at all.
void CommitTogether(OutputFile& first, OutputFile& second);

// Whether two paths name the same file: by identity (device and file number, so hard and symbolic
// links count) when both exist, else by their absolute, normalised form with symbolic links
// followed as the writer follows them.
bool IsSameFile(const std::string& first, const std::string& second);

// POSIX: installs handlers for SIGINT, SIGTERM and SIGHUP that remove the named temporary files of
// the outputs under way, then end the program by the same signal. Windows: does nothing; a named
// temporary file of a program ended by Ctrl+C stays there.
void RemovePartFilesOnSignals();

} // namespace kt
