#include "uOutputFile.h"

#include "uFileCommands.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace kalvor {

namespace {

#ifdef _WIN32
int OpenNew(const std::filesystem::path& path) {
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
}
long WriteSome(int descriptor, const std::uint8_t* bytes, std::size_t count) {
    const auto chunk = static_cast<unsigned>(std::min<std::size_t>(count, 1u << 30));
    return ::_write(descriptor, bytes, chunk);
}
int CloseDescriptor(int descriptor) {
    return ::_close(descriptor);
}
int ProcessId() {
    return ::_getpid();
}
#else
int OpenNew(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
long WriteSome(int descriptor, const std::uint8_t* bytes, std::size_t count) {
    return ::write(descriptor, bytes, count);
}
int CloseDescriptor(int descriptor) {
    return ::close(descriptor);
}
int ProcessId() {
    return static_cast<int>(::getpid());
}
#endif

// The file that is really replaced: a symbolic link is followed to the file it names.
std::filesystem::path ResolvedTarget(const std::string& targetPath) {
    const std::filesystem::path target(targetPath);
    std::error_code error;
    if (std::filesystem::is_symlink(target, error)) {
        const auto resolved = std::filesystem::canonical(target, error);
        if (!error) {
            return resolved;
        }
    }
    return target;
}

} // namespace

OutputFile::OutputFile(const std::string& targetPath)
    : TargetName(targetPath), Target(ResolvedTarget(targetPath)) {
    std::error_code error;
    const auto targetStatus = std::filesystem::status(Target, error);
    if (targetPath.empty() || std::filesystem::is_directory(targetStatus)) {
        throw OutputCreateError();
    }

    // A short name nobody else uses in the target's folder, so that it is renamed within one
    // file system and fits wherever the target's name fits; O_EXCL makes the choice safe
    // against a file of that name appearing meanwhile.
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100 && Descriptor < 0; ++attempt) {
        Temporary = Target;
        Temporary.replace_filename(".kalvor-" + std::to_string(ProcessId()) + "-" +
                                   std::to_string(++counter) + ".tmp");
        Descriptor = OpenNew(Temporary);
        if (Descriptor < 0 && errno != EEXIST) {
            break;
        }
    }
    if (Descriptor < 0) {
        throw OutputCreateError();
    }
    if (std::filesystem::is_regular_file(targetStatus)) {
        std::filesystem::permissions(Temporary, targetStatus.permissions(), error);
    }
    Buffer.resize(BufferCapacity);
}

OutputFile::~OutputFile() {
    if (!Temporary.empty()) {
        CloseFile();
        std::error_code ignored;
        std::filesystem::remove(Temporary, ignored);
    }
}

std::uint8_t* OutputFile::Reserve(std::size_t count) {
    if (Buffer.size() - Used < count) {
        Flush();
        if (Buffer.size() < count) {
            Buffer.resize(count);
        }
    }
    std::uint8_t* room = Buffer.data() + Used;
    Used += count;
    return room;
}

void OutputFile::Write(std::span<const std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), Reserve(bytes.size()));
}

void OutputFile::Flush() {
    std::size_t written = 0;
    while (written < Used) {
        const long result = WriteSome(Descriptor, Buffer.data() + written, Used - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("Cannot write", std::generic_category().message(errno));
        }
        written += static_cast<std::size_t>(result);
    }
    Used = 0;
}

void OutputFile::Commit() {
    Flush();
    const int descriptor = Descriptor;
    Descriptor = -1;
    if (CloseDescriptor(descriptor) != 0) {
        Fail("Cannot write", std::generic_category().message(errno));
    }
    std::error_code error;
    std::filesystem::rename(Temporary, Target, error);
    if (error) {
        Fail("Cannot replace", error.message());
    }
    Temporary.clear();
}

void OutputFile::CloseFile() {
    if (Descriptor >= 0) {
        CloseDescriptor(Descriptor);
        Descriptor = -1;
    }
}

void OutputFile::Fail(const char* doing, const std::string& cause) {
    throw FileIoError(std::string(doing) + " \"" + TargetName + "\": " + cause);
}

} // namespace kalvor
