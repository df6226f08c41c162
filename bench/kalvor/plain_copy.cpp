// Copies a file through Kalvor's mapped reader and whole-or-nothing buffered writer with no
// cipher: the reference the encryption benchmark is measured against.
//   kalvor-bench-copy SOURCE OUTPUT

#include "uFileMappingStream.h"
#include "uOutputFile.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kalvor-bench-copy SOURCE OUTPUT\n";
        return 2;
    }
    try {
        kalvor::TFileMappingStream source;
        if (!source.Open(argv[1])) {
            std::cerr << "kalvor-bench-copy: cannot open " << argv[1] << '\n';
            return 1;
        }
        kt::OutputFile output(argv[2]);
        constexpr std::uint64_t Chunk = std::uint64_t{1} << 20;
        for (std::uint64_t pos = 0; pos < source.Size(); pos += Chunk) {
            const auto count = static_cast<std::size_t>(std::min(Chunk, source.Size() - pos));
            std::memcpy(output.Reserve(count), source.Memory() + pos, count);
        }
        output.Commit();
    } catch (const std::exception& error) {
        std::cerr << "kalvor-bench-copy: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
