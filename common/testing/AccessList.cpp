#include "AccessList.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
// After windows.h, whose types they use.
#include <aclapi.h>
#include <sddl.h>
#endif

namespace kt {

#ifdef _WIN32

namespace {

std::string SidText(PSID sid) {
    char* text = nullptr;
    if (!::ConvertSidToStringSidA(sid, &text)) {
        return "?";
    }
    std::string result(text);
    ::LocalFree(text);
    return result;
}

// The security identifier of this process's user.
std::string ProcessUserSid() {
    HANDLE token = nullptr;
    ::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    ::GetTokenInformation(token, TokenUser, user.data(), size, &size);
    ::CloseHandle(token);
    return SidText(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid);
}

} // namespace

std::vector<std::string> AllowedSids(const std::filesystem::path& path) {
    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                nullptr, &acl, nullptr, &descriptor) != ERROR_SUCCESS) {
        return {"unreadable"};
    }
    std::vector<std::string> sids;
    for (DWORD i = 0; acl != nullptr && i < acl->AceCount; ++i) {
        void* entry = nullptr;
        ::GetAce(acl, i, &entry);
        const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
        if (allowed->Header.AceType == ACCESS_ALLOWED_ACE_TYPE) {
            sids.push_back(SidText(const_cast<DWORD*>(&allowed->SidStart)));
        }
    }
    ::LocalFree(descriptor);
    return sids;
}

bool OnlyOwnerMayOpen(const std::filesystem::path& path) {
    const std::string user = ProcessUserSid();
    const std::string localSystem = "S-1-5-18";
    const std::vector<std::string> sids = AllowedSids(path);
    return std::find(sids.begin(), sids.end(), user) != sids.end() &&
           std::all_of(sids.begin(), sids.end(),
                       [&](const std::string& sid) { return sid == user || sid == localSystem; });
}

#else

bool OnlyOwnerMayOpen(const std::filesystem::path& path) {
    using std::filesystem::perms;
    return std::filesystem::status(path).permissions() == (perms::owner_read | perms::owner_write);
}

#endif

} // namespace kt
