#include "uDocumentFiles.h"

#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <fstream>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tavlo {
namespace {

[[noreturn]] void ThrowCannotOpen(const std::string& path) {
    throw std::runtime_error("Cannot open file " + path);
}

[[noreturn]] void ThrowCannotCreate(const std::string& path) {
    throw std::runtime_error("Cannot create file " + path);
}

// The file a write replaces: a symbolic link is followed, so that the link stays and its target
// gets the new bytes.
std::filesystem::path WriteTarget(const std::string& path) {
    std::error_code error;
    const std::filesystem::path target(path);
    if (std::filesystem::is_symlink(target, error)) {
        const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
        if (!error) {
            return resolved;
        }
    }
    return target;
}

#ifdef _WIN32
// Asked the way a plain open for writing would ask (the read-only attribute, the access list,
// another program's share mode), without changing a byte.
bool MayWriteExisting(const std::filesystem::path& target) {
    const HANDLE file = ::CreateFileW(target.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(file);
    return true;
}
#else
// Asked the way a plain open for writing would ask, without truncating or creating the file;
// O_NONBLOCK so that nothing can make the probe wait.
bool MayWriteExisting(const std::filesystem::path& target) {
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    struct stat status {};
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    ::close(descriptor);
    return regular;
}
#endif

// The rename that replaces the target would replace whatever has its name: a FIFO, a device
// node, a file this user may not write. So an existing target must be a regular file the user may
// write, or nothing is written at all.
void CheckReplaceable(const std::filesystem::path& target, const std::string& path) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(target, error).type();
    if (type == std::filesystem::file_type::not_found) {
        return;
    }
    if (type != std::filesystem::file_type::regular || !MayWriteExisting(target)) {
        ThrowCannotCreate(path);
    }
}

// A hidden name beside the target, so that the rename stays within one file system.
std::filesystem::path TemporaryPathBeside(const std::filesystem::path& target,
                                          std::mt19937_64& random) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix = ".";
    for (int i = 0; i < 8; ++i) {
        suffix += letters[random() % (sizeof letters - 1)];
    }
    std::filesystem::path name = ".";
    name += target.filename();
    name += suffix + ".tmp";
    return target.parent_path() / name;
}

// Reads the whole file, or stops early once `enough` holds for what has been read; a file of more
// than `maxBytes` raises `tooLarge`.
using EnoughBytes = bool (*)(std::string_view);

struct ReadLimit {
    EnoughBytes enough;
    std::uintmax_t maxBytes;
    std::string_view tooLarge;
};

void CheckSize(std::uintmax_t size, const ReadLimit& limit) {
    if (size > limit.maxBytes) {
        throw std::runtime_error(std::string(limit.tooLarge));
    }
}

#ifdef _WIN32

std::string ReadBytes(const std::string& path, const ReadLimit& limit) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    std::error_code error;
    if (!in || !std::filesystem::is_regular_file(path, error)) {
        ThrowCannotOpen(path);
    }
    std::string bytes;
    char chunk[65536];
    while (!limit.enough(bytes) && in.read(chunk, sizeof chunk).gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        CheckSize(bytes.size(), limit);
    }
    if (in.bad()) {
        ThrowCannotOpen(path);
    }
    return bytes;
}

// The private key lands in the user's own folders, whose access lists already keep other users
// out; the temporary file beside the target keeps a failed write from destroying the old file.
void WriteWhole(const std::string& path, std::string_view bytes, bool /*ownerOnly*/) {
    const std::filesystem::path target = WriteTarget(path);
    CheckReplaceable(target, path);
    std::mt19937_64 random(std::random_device{}());
    const std::filesystem::path temporary = TemporaryPathBeside(target, random);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            ThrowCannotCreate(path);
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        ThrowCannotCreate(path);
    }
}

#else

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return descriptor_; }
    bool IsOpen() const { return descriptor_ >= 0; }
    // False when the kernel reports an error on closing (a write that failed late).
    bool Close() {
        if (descriptor_ < 0) {
            return true;
        }
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result == 0;
    }

private:
    int descriptor_;
};

// O_NONBLOCK keeps the open of a pipe without a writer from waiting for one; a device or a pipe
// is refused, since its bytes may never end.
std::string ReadBytes(const std::string& path, const ReadLimit& limit) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        ThrowCannotOpen(path);
    }
    CheckSize(static_cast<std::uintmax_t>(status.st_size), limit);
    std::string bytes;
    char chunk[65536];
    while (!limit.enough(bytes)) {
        const ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            ThrowCannotOpen(path);
        }
        if (count == 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(count));
        // The file may grow while it is read.
        CheckSize(bytes.size(), limit);
    }
    return bytes;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// The bytes go to a new file beside the target, which replaces the target by a rename only once
// they are all on disk. A private key file is created owner-only, so it is never readable by
// others, not even while it is written; other files get the permissions of the file they replace
// (never its set-user or set-group bits), or the usual ones under the process's umask.
void WriteWhole(const std::string& path, std::string_view bytes, bool ownerOnly) {
    const std::filesystem::path target = WriteTarget(path);
    CheckReplaceable(target, path);
    std::mt19937_64 random(std::random_device{}());
    const mode_t createMode = ownerOnly ? S_IRUSR | S_IWUSR : 0666;

    std::filesystem::path temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporary = TemporaryPathBeside(target, random);
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (descriptor < 0 && errno != EEXIST) {
            break;
        }
    }
    FileDescriptor file(descriptor);
    if (!file.IsOpen()) {
        ThrowCannotCreate(path);
    }

    struct stat existing {};
    bool written = true;
    if (!ownerOnly && ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        written = ::fchmod(file.Get(), existing.st_mode & 0777) == 0;
    }
    written = written && WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
    written = file.Close() && written;
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        ThrowCannotCreate(path);
    }
}

#endif

bool WholeFile(std::string_view) {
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

} // namespace

std::string NormalizeDocument(std::string_view fileBytes) {
    fileBytes = fileBytes.substr(0, fileBytes.find('\0'));
    std::string text;
    text.reserve(fileBytes.size() + fileBytes.size() / 32);
    for (std::size_t i = 0; i < fileBytes.size(); ++i) {
        const char c = fileBytes[i];
        if (c == '\r') {
            if (i + 1 < fileBytes.size() && fileBytes[i + 1] == '\n') {
                ++i;
            }
            text += "\r\n";
        } else if (c == '\n') {
            text += "\r\n";
        } else {
            text += c;
        }
    }
    return text;
}

std::string ReadFileBytes(const std::string& path) {
    return ReadBytes(path, {WholeFile, MaxDocumentBytes, MsgDocumentTooLarge});
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    WriteWhole(path, bytes, false);
}

KeyFile ReadKeyFile(const std::string& path) {
    const std::string bytes = ReadBytes(path, {TwoLines, MaxKeyFileBytes, MsgKeyFileTooLarge});
    std::size_t position = 0;
    KeyFile key;
    key.modulus = NextLine(bytes, position);
    key.exponent = NextLine(bytes, position);
    return key;
}

void WriteKeyFile(const std::string& path, const KeyFile& key, bool ownerOnly) {
    WriteWhole(path, key.modulus + "\r\n" + key.exponent + "\r\n", ownerOnly);
}

} // namespace tavlo
