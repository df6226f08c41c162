// Encrypts arbitrary bytes under an arbitrary key and mode, then decrypts the result: the first
// byte picks the key's length (8 to 40), the second the mode, the key's bytes follow, the rest is
// the plain text. The encrypted file must have the announced layout and decrypt to the plain text.

#include "FuzzInput.h"
#include "uFileCommands.h"
#include "uFileMappingStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const std::size_t keyLength = kalvor::MinimumKeyLength + input.Byte() % 33;
    const auto mode = input.Byte() % 2 == 0 ? kalvor::CipherMode::ElectronicCodeBook
                                            : kalvor::CipherMode::CipherBlockChaining;
    const std::string key(input.Take(keyLength));
    const std::string_view plain = input.Rest();
    if (key.size() < keyLength || plain.empty()) {
        return 0;
    }
    const std::string plainPath = fuzz::TheFolder().File("plain");
    const std::string cipherPath = fuzz::TheFolder().File("plain.enc");
    const std::string backPath = fuzz::TheFolder().File("back");
    fuzz::WriteFile(plainPath, plain);
    {
        kalvor::TFileMappingStream source;
        fuzz::Require(source.Open(plainPath));
        kalvor::EncryptFile(key, mode, source, cipherPath);
    }
    const std::size_t blocks = (plain.size() + keyLength - 1) / keyLength;
    const std::size_t header =
        8 + (mode == kalvor::CipherMode::CipherBlockChaining ? keyLength : 0);
    kalvor::TFileMappingStream encrypted;
    fuzz::Require(encrypted.Open(cipherPath));
    fuzz::Require(encrypted.Size() == header + blocks * keyLength);
    const kalvor::DecryptOutcome outcome = kalvor::DecryptFile(key, encrypted, backPath);
    fuzz::Require(outcome.Complete() && outcome.Restored == plain.size());
    fuzz::Require(fuzz::ReadFile(backPath) == plain);
    return 0;
}
