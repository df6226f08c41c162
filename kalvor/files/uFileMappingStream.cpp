#include "uFileMappingStream.h"

#include "uSourceGuard.h"

#include <algorithm>
#include <cstring>
#include <limits>

#ifdef _WIN32
#include "uSystemText.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kalvor {

std::uint64_t TMemoryStream::Seek(std::int64_t offset, Origin origin) {
    std::int64_t base = 0;
    switch (origin) {
    case Origin::Beginning:
        base = 0;
        break;
    case Origin::Current:
        base = static_cast<std::int64_t>(position_);
        break;
    case Origin::End:
        base = static_cast<std::int64_t>(size_);
        break;
    }
    // Clamp before adding so that no offset, however large, can overflow.
    const auto size = static_cast<std::int64_t>(size_);
    if (offset < -base) {
        position_ = 0;
    } else if (offset > size - base) {
        position_ = size_;
    } else {
        position_ = static_cast<std::uint64_t>(base + offset);
    }
    return position_;
}

std::size_t TMemoryStream::Read(std::uint8_t* buffer, std::size_t count) {
    const std::uint64_t available = size_ - std::min(position_, size_);
    const auto copied = static_cast<std::size_t>(std::min<std::uint64_t>(count, available));
    if (copied > 0) {
        std::memcpy(buffer, memory_ + position_, copied);
        position_ += copied;
    }
    return copied;
}

std::span<const std::uint8_t> TMemoryStream::BytesAt(std::uint64_t offset,
                                                     std::size_t count) const {
    if (memory_ == nullptr || offset >= size_)
        return {};
    return {memory_ + offset,
            static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset))};
}

std::size_t TMemoryStream::CopyAt(std::uint64_t offset, std::uint8_t* buffer,
                                  std::size_t count) const {
    const auto bytes = BytesAt(offset, count);
    if (!bytes.empty())
        std::memcpy(buffer, bytes.data(), bytes.size());
    return bytes.size();
}

std::size_t TFileMappingStream::CopyAt(std::uint64_t offset, std::uint8_t* buffer,
                                       std::size_t count) const {
    const auto bytes = BytesAt(offset, count);
    if (bytes.empty())
        return 0;
    const std::uint8_t* from = bytes.data();
    const std::size_t size = bytes.size();
    return ReadSourceGuarded(*this, [from, buffer, size] { std::memcpy(buffer, from, size); })
               ? size
               : 0;
}

void TMemoryStream::SetPointer(const std::uint8_t* memory, std::uint64_t size) {
    memory_ = memory;
    size_ = size;
}

#ifdef _WIN32

namespace {
const HANDLE NoFile = INVALID_HANDLE_VALUE;

bool IdentityOf(HANDLE file, std::uint64_t& device, std::uint64_t& number) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file, &info)) {
        return false;
    }
    device = info.dwVolumeSerialNumber;
    number = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
}
} // namespace

TFileMappingStream::TFileMappingStream() : FileHandle(NoFile) {}

bool TFileMappingStream::Open(const std::string& fileName) {
    Close();
    FileHandle = CreateFileW(kt::NativePath(fileName).c_str(), GENERIC_READ, FILE_SHARE_READ,
                             nullptr, OPEN_EXISTING, FILE_FLAG_RANDOM_ACCESS, nullptr);
    if (FileHandle == NoFile) {
        return false;
    }
    MappingHandle = CreateFileMappingW(FileHandle, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (MappingHandle == nullptr) {
        Close();
        return false;
    }
    View = static_cast<const std::uint8_t*>(MapViewOfFile(MappingHandle, FILE_MAP_READ, 0, 0, 0));
    LARGE_INTEGER size;
    if (View == nullptr || !GetFileSizeEx(FileHandle, &size) ||
        !IdentityOf(FileHandle, FileDevice, FileNumber)) {
        Close();
        return false;
    }
    ViewSize = static_cast<std::uint64_t>(size.QuadPart);
    SetPointer(View, ViewSize);
    FileName = fileName;
    return true;
}

void TFileMappingStream::Close() {
    SetPointer(nullptr, 0);
    if (View != nullptr) {
        UnmapViewOfFile(View);
        View = nullptr;
        ViewSize = 0;
    }
    if (MappingHandle != nullptr) {
        CloseHandle(MappingHandle);
        MappingHandle = nullptr;
    }
    if (FileHandle != NoFile) {
        CloseHandle(FileHandle);
        FileHandle = NoFile;
    }
}

std::uint64_t TFileMappingStream::ReadableSize() const {
    return Size();
}

bool TFileMappingStream::HoldsFile(const std::string& path) const {
    if (!IsOpen()) {
        return false;
    }
    HANDLE other = CreateFileW(kt::NativePath(path).c_str(), 0,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (other == NoFile) {
        return false;
    }
    std::uint64_t device = 0;
    std::uint64_t number = 0;
    const bool known = IdentityOf(other, device, number);
    CloseHandle(other);
    return known && device == FileDevice && number == FileNumber;
}

#else

namespace {
constexpr int NoFile = -1;
}

TFileMappingStream::TFileMappingStream() : FileHandle(NoFile) {}

// The file is opened read-only and mapped whole and shared, so the view follows the page cache
// and nothing is copied. The random-access hint turns off read-ahead, as the viewers jump around.
// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; fstat then refuses anything but a
// regular file, and a mapping never reads through the descriptor's blocking mode.
bool TFileMappingStream::Open(const std::string& fileName) {
    Close();
    FileHandle = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (FileHandle == NoFile) {
        return false;
    }
    struct stat status {};
    if (::fstat(FileHandle, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0 ||
        static_cast<std::uint64_t>(status.st_size) > std::numeric_limits<std::size_t>::max()) {
        Close();
        return false;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    void* view = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, FileHandle, 0);
    if (view == MAP_FAILED) {
        Close();
        return false;
    }
    ::posix_madvise(view, size, POSIX_MADV_RANDOM);
    View = static_cast<const std::uint8_t*>(view);
    ViewSize = size;
    FileDevice = static_cast<std::uint64_t>(status.st_dev);
    FileNumber = static_cast<std::uint64_t>(status.st_ino);
    SetPointer(View, ViewSize);
    FileName = fileName;
    return true;
}

void TFileMappingStream::Close() {
    SetPointer(nullptr, 0);
    if (View != nullptr) {
        ::munmap(const_cast<std::uint8_t*>(View), static_cast<std::size_t>(ViewSize));
        View = nullptr;
        ViewSize = 0;
    }
    if (FileHandle != NoFile) {
        ::close(FileHandle);
        FileHandle = NoFile;
    }
}

std::uint64_t TFileMappingStream::ReadableSize() const {
    struct stat status {};
    if (!IsOpen() || ::fstat(FileHandle, &status) != 0) {
        return 0;
    }
    return std::min(ViewSize, static_cast<std::uint64_t>(status.st_size));
}

bool TFileMappingStream::HoldsFile(const std::string& path) const {
    struct stat status {};
    return IsOpen() && ::stat(path.c_str(), &status) == 0 &&
           static_cast<std::uint64_t>(status.st_dev) == FileDevice &&
           static_cast<std::uint64_t>(status.st_ino) == FileNumber;
}

#endif

TFileMappingStream::~TFileMappingStream() {
    Close();
}

} // namespace kalvor
