// The collision search's figures, each beside MD5 compressions per second on one core measured in
// the same run (the reference: a block tried costs a fraction of one compression for each of the
// two messages, since most candidates leave the path within a few steps).
//
//   collide-bench full N THREADS     N collisions from scratch after a prefix of one block
//   collide-bench second N THREADS   N second blocks after the paper's first block
//   collide-bench rate S THREADS     blocks tried per second in the first block, for S seconds

#include "UMD5.h"
#include "uMd5Collision.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Where the reference's state goes, so that its loop is not optimised away.
volatile std::uint32_t referenceSink;

double CompressionsPerSecond() {
    std::array<std::uint32_t, 4> state = tavlo::Md5InitialChain;
    std::array<std::uint8_t, 64> block{};
    std::uint64_t count = 0;
    const auto start = Clock::now();
    double seconds = 0;
    while (seconds < 0.5) {
        for (int i = 0; i < 100000; ++i) {
            block[0] = static_cast<std::uint8_t>(i);
            tavlo::Md5Transform(state, block);
        }
        count += 100000;
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    referenceSink = state[0];
    return static_cast<double>(count) / seconds;
}

// The value below which a share of the values lie, interpolated between the two nearest.
double Quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const double at = share * static_cast<double>(values.size() - 1);
    const std::size_t below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

double Median(const std::vector<double>& values) {
    return Quantile(values, 0.5);
}

void Summary(const char* what, const std::vector<double>& seconds, double tried, double total,
             unsigned threads, double reference) {
    const auto [low, high] = std::minmax_element(seconds.begin(), seconds.end());
    double mean = 0;
    for (const double s : seconds) {
        mean += s / static_cast<double>(seconds.size());
    }
    double squares = 0;
    for (const double s : seconds) {
        squares += (s - mean) * (s - mean);
    }
    const double deviation =
        seconds.size() > 1 ? std::sqrt(squares / static_cast<double>(seconds.size() - 1)) : 0;
    const double rate = tried / total;
    std::printf("%s: %zu runs on %u threads, median %.1f s, mean %.1f s, from %.1f to %.1f s\n",
                what, seconds.size(), threads, Median(seconds), mean, *low, *high);
    std::printf("spread: middle half from %.1f to %.1f s, standard deviation %.1f s\n",
                Quantile(seconds, 0.25), Quantile(seconds, 0.75), deviation);
    std::printf("blocks tried: %.3g per second (%.3g per thread); MD5 compressions on one core: "
                "%.3g per second; ratio per thread %.3f\n",
                rate, rate / threads, reference, rate / threads / reference);
}

// The MD5 of the prefix followed by each message's two blocks, each computed whole.
bool Collides(std::span<const std::uint8_t> prefix, const tavlo::Md5Collision& found) {
    const auto digest = [&](const std::array<std::uint8_t, 128>& blocks) {
        tavlo::Md5Context context;
        tavlo::Md5Init(context);
        tavlo::Md5Update(context, prefix);
        tavlo::Md5Update(context, blocks);
        return tavlo::Md5Final(context);
    };
    return found.blocks != found.blocksPrime && digest(found.blocks) == digest(found.blocksPrime);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: collide-bench full|second|rate N THREADS\n");
        return 2;
    }
    const std::string mode = argv[1];
    const double amount = std::atof(argv[2]);
    unsigned threads = static_cast<unsigned>(std::atoi(argv[3]));
    if (threads == 0) {
        threads = std::max(1u, std::thread::hardware_concurrency());
    }
    const double reference = CompressionsPerSecond();
    tavlo::Md5CollisionOptions options;
    options.threads = threads;
    std::array<std::uint8_t, 64> prefix;
    prefix.fill(' ');
    const std::string opening = "Benchmark of the collision search, run ";

    if (mode == "rate") {
        std::uint64_t tried = 0;
        double seconds = 0;
        options.progress = [&](const tavlo::Md5CollisionProgress& now) {
            tried = now.blocksTried;
            seconds = now.seconds;
        };
        std::stop_source stop;
        std::jthread timer([&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(amount));
            stop.request_stop();
        });
        tavlo::FindMd5Collision(tavlo::Md5ChainOfPrefix(prefix), options, stop.get_token());
        const double rate = static_cast<double>(tried) / seconds;
        std::printf("first block: %.3g blocks tried per second on %u threads (%.3g per thread); "
                    "MD5 compressions on one core: %.3g per second; ratio per thread %.3f\n",
                    rate, threads, rate / threads, reference, rate / threads / reference);
        return 0;
    }
    std::vector<double> seconds;
    std::vector<double> firstSeconds;
    std::vector<double> secondSeconds;
    double firstTried = 0;
    double tried = 0;
    double total = 0;
    for (int run = 0; run < static_cast<int>(amount); ++run) {
        std::copy(opening.begin(), opening.end(), prefix.begin());
        prefix[opening.size()] = static_cast<std::uint8_t>('0' + run % 10);
        if (mode == "second") {
            options.firstBlock = tavlo::Md5BlockOfWords(tavlo::WangFirstBlock());
        }
        const auto chain =
            mode == "second" ? tavlo::Md5InitialChain : tavlo::Md5ChainOfPrefix(prefix);
        const auto found = tavlo::FindMd5Collision(chain, options, {});
        if (!Collides(mode == "second" ? std::span<const std::uint8_t>() : prefix, *found)) {
            std::fprintf(stderr, "collide-bench: run %d gave two messages of different MD5\n",
                         run + 1);
            return 1;
        }
        const double runSeconds = found->seconds[0] + found->seconds[1];
        seconds.push_back(runSeconds);
        firstSeconds.push_back(found->seconds[0]);
        secondSeconds.push_back(found->seconds[1]);
        firstTried += static_cast<double>(found->blocksTried[0]);
        tried += static_cast<double>(found->blocksTried[0] + found->blocksTried[1]);
        total += runSeconds;
        std::printf("  run %d: %.1f s (first block %.1f s, second %.1f s)\n", run + 1, runSeconds,
                    found->seconds[0], found->seconds[1]);
        std::fflush(stdout);
    }
    Summary(mode == "full" ? "collisions" : "second blocks", seconds, tried, total, threads,
            reference);
    if (mode == "full") {
        std::printf("first block: median %.1f s, %.3g blocks tried a block on average; second "
                    "block: median %.1f s\n",
                    Median(firstSeconds), firstTried / amount, Median(secondSeconds));
    }
    return 0;
}
