// Who may open a file, as the platform shows it, for the tests of files that hold a private key.

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kt {

// True when the file is kept to its owner: on POSIX its mode is read and write for the owner
// alone; on Windows its access list lets in the owner and nobody else but the system account,
// which wine adds since it stands for root.
bool OnlyOwnerMayOpen(const std::filesystem::path& path);

#ifdef _WIN32
// The users and groups that the file's access list lets in, as text; {"unreadable"} when the list
// cannot be read.
std::vector<std::string> AllowedSids(const std::filesystem::path& path);
#endif

} // namespace kt
