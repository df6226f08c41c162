#include "uOutputFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kt {

namespace {

#ifdef _WIN32
// The temporary file is for this process alone until it is renamed.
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
int Sync(int descriptor) {
    return ::_commit(descriptor);
}
// Whether this user may write the existing file, asked the way a plain open for writing would ask
// (its attributes, its access list, another program's share mode), without changing a byte.
bool MayWriteExisting(const std::filesystem::path& path) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(file);
    return true;
}
// Windows keeps no permission bits but read-only, which a writable target does not have.
unsigned ModeForNewFile() {
    return 0;
}
unsigned OwnerOnlyMode() {
    return 0;
}
int SetMode(int, unsigned) {
    return 0;
}
#else
// Only this user may read the temporary file until it is complete and gets its final mode.
int OpenNew(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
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
int Sync(int descriptor) {
    return ::fsync(descriptor);
}
// Whether this user may write the existing file, asked the way a plain open for writing would ask,
// without truncating or creating it; O_NONBLOCK so that nothing can make the probe wait.
bool MayWriteExisting(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    struct stat status {};
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    ::close(descriptor);
    return regular;
}
// The mode a plain open would give a new file: 0666 less the umask. The umask can only be read by
// setting it, so it is set back at once; the program's file work runs on one thread.
unsigned ModeForNewFile() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~static_cast<unsigned>(mask);
}
unsigned OwnerOnlyMode() {
    return S_IRUSR | S_IWUSR;
}
int SetMode(int descriptor, unsigned mode) {
    return ::fchmod(descriptor, static_cast<mode_t>(mode));
}
#endif

OutputFileError CreateError(const std::string& targetPath) {
    return {OutputFileError::Stage::Create, "Cannot create \"" + targetPath + "\""};
}

// The file that is really written: symbolic links are followed, also a dangling one, so the output
// lands where a plain open for writing would put it. A loop of links cannot be written.
std::filesystem::path ResolvedTarget(const std::string& targetPath) {
    std::filesystem::path target(targetPath);
    constexpr int MaxLinks = 40;
    for (int hop = 0; hop < MaxLinks; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) {
            return target;
        }
        const auto named = std::filesystem::read_symlink(target, error);
        if (error) {
            throw CreateError(targetPath);
        }
        target = named.is_absolute() ? named : target.parent_path() / named;
    }
    throw CreateError(targetPath);
}

} // namespace

OutputFileError::OutputFileError(Stage stage, const std::string& message)
    : std::runtime_error(message), When(stage) {}

OutputFile::OutputFile(const std::string& targetPath, OutputFileOptions options)
    : TargetName(targetPath), Options(options) {
    // The buffer first: when it cannot be had, no temporary file is left behind.
    Buffer.resize(BufferCapacity);
    if (targetPath.empty()) {
        throw CreateError(targetPath);
    }
    Target = ResolvedTarget(targetPath);

    // An existing target is replaced only when it is a regular file this user may write: the
    // rename would otherwise replace a file the user may not change, a FIFO or a device.
    std::error_code error;
    const auto targetStatus = std::filesystem::status(Target, error);
    const bool isNew = targetStatus.type() == std::filesystem::file_type::not_found;
    if (!isNew && !(std::filesystem::is_regular_file(targetStatus) && MayWriteExisting(Target))) {
        throw CreateError(targetPath);
    }
    if (Options.OwnerOnly) {
        FinalMode = OwnerOnlyMode();
    } else if (isNew) {
        FinalMode = ModeForNewFile();
    } else {
        // The permission bits carry over; set-user-ID and the like do not, as the bytes are new.
        FinalMode = static_cast<unsigned>(targetStatus.permissions() & std::filesystem::perms::all);
    }

    // A short name nobody else uses in the target's folder, so that it is renamed within one
    // file system and fits wherever the target's name fits; O_EXCL makes the choice safe
    // against a file of that name appearing meanwhile.
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100 && Descriptor < 0; ++attempt) {
        Temporary = Target;
        Temporary.replace_filename(".output-" + std::to_string(ProcessId()) + "-" +
                                   std::to_string(++counter) + ".tmp");
        Descriptor = OpenNew(Temporary);
        if (Descriptor < 0 && errno != EEXIST) {
            break;
        }
    }
    if (Descriptor < 0) {
        Temporary.clear();
        throw CreateError(targetPath);
    }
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

// Fills the buffer piece by piece, so that a large span neither grows it nor is copied whole.
void OutputFile::Write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        if (Used == Buffer.size()) {
            Flush();
        }
        const std::size_t count = std::min(bytes.size(), Buffer.size() - Used);
        std::copy_n(bytes.data(), count, Buffer.data() + Used);
        Used += count;
        bytes = bytes.subspan(count);
    }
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
    if (SetMode(Descriptor, FinalMode) != 0) {
        Fail("Cannot set the permissions of", std::generic_category().message(errno));
    }
    if (Options.SyncBeforeRename && Sync(Descriptor) != 0) {
        Fail("Cannot write", std::generic_category().message(errno));
    }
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
    throw OutputFileError(OutputFileError::Stage::Write,
                          std::string(doing) + " \"" + TargetName + "\": " + cause);
}

} // namespace kt
