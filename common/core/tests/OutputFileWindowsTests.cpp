// The access list of an owner-only output on Windows.

#include "AccessList.h"
#include "TempFolder.h"
#include "uOutputFile.h"
#include "uSystemText.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace kt {
namespace {

namespace fs = std::filesystem;

// A private key is created, or replaces a file that others could read, with an access list that
// lets in its owner alone. Wine shows the list it keeps as the file's mode bits, adding the system
// account, which stands for root; Windows shows the one entry written.
TEST(OutputFileWindows, OwnerOnlyOutputLetsInItsOwnerAlone) {
    const kt::testing::TempFolder temp;
    const fs::path& folder = temp.Path;
    {
        OutputFile replaced(PathText(folder / "old.pri"));
        replaced.Commit();
    }
    for (const char* name : {"new.pri", "old.pri"}) {
        OutputFile file(PathText(folder / name), {.OwnerOnly = true});
        file.Write(std::vector<std::uint8_t>{'k', 'e', 'y'});
        file.Commit();
        std::string allowed;
        for (const std::string& sid : AllowedSids(folder / name)) {
            allowed += " " + sid;
        }
        EXPECT_TRUE(OnlyOwnerMayOpen(folder / name)) << name << " lets in" << allowed;
    }
}

} // namespace
} // namespace kt
