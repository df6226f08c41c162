// Measures the TAVLO libraries: MD5 over a buffer read from a file, the prime search, and
// signing and verifying with a large key. Prints one line of figures per measurement.
//
//   tavlo-bench make-file PATH MEBIBYTES   writes the deterministic test bytes
//   tavlo-bench md5 PATH                   MD5 of the file's bytes, timed over a buffer and
//                                          streamed from the file
//   tavlo-bench prime DIGITS RUNS          the prime search with the real clock
//   tavlo-bench sign DIGITS RUNS           one key from two primes of DIGITS digits, then
//                                          signing and verifying a document RUNS times

#include "UMD5.h"
#include "Unit_RSA.h"
#include "uSignature.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int MakeFile(const char* path, long mebibytes) {
    std::vector<char> chunk(1 << 20);
    std::uint64_t state = 0x243F6A8885A308D3ULL;
    std::ofstream out(path, std::ios::binary);
    for (long i = 0; i < mebibytes; ++i) {
        for (char& byte : chunk) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            byte = static_cast<char>(state >> 56);
        }
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
    return out ? 0 : 1;
}

// The digest over the whole file in memory (the time of the hashing alone), then once more
// streamed from the file in 64 KiB reads, as md5sum does it.
int Md5(const char* path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Clock::time_point start = Clock::now();
    tavlo::Md5Context context;
    tavlo::Md5Init(context);
    tavlo::Md5Update(context, bytes);
    const tavlo::Md5Digest digest = tavlo::Md5Final(context);
    const double bufferMilliseconds = MillisecondsSince(start);
    bytes = {};

    start = Clock::now();
    std::FILE* file = std::fopen(path, "rb");
    std::vector<std::uint8_t> chunk(64 * 1024);
    tavlo::Md5Init(context);
    for (std::size_t count; (count = std::fread(chunk.data(), 1, chunk.size(), file)) > 0;) {
        tavlo::Md5Update(context, std::span(chunk).first(count));
    }
    std::fclose(file);
    const tavlo::Md5Digest streamed = tavlo::Md5Final(context);
    const double streamMilliseconds = MillisecondsSince(start);

    std::printf("%s %.1f %.1f\n", tavlo::Md5ToHex(digest).c_str(), bufferMilliseconds,
                streamMilliseconds);
    return streamed == digest ? 0 : 1;
}

int Prime(int digits, int runs) {
    std::vector<double> times;
    std::vector<double> perCandidate;
    long long candidates = 0;
    long long survivors = 0;
    for (int run = 0; run < runs; ++run) {
        tavlo::PrimeSearchStats stats;
        const Clock::time_point start = Clock::now();
        tavlo::GeneratePrime(digits, "", {}, &stats);
        const double milliseconds = MillisecondsSince(start);
        times.push_back(milliseconds);
        perCandidate.push_back(milliseconds / static_cast<double>(stats.candidates));
        candidates += stats.candidates;
        survivors += stats.trialDivisionPassed;
    }
    double total = 0;
    for (const double t : times) {
        total += t;
    }
    std::printf("digits %d runs %d median_ms %.0f mean_ms %.0f candidates %lld "
                "passed_trial_division %lld ms_per_candidate %.3f\n",
                digits, runs, Median(times), total / runs, candidates, survivors,
                total / static_cast<double>(candidates));
    return 0;
}

int Sign(int digits, int runs) {
    const Clock::time_point keyStart = Clock::now();
    const tavlo::DigitString p = *tavlo::GeneratePrime(digits, "");
    const tavlo::DigitString q = *tavlo::GeneratePrime(digits, p);
    const tavlo::RsaPublicKeyParts key = tavlo::RsaMakePublicKey(p, q, digits);
    const tavlo::DigitString d = tavlo::RsaMakePrivateKey(key.phi, key.e);
    const double keyMilliseconds = MillisecondsSince(keyStart);

    const std::string text = "Dokumen yang akan ditandatangani.\r\nBaris kedua.\r\n";
    std::vector<double> signTimes;
    std::vector<double> verifyTimes;
    bool allHold = true;
    for (int run = 0; run < runs; ++run) {
        Clock::time_point start = Clock::now();
        const std::string signedText = tavlo::SignText(text, d, key.n);
        signTimes.push_back(MillisecondsSince(start));
        start = Clock::now();
        allHold = tavlo::VerifyText(signedText, key.e, key.n) && allHold;
        verifyTimes.push_back(MillisecondsSince(start));
    }
    std::printf("digits %d n_digits %zu key_ms %.0f sign_median_ms %.1f verify_median_ms %.1f "
                "verified %s\n",
                digits, key.n.size(), keyMilliseconds, Median(signTimes), Median(verifyTimes),
                allHold ? "yes" : "NO");
    return allHold ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "make-file" && argc == 4) {
        return MakeFile(argv[2], std::atol(argv[3]));
    }
    if (command == "md5" && argc == 3) {
        return Md5(argv[2]);
    }
    if (command == "prime" && argc == 4) {
        return Prime(std::atoi(argv[2]), std::atoi(argv[3]));
    }
    if (command == "sign" && argc == 4) {
        return Sign(std::atoi(argv[2]), std::atoi(argv[3]));
    }
    std::fprintf(stderr, "usage: tavlo-bench make-file PATH MEBIBYTES | md5 PATH | "
                         "prime DIGITS RUNS | sign DIGITS RUNS\n");
    return 2;
}
