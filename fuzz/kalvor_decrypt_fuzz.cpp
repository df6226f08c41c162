// Decrypts arbitrary encrypted files under arbitrary keys: the first byte picks the key's length
// (8 to 40), the key's bytes follow, the rest is the file. Whatever the file holds, the command
// must end normally, write no more than the file can hold and report what it restored.

#include "FuzzInput.h"
#include "uFileCommands.h"
#include "uFileMappingStream.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const std::size_t keyLength = kalvor::MinimumKeyLength + input.Byte() % 33;
    const std::string key(input.Take(keyLength));
    if (key.size() < keyLength) {
        return 0;
    }
    const std::string_view file = input.Rest();
    const std::string sourcePath = fuzz::TheFolder().File("source.enc");
    const std::string outputPath = fuzz::TheFolder().File("plain");
    fuzz::WriteFile(sourcePath, file);
    kalvor::TFileMappingStream source;
    if (!source.Open(sourcePath)) {
        fuzz::Require(file.empty());
        return 0;
    }
    const kalvor::DecryptOutcome outcome = kalvor::DecryptFile(key, source, outputPath);
    const std::string plain = fuzz::ReadFile(outputPath);
    fuzz::Require(plain.size() == outcome.Restored);
    fuzz::Require(outcome.Restored <= outcome.Announced);
    fuzz::Require(outcome.Restored <= file.size());
    return 0;
}
