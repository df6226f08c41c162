#pragma once

// Files read for their bytes, bounded; no Qt. Paths are UTF-8 text (uSystemText.h).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace kt {

// No key file of either program is larger: no key is longer than a line of text, and a device
// such as /dev/zero or a pipe might never end.
inline constexpr std::uintmax_t MaxKeyFileBytes = std::uintmax_t{1} << 20;

// A file opened for reading, closed by its destructor. Only a regular file opens: a device or a
// pipe is refused, since its bytes may never end.
class InputFile {
public:
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const { return open_; }
    // Why the file did not open: the system's error, or "not supported" for a file that opened
    // but is no regular file.
    std::error_code OpenError() const { return openError_; }
    // The size the file has now; it may still grow while it is read.
    std::uintmax_t Size() const { return size_; }
    // Up to count bytes into buffer: how many, 0 at the end, -1 on an error.
    long Read(char* buffer, std::size_t count);
    // Back to the first byte; false on an error.
    bool Rewind();
    // The size and the time of the last change as they are now, to tell whether the file changed
    // between two readings.
    struct Stamp {
        std::uintmax_t size = 0;
        std::int64_t changed = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp Now() const;

private:
    bool open_ = false;
    std::error_code openError_;
    std::uintmax_t size_ = 0;
#ifdef _WIN32
    void* handle_; // a HANDLE, INVALID_HANDLE_VALUE when the file did not open
#else
    int descriptor_ = -1;
#endif
};

// Why ReadBounded read nothing: the file did not open or could not be read (Cause says why), or
// it holds more than the limit allows.
class InputFileError : public std::runtime_error {
public:
    enum class Kind { CannotRead, TooLarge };
    InputFileError(Kind kind, std::error_code cause);
    Kind What;
    std::error_code Cause;
};

// Reads the whole file, or stops early once `enough` holds for what has been read; a file of more
// than `maxBytes` raises InputFileError::Kind::TooLarge.
using EnoughBytes = bool (*)(std::string_view);

struct ReadLimit {
    EnoughBytes enough;
    std::uintmax_t maxBytes;
    // Room reserved for this many times the file's size, so that the text grows in place: by
    // reading (no copy as the string grows) and, for a document, by its line breaks becoming CR LF.
    // Room never written to costs address space only.
    std::uintmax_t room = 1;
};

// The size is checked before anything is read, and again as the bytes come, since the file may
// grow meanwhile.
std::string ReadBounded(const std::string& path, const ReadLimit& limit);

} // namespace kt
