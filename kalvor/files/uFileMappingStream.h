#pragma once

// A whole file mapped read-only into memory and read as a stream, never copied.
//
// Invariant: while open, Memory() is the mapped view and Size() the file's size; while closed,
// Memory() is null and Size() is 0. The reading position belongs to TMemoryStream: Open and Close
// leave it where it was. Sizes are 64-bit, so a file of 4 GiB or more opens with its true size.

#include <cstdint>
#include <span>
#include <string>

namespace kalvor {

#ifdef _WIN32
using FileHandleType = void*;
#else
using FileHandleType = int;
#endif

// A read-only stream over memory it does not own: memory, size, position, read and seek.
class TMemoryStream {
public:
    enum class Origin { Beginning, Current, End };

    virtual ~TMemoryStream() = default;

    const std::uint8_t* Memory() const { return memory_; }
    std::uint64_t Size() const { return size_; }
    std::span<const std::uint8_t> Bytes() const {
        return {memory_, static_cast<std::size_t>(size_)};
    }
    std::uint64_t Position() const { return position_; }
    // Moves the position, clamped to 0..Size(); returns the new position.
    std::uint64_t Seek(std::int64_t offset, Origin origin);
    // Copies up to count bytes from the position into buffer; returns how many were copied.
    std::size_t Read(std::uint8_t* buffer, std::size_t count);
    // How many bytes from the start can be read now: Size(), unless the memory is a file that
    // another program has cut short since, whose bytes past its new end no longer exist.
    virtual std::uint64_t ReadableSize() const { return size_; }
    // Copies up to count bytes from offset into buffer without moving the position; returns how
    // many it copied: 0 at or past the end, and 0 when the memory could not be read after all (a
    // mapped file that another program cut short since ReadableSize() was asked).
    virtual std::size_t CopyAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t count) const;
    // At most count bytes from offset, in place; none at or past the end. Valid until the stream
    // closes or reopens.
    std::span<const std::uint8_t> BytesAt(std::uint64_t offset, std::size_t count) const;

protected:
    void SetPointer(const std::uint8_t* memory, std::uint64_t size);

private:
    const std::uint8_t* memory_ = nullptr;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
};

class TFileMappingStream : public TMemoryStream {
public:
    TFileMappingStream();
    ~TFileMappingStream();
    TFileMappingStream(const TFileMappingStream&) = delete;
    TFileMappingStream& operator=(const TFileMappingStream&) = delete;

    // Closes whatever is open, then maps fileName (UTF-8, see uSystemText.h) whole; false (and
    // closed) when it cannot: missing, unreadable, empty, or too large for the address space.
    bool Open(const std::string& fileName);
    // Releases the view, the mapping and the file; does nothing when already closed.
    void Close();
    // Size() while the file still holds that many bytes, else its current size: reading the view
    // past the file's end would raise SIGBUS. One fstat; Windows' share mode lets nobody shorten
    // the file while it is open, so there it is Size().
    std::uint64_t ReadableSize() const override;
    // Copies under the guard of uSourceGuard.h, so that a file cut short reads as 0 bytes.
    std::size_t CopyAt(std::uint64_t offset, std::uint8_t* buffer,
                       std::size_t count) const override;
    bool IsOpen() const { return View != nullptr; }
    // True when path names the open file itself, through any path, hard link or symbolic link
    // (the same device and file number); false when closed or when path names nothing.
    bool HoldsFile(const std::string& path) const;

    std::string FileName;

private:
    const std::uint8_t* View = nullptr;
    std::uint64_t ViewSize = 0;
    FileHandleType FileHandle;
#ifdef _WIN32
    void* MappingHandle = nullptr; // the file mapping object behind View
#endif
    // The open file's identity: device (volume) and file number, fixed when it was opened.
    std::uint64_t FileDevice = 0;
    std::uint64_t FileNumber = 0;
};

} // namespace kalvor
