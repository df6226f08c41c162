#include "uWorksheetCommand.h"

#include "uCliSupport.h"
#include "uDocumentFiles.h"
#include "uSystemText.h"
#include "uWorksheet.h"

#include <filesystem>
#include <random>
#include <set>

namespace tavlo::cli {

int RunWorksheet(const WorksheetOptions& options) {
    std::set<std::string> blanks(std::begin(WorksheetBlanks), std::end(WorksheetBlanks));
    if (!options.blanks.empty()) {
        blanks = {options.blanks.begin(), options.blanks.end()};
    }
    // Without a seed, one from the platform, shown on the page so that the sheet can be made again.
    const std::uint64_t seed = options.seed.value_or(std::random_device{}() % 1000000);
    const TavloWorksheet sheet = DrawTavloWorksheet(seed);
    if (options.inputs) {
        const std::filesystem::path folder = kt::NativePath(*options.inputs);
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const auto inside = [&](const char* name) { return kt::PathText(folder / name); };
        WriteKeyPair(inside("kunci.pri"), {sheet.n, sheet.euclid.d}, inside("kunci.pub"),
                     {sheet.n, sheet.e});
        WriteFileBytes(inside("dokumen.txt"), sheet.document);
        WriteFileBytes(inside("dokumen.dsf"), sheet.signedDocument);
        WriteFileBytes(inside("diubah.dsf"), sheet.tamperedSigned);
    }
    WriteFileBytes(options.output, TavloWorksheetPage(sheet, blanks, options.answers));
    return 0;
}

} // namespace tavlo::cli
