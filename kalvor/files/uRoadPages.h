#pragma once

// Kalvor's roads as printable pages: the encryption or decryption of a file block by block, and
// the known-plaintext recovery of a key. Each page renders the values that the text and JSON
// outputs show, never a second computation. Its sentences are the catalogue's, in the run's
// language (kt::SetLanguage), and the page says which.

#include "uCipherRoad.h"
#include "uCiphertextBreak.h"
#include "uHtmlPage.h"
#include "uKeyRecovery.h"

#include <string>
#include <string_view>

namespace kalvor {

// The lang attribute of a page in the run's language: "id" or "en".
std::string_view PageLanguage();

// keyText: the key as the user reads it (UTF-8).
std::string CipherRoadPage(const CipherRoad& road, bool encrypting, bool ivDrawn,
                           std::string_view fileName, std::string_view keyText);

// Which stages of a block a student computes.
struct StageBlanks {
    bool chained = false; // plain XOR chain
    bool keyed = false;   // XOR key
    bool cipher = false;  // the rotation
};

// The stages of one block as a table, the chosen ones blank. The first block's rotation comes with
// its bits.
void AddBlockStages(kt::html::HtmlPage& page, const CipherRoad& road, const BlockStage& stage,
                    bool encrypting, StageBlanks blanks = {});

// How many blocks a road shows from the start (and the last one), unless asked otherwise.
inline constexpr std::size_t DefaultShownBlocks = 3;

// The road to the file that Encrypt just wrote from source: the encryption under the initial
// vector that the written file carries, so that the page shows the written file's own blocks.
// sourceName: as the user reads it.
std::string EncryptedFileRoadPage(std::string_view key, CipherMode mode,
                                  const TFileMappingStream& source,
                                  const TFileMappingStream& written, std::string_view sourceName);
// The road to the file that Decrypt just wrote: the decryption of the encrypted source.
std::string DecryptedFileRoadPage(std::string_view key, const TFileMappingStream& encrypted,
                                  std::string_view encryptedName);

// keyTexts: each recovered key as the user reads it, in the recovery's order.
std::string KeyRecoveryPage(const KeyRecovery& recovery, CipherMode mode,
                            std::string_view knownName, std::string_view encryptedName,
                            const std::vector<std::string>& keyTexts);

// keyTexts: the key of each guess as the user reads it, in the break's order.
std::string CiphertextBreakPage(const CiphertextBreak& broken, std::string_view encryptedName,
                                const std::vector<std::string>& keyTexts);

} // namespace kalvor
