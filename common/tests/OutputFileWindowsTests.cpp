// The access list of an owner-only output on Windows.

#include "uOutputFile.h"
#include "uSystemText.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>
#include <windows.h>
// After windows.h, whose types they use.
#include <aclapi.h>
#include <sddl.h>

namespace kt {
namespace {

namespace fs = std::filesystem;

std::string SidText(PSID sid) {
    char* text = nullptr;
    if (!::ConvertSidToStringSidA(sid, &text)) {
        return "?";
    }
    std::string result(text);
    ::LocalFree(text);
    return result;
}

std::string ProcessUser() {
    HANDLE token = nullptr;
    ::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    ::GetTokenInformation(token, TokenUser, user.data(), size, &size);
    ::CloseHandle(token);
    return SidText(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid);
}

// The users and groups that the file's access list lets in.
std::vector<std::string> AllowedSids(const fs::path& path) {
    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    std::vector<std::string> sids;
    if (::GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                nullptr, &acl, nullptr, &descriptor) != ERROR_SUCCESS) {
        return {"unreadable"};
    }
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

// A private key is created, or replaces a file that others could read, with an access list that
// lets in its owner alone. Wine shows the list it keeps as the file's mode bits, adding the system
// account, which stands for root; Windows shows the one entry written.
TEST(OutputFileWindows, OwnerOnlyOutputLetsInItsOwnerAlone) {
    const fs::path folder =
        fs::temp_directory_path() / ("common_output_acl_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const std::string user = ProcessUser();
    const std::string localSystem = "S-1-5-18";
    {
        OutputFile replaced(PathText(folder / "old.pri"));
        replaced.Commit();
    }
    for (const char* name : {"new.pri", "old.pri"}) {
        OutputFile file(PathText(folder / name), {.OwnerOnly = true});
        file.Write(std::vector<std::uint8_t>{'k', 'e', 'y'});
        file.Commit();
        const std::vector<std::string> sids = AllowedSids(folder / name);
        EXPECT_NE(std::find(sids.begin(), sids.end(), user), sids.end()) << name;
        for (const std::string& sid : sids) {
            EXPECT_TRUE(sid == user || sid == localSystem) << name << " lets in " << sid;
        }
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace kt
