#pragma once

// A plain text encrypted as the Encrypt command writes it, for the tests of what reads such files.

#include "RandomBytes.h"
#include "TempFolder.h"
#include "uFileCommands.h"

#include <gtest/gtest.h>
#include <string>

namespace kalvor::testing {

// The bytes of the encrypted file that Encrypt makes of plain, in folder.
inline Bytes Encrypted(const kt::testing::TempFolder& folder, const std::string& key,
                       CipherMode mode, const Bytes& plain) {
    kt::testing::WriteBytes(folder / "plain", plain);
    TFileMappingStream source;
    EXPECT_TRUE(source.Open(folder / "plain"));
    EncryptFile(key, mode, source, folder / "plain.enc");
    return kt::testing::ReadBytes(folder / "plain.enc");
}

} // namespace kalvor::testing
