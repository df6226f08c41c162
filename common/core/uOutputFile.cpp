#include "uOutputFile.h"

#include "uSystemText.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace kt {

namespace {

#ifdef _WIN32
// The security of a file that its owner alone may use: one entry that grants this process's user
// all access, protected, so that the folder's inheritable entries are not added.
class OwnerOnlySecurity {
public:
    OwnerOnlySecurity() {
        HANDLE token = nullptr;
        if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
            return;
        }
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        user_.resize(size);
        const bool known = ::GetTokenInformation(token, TokenUser, user_.data(), size, &size);
        ::CloseHandle(token);
        if (!known) {
            return;
        }
        const PSID owner = reinterpret_cast<const TOKEN_USER*>(user_.data())->User.Sid;
        const DWORD aclSize = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + ::GetLengthSid(owner);
        acl_.resize(aclSize);
        const auto acl = reinterpret_cast<PACL>(acl_.data());
        ready_ = ::InitializeAcl(acl, aclSize, ACL_REVISION) &&
                 ::AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, owner) &&
                 ::InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) &&
                 ::SetSecurityDescriptorDacl(&descriptor_, TRUE, acl, FALSE) &&
                 ::SetSecurityDescriptorControl(&descriptor_, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
        attributes_ = {sizeof attributes_, &descriptor_, FALSE};
    }
    // Null when the user or the list cannot be had: then no file is created at all.
    SECURITY_ATTRIBUTES* Attributes() { return ready_ ? &attributes_ : nullptr; }

private:
    std::vector<BYTE> user_;
    std::vector<BYTE> acl_;
    SECURITY_DESCRIPTOR descriptor_{};
    SECURITY_ATTRIBUTES attributes_{};
    bool ready_ = false;
};

// The errno value of the Win32 errors that creating a file gives.
int ErrnoOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EACCES;
    case ERROR_DISK_FULL:
        return ENOSPC;
    default:
        return EIO;
    }
}

// The temporary file is for this process alone until it is renamed: not shared, not inherited. An
// owner-only file gets its access list now, as it is created, so that there is no moment in which
// the folder's entries apply to it.
int OpenNew(const std::filesystem::path& path, bool ownerOnly) {
    OwnerOnlySecurity ownerOnlySecurity;
    SECURITY_ATTRIBUTES* security = nullptr;
    if (ownerOnly && (security = ownerOnlySecurity.Attributes()) == nullptr) {
        errno = EACCES;
        return -1;
    }
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, security, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        errno = ErrnoOf(::GetLastError());
        return -1;
    }
    const int descriptor =
        ::_open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_WRONLY | _O_BINARY);
    if (descriptor < 0) {
        ::CloseHandle(file);
        ::DeleteFileW(path.c_str());
        errno = EIO;
    }
    return descriptor;
}
long WriteSome(int descriptor, const std::uint8_t* bytes, std::size_t count) {
    const auto chunk = static_cast<unsigned>(std::min<std::size_t>(count, 1u << 30));
    return ::_write(descriptor, bytes, chunk);
}
int CloseDescriptor(int descriptor) {
    return ::_close(descriptor);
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
// Only this user may read the temporary file until it is complete and gets its final mode, which
// for an owner-only file is the same.
int OpenNew(const std::filesystem::path& path, bool) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}
long WriteSome(int descriptor, const std::uint8_t* bytes, std::size_t count) {
    return ::write(descriptor, bytes, count);
}
int CloseDescriptor(int descriptor) {
    return ::close(descriptor);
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
// A file without a name in folder, readable by this user alone, or -1 with errno set.
int OpenNameless([[maybe_unused]] const std::filesystem::path& folder) {
#ifdef O_TMPFILE
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
#else
    errno = EOPNOTSUPP;
    return -1;
#endif
}
// The errors of a file system or kernel that has no nameless files (older kernels say EISDIR).
bool NamelessRefused(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}
// Gives the nameless file a name: directly where this process may (AT_EMPTY_PATH), else through
// its entry in /proc.
int LinkNameless(int descriptor, const std::filesystem::path& name) {
#ifdef AT_EMPTY_PATH
    if (::linkat(descriptor, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) {
        return 0;
    }
#endif
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
}
#endif

// The named temporary files of the outputs under way, for a signal handler to remove: fixed slots
// that the handler reads without locks or allocation. A slot's path is complete before it is
// marked used.
constexpr std::size_t PartFileSlots = 16;
struct PartFileSlot {
    std::atomic<bool> used{false};
    std::filesystem::path::value_type path[4096]{};
};
static_assert(std::atomic<bool>::is_always_lock_free);
PartFileSlot partFiles[PartFileSlots];

// The slot taken for path, or -1 when all are taken or the path is too long for one (then the file
// is not removed on a signal, and is still removed by the destructor).
int RegisterPartFile(const std::filesystem::path& path) {
    const auto& native = path.native();
    for (std::size_t slot = 0; slot < PartFileSlots; ++slot) {
        if (native.size() >= std::size(partFiles[slot].path) || partFiles[slot].used.load()) {
            continue;
        }
        std::copy(native.begin(), native.end(), partFiles[slot].path);
        partFiles[slot].path[native.size()] = 0;
        partFiles[slot].used.store(true);
        return static_cast<int>(slot);
    }
    return -1;
}

void UnregisterPartFile(int& slot) {
    if (slot >= 0) {
        partFiles[slot].used.store(false);
        slot = -1;
    }
}

// ".<target>.part-XXXXXX" beside the target, the name cut so that the whole fits in the 255 bytes
// that file systems allow a name.
std::filesystem::path PartName(const std::filesystem::path& target) {
    static std::mt19937 draw{std::random_device{}()};
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix = ".part-";
    for (int i = 0; i < 6; ++i) {
        suffix += Letters[draw() % (std::size(Letters) - 1)];
    }
    auto name = target.filename().native();
    constexpr std::size_t MaxName = 255;
    name.resize(std::min(name.size(), MaxName - 1 - suffix.size()));
    std::filesystem::path part = target;
    part.replace_filename(std::filesystem::path(".") += name);
    part += suffix;
    return part;
}

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

OutputFileError CreateError(const std::string& targetPath, const std::string& cause) {
    return {OutputFileError::Stage::Create, targetPath,
            "Cannot create \"" + targetPath + "\": " + cause, cause};
}

// The file that is really written: symbolic links are followed, also a dangling one, so the output
// lands where a plain open for writing would put it. Nothing for a loop of links.
std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& path) {
    std::filesystem::path target(path);
    constexpr int MaxLinks = 40;
    for (int hop = 0; hop < MaxLinks; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) {
            return target;
        }
        const auto named = std::filesystem::read_symlink(target, error);
        if (error) {
            return std::nullopt;
        }
        target = named.is_absolute() ? named : target.parent_path() / named;
    }
    return std::nullopt;
}

std::filesystem::path ResolvedTarget(const std::string& targetPath) {
    const auto target = FollowLinks(NativePath(targetPath));
    if (!target) {
        throw CreateError(targetPath, ErrnoText(ELOOP));
    }
    return *target;
}

} // namespace

OutputFileError::OutputFileError(Stage stage, const std::string& path, const std::string& message,
                                 std::string cause)
    : std::runtime_error(message), When(stage), Path(path), Cause(std::move(cause)) {}

OutputFile::OutputFile(const std::string& targetPath, OutputFileOptions options)
    : TargetName(targetPath), Options(options) {
    // The buffer first: when it cannot be had, no temporary file is left behind.
    Buffer.resize(BufferCapacity);
    if (targetPath.empty()) {
        throw CreateError(targetPath, ErrnoText(ENOENT));
    }
    Target = ResolvedTarget(targetPath);

    // An existing target is replaced only when it is a regular file this user may write: the
    // rename would otherwise replace a file the user may not change, a FIFO or a device.
    std::error_code error;
    const auto targetStatus = std::filesystem::status(Target, error);
    const bool isNew = targetStatus.type() == std::filesystem::file_type::not_found;
    if (std::filesystem::is_directory(targetStatus)) {
        throw CreateError(targetPath, "is a directory");
    }
    if (!isNew && !std::filesystem::is_regular_file(targetStatus)) {
        throw CreateError(targetPath, "is not a regular file");
    }
    errno = 0;
    if (!isNew && !MayWriteExisting(Target)) {
        throw CreateError(targetPath, ErrnoText(errno != 0 ? errno : EACCES));
    }
    if (Options.OwnerOnly) {
        FinalMode = OwnerOnlyMode();
    } else if (isNew) {
        FinalMode = ModeForNewFile();
    } else {
        // The permission bits carry over; set-user-ID and the like do not, as the bytes are new.
        FinalMode = static_cast<unsigned>(targetStatus.permissions() & std::filesystem::perms::all);
    }

#ifndef _WIN32
    if (!Options.NamedTemporary) {
        const auto folder = Target.has_parent_path() ? Target.parent_path() : ".";
        Descriptor = OpenNameless(folder);
        if (Descriptor < 0 && !NamelessRefused(errno)) {
            throw CreateError(targetPath, ErrnoText(errno));
        }
    }
#endif
    if (Descriptor < 0) {
        CreateNamed();
    }
}

// A name nobody else uses in the target's folder, so that it is renamed within one file system;
// O_EXCL makes the choice safe against a file of that name appearing meanwhile. The name is
// registered before the file exists, so that no signal finds the file unregistered.
void OutputFile::CreateNamed() {
    for (int attempt = 0; attempt < 100 && Descriptor < 0; ++attempt) {
        Temporary = PartName(Target);
        PartSlot = RegisterPartFile(Temporary);
        Descriptor = OpenNew(Temporary, Options.OwnerOnly);
        if (Descriptor < 0) {
            const int cause = errno;
            UnregisterPartFile(PartSlot);
            Temporary.clear();
            if (cause != EEXIST) {
                throw CreateError(TargetName, ErrnoText(cause));
            }
        }
    }
    if (Descriptor < 0) {
        throw CreateError(TargetName, ErrnoText(EEXIST));
    }
}

// A complete nameless file gets its temporary name only now, to be renamed over the target next.
void OutputFile::NameTemporary() {
#ifndef _WIN32
    for (int attempt = 0; attempt < 100 && Temporary.empty(); ++attempt) {
        Temporary = PartName(Target);
        PartSlot = RegisterPartFile(Temporary);
        if (LinkNameless(Descriptor, Temporary) != 0) {
            const int cause = errno;
            UnregisterPartFile(PartSlot);
            Temporary.clear();
            if (cause != EEXIST) {
                Fail("Cannot write", ErrnoText(cause));
            }
        }
    }
    if (Temporary.empty()) {
        Fail("Cannot write", ErrnoText(EEXIST));
    }
#endif
}

OutputFile::~OutputFile() {
    RemoveTemporary();
}

void OutputFile::RemoveTemporary() {
    CloseFile();
    if (!Temporary.empty()) {
        std::error_code ignored;
        std::filesystem::remove(Temporary, ignored);
        Temporary.clear();
    }
    UnregisterPartFile(PartSlot);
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
    Finish();
    Publish();
}

void OutputFile::Finish() {
    Flush();
    if (SetMode(Descriptor, FinalMode) != 0) {
        Fail("Cannot set the permissions of", ErrnoText(errno));
    }
    if (Options.SyncBeforeRename && Sync(Descriptor) != 0) {
        Fail("Cannot write", ErrnoText(errno));
    }
    if (Temporary.empty()) {
        NameTemporary();
    }
    const int descriptor = Descriptor;
    Descriptor = -1;
    if (CloseDescriptor(descriptor) != 0) {
        Fail("Cannot write", ErrnoText(errno));
    }
}

void OutputFile::Publish() {
    std::error_code error;
    std::filesystem::rename(Temporary, Target, error);
    if (error) {
        Fail("Cannot replace", error.message());
    }
    Temporary.clear();
    UnregisterPartFile(PartSlot);
}

void OutputFile::CloseFile() {
    if (Descriptor >= 0) {
        CloseDescriptor(Descriptor);
        Descriptor = -1;
    }
}

void OutputFile::Fail(const char* doing, const std::string& cause) {
    throw OutputFileError(OutputFileError::Stage::Write, TargetName,
                          std::string(doing) + " \"" + TargetName + "\": " + cause, cause);
}

void CommitTogether(OutputFile& first, OutputFile& second) {
    // The first target's old file keeps a second name until the second output is in place. On
    // Windows, and where the file system has no hard links, it cannot be kept: then a first target
    // that existed keeps its new file when the second fails, and only a new one is taken back.
    std::filesystem::path kept;
    int keptSlot = -1;
    std::error_code missing;
    const bool firstExisted = std::filesystem::exists(first.Destination(), missing);
#ifndef _WIN32
    if (firstExisted) {
        for (int attempt = 0; attempt < 100 && kept.empty(); ++attempt) {
            kept = PartName(first.Destination());
            keptSlot = RegisterPartFile(kept);
            if (::link(first.Destination().c_str(), kept.c_str()) != 0) {
                const int cause = errno;
                UnregisterPartFile(keptSlot);
                kept.clear();
                if (cause != EEXIST) {
                    break;
                }
            }
        }
    }
#endif
    first.Publish();
    std::error_code ignored;
    try {
        second.Publish();
    } catch (const OutputFileError&) {
        if (!kept.empty()) {
            std::filesystem::rename(kept, first.Destination(), ignored);
        } else if (!firstExisted) {
            std::filesystem::remove(first.Destination(), ignored);
        }
        UnregisterPartFile(keptSlot);
        throw;
    }
    if (!kept.empty()) {
        std::filesystem::remove(kept, ignored);
    }
    UnregisterPartFile(keptSlot);
}

namespace {

// A missing file compares by its absolute path, normalised, with the links of the folders that
// exist resolved.
std::filesystem::path Normalised(const std::filesystem::path& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    if (error) {
        absolute = path;
    }
    auto canonical = std::filesystem::weakly_canonical(absolute, error);
    return (error ? absolute : canonical).lexically_normal();
}

} // namespace

bool IsSameFile(const std::string& first, const std::string& second) {
    const auto firstFile = FollowLinks(NativePath(first)).value_or(NativePath(first));
    const auto secondFile = FollowLinks(NativePath(second)).value_or(NativePath(second));
    std::error_code firstMissing;
    std::error_code secondMissing;
    const bool bothExist = std::filesystem::exists(firstFile, firstMissing) &&
                           std::filesystem::exists(secondFile, secondMissing);
    if (bothExist) {
        std::error_code error;
        return std::filesystem::equivalent(firstFile, secondFile, error) && !error;
    }
    return Normalised(firstFile) == Normalised(secondFile);
}

#ifndef _WIN32
namespace {

void RemovePartFilesAndRaise(int signalNumber) {
    for (const PartFileSlot& slot : partFiles) {
        if (slot.used.load()) {
            ::unlink(slot.path);
        }
    }
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

} // namespace

void RemovePartFilesOnSignals() {
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous {};
        // A signal the program was told to ignore (nohup) stays ignored.
        if (::sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = RemovePartFilesAndRaise;
        sigemptyset(&action.sa_mask);
        ::sigaction(signalNumber, &action, nullptr);
    }
}
#else
void RemovePartFilesOnSignals() {}
#endif

} // namespace kt
