#include "uInputFile.h"

#include "uSystemText.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kt {

#ifdef _WIN32

InputFile::InputFile(const std::string& path) {
    handle_ = ::CreateFileW(kt::NativePath(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    LARGE_INTEGER size{};
    open_ = handle_ != INVALID_HANDLE_VALUE && ::GetFileType(handle_) == FILE_TYPE_DISK &&
            ::GetFileSizeEx(handle_, &size);
    if (handle_ == INVALID_HANDLE_VALUE) {
        openError_ = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
    } else if (!open_) {
        openError_ = std::make_error_code(std::errc::not_supported);
    }
    size_ = static_cast<std::uintmax_t>(size.QuadPart);
}

InputFile::~InputFile() {
    if (handle_ != INVALID_HANDLE_VALUE) {
        ::CloseHandle(handle_);
    }
}

long InputFile::Read(char* buffer, std::size_t count) {
    DWORD got = 0;
    if (!::ReadFile(handle_, buffer, static_cast<DWORD>(count), &got, nullptr)) {
        return -1;
    }
    return static_cast<long>(got);
}

bool InputFile::Rewind() {
    return ::SetFilePointerEx(handle_, LARGE_INTEGER{}, nullptr, FILE_BEGIN);
}

InputFile::Stamp InputFile::Now() const {
    LARGE_INTEGER size{};
    FILETIME written{};
    ::GetFileSizeEx(handle_, &size);
    ::GetFileTime(handle_, nullptr, nullptr, &written);
    return {static_cast<std::uintmax_t>(size.QuadPart),
            static_cast<std::int64_t>((std::uint64_t{written.dwHighDateTime} << 32) |
                                      written.dwLowDateTime)};
}

#else

// O_NONBLOCK keeps the open of a pipe without a writer from waiting for one.
InputFile::InputFile(const std::string& path)
    : descriptor_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    struct stat status {};
    open_ = descriptor_ >= 0 && ::fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
    if (descriptor_ < 0) {
        openError_ = std::error_code(errno, std::generic_category());
    } else if (!open_) {
        openError_ = std::make_error_code(std::errc::not_supported);
    }
    size_ = open_ ? static_cast<std::uintmax_t>(status.st_size) : 0;
}

InputFile::~InputFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

long InputFile::Read(char* buffer, std::size_t count) {
    for (;;) {
        const ssize_t got = ::read(descriptor_, buffer, count);
        if (got >= 0 || errno != EINTR) {
            return static_cast<long>(got);
        }
    }
}

bool InputFile::Rewind() {
    return ::lseek(descriptor_, 0, SEEK_SET) == 0;
}

InputFile::Stamp InputFile::Now() const {
    struct stat status {};
    ::fstat(descriptor_, &status);
    return {static_cast<std::uintmax_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

#endif

InputFileError::InputFileError(Kind kind, std::error_code cause)
    : std::runtime_error(kind == Kind::TooLarge ? "the file is larger than allowed"
                                                : "cannot read the file: " + cause.message()),
      What(kind), Cause(cause) {}

namespace {

void CheckSize(std::uintmax_t size, const ReadLimit& limit) {
    if (size > limit.maxBytes) {
        throw InputFileError(InputFileError::Kind::TooLarge, {});
    }
}

std::error_code LastReadError() {
#ifdef _WIN32
    return {static_cast<int>(::GetLastError()), std::system_category()};
#else
    return {errno, std::generic_category()};
#endif
}

} // namespace

std::string ReadBounded(const std::string& path, const ReadLimit& limit) {
    InputFile file(path);
    if (!file.IsOpen()) {
        throw InputFileError(InputFileError::Kind::CannotRead, file.OpenError());
    }
    CheckSize(file.Size(), limit);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(file.Size() * limit.room));
    char chunk[65536];
    while (!limit.enough(bytes)) {
        const long count = file.Read(chunk, sizeof chunk);
        if (count < 0) {
            throw InputFileError(InputFileError::Kind::CannotRead, LastReadError());
        }
        if (count == 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(count));
        CheckSize(bytes.size(), limit);
    }
    return bytes;
}

} // namespace kt
