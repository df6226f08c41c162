#include "uCiphertextBreak.h"

#include "uCatalogue.h"
#include "uEncHeader.h"
#include "uKnownFileTypes.h"
#include "uTextTables.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

namespace kalvor {
namespace {

// The statistics read at most this much of the blocks from the start: even a key of
// MaxBrokenKeyLength bytes gets 256 bytes a position, and a key of MaxGuessedKeyLength, when every
// length up to it is tried, a thousand from the smaller sample.
constexpr std::uint64_t SampledBytes = std::uint64_t{1} << 20;
constexpr std::uint64_t GuessedSampledBytes = std::uint64_t{64} << 10;
// The trailers of the file types lie within this many bytes of the end; the blocks that hold them
// are read whatever the file's size.
constexpr std::uint64_t TailBytes = 256;
// A known byte that gives another key byte than the one weighed: a file type is almost never
// wrong at one fixed byte only.
constexpr double ContradictedKnownByte = -30.0;
// Reading a key byte off, the statistics of text count for half what they seem: the tables score
// each byte alone, while a text's bytes depend on their neighbours.
constexpr double TextTemperature = 2.0;
// How many of the best guesses are read off into keys; the probability of the others counts
// against the key taken.
constexpr std::size_t GuessesReadOff = 24;

constexpr std::array<TextModel, 3> Models{TextModel::English, TextModel::Indonesian,
                                          TextModel::AnyBytes};
constexpr std::size_t AnyBytesModel = 2;
static_assert(Models[AnyBytesModel] == TextModel::AnyBytes);

using Scores = std::array<double, 256>;

double LogSumExp(std::span<const double> values) {
    const double top = *std::max_element(values.begin(), values.end());
    if (top == -std::numeric_limits<double>::infinity()) {
        return top;
    }
    // Terms below e^-50 of the largest change nothing a double can tell, and skipping them keeps
    // clear of exp's slow underflow.
    double sum = 0;
    for (const double value : values) {
        if (value - top > -50.0) {
            sum += std::exp(value - top);
        }
    }
    return top + std::log(sum);
}

// Each byte's natural logarithm of probability, with half a count for bytes never seen.
Scores LogProbabilities(const std::array<std::uint32_t, 256>& counts) {
    const double total = std::accumulate(counts.begin(), counts.end(), 0.0) + 128.0;
    Scores logs{};
    for (std::size_t b = 0; b < 256; ++b) {
        logs[b] = std::log((counts[b] + 0.5) / total);
    }
    return logs;
}

const Scores& LogProbabilities(TextModel model) {
    static const Scores english = LogProbabilities(EnglishByteCounts);
    static const Scores indonesian = LogProbabilities(IndonesianByteCounts);
    static const Scores any = [] {
        Scores flat{};
        flat.fill(-std::log(256.0));
        return flat;
    }();
    return model == TextModel::English      ? english
           : model == TextModel::Indonesian ? indonesian
                                            : any;
}

// The Walsh-Hadamard transform of 256 values, in place. It turns a XOR convolution into a
// pointwise product: for f ⋆ g (k) = Σ_y f(y)·g(y XOR k), H(f ⋆ g) = H(f)·H(g), and H(H(v)) is
// 256·v. So the scores of all 256 key bytes at one position cost two transforms, not 256 sums.
void Hadamard(Scores& values) {
    for (std::size_t half = 1; half < 256; half *= 2) {
        for (std::size_t start = 0; start < 256; start += 2 * half) {
            for (std::size_t i = start; i < start + half; ++i) {
                const double a = values[i];
                const double b = values[i + half];
                values[i] = a + b;
                values[i + half] = a - b;
            }
        }
    }
}

const Scores& TransformedLogs(TextModel model) {
    static const std::array<Scores, 2> transformed = [] {
        std::array<Scores, 2> both{LogProbabilities(TextModel::English),
                                   LogProbabilities(TextModel::Indonesian)};
        Hadamard(both[0]);
        Hadamard(both[1]);
        return both;
    }();
    return transformed[model == TextModel::English ? 0 : 1];
}

// Σ_y spread[y]·logs[y XOR k] for every key byte k, from the transformed logs.
Scores XorCorrelation(const std::array<std::uint32_t, 256>& spread, const Scores& transformedLogs) {
    Scores values;
    for (std::size_t y = 0; y < 256; ++y) {
        values[y] = spread[y];
    }
    Hadamard(values);
    for (std::size_t k = 0; k < 256; ++k) {
        values[k] *= transformedLogs[k] / 256.0;
    }
    Hadamard(values);
    return values;
}

// What a typed key's bytes are likely to be: printable ASCII, less often a Windows-1252 letter or
// sign, hardly ever a control character.
const Scores& KeyBytePrior() {
    static const Scores prior = [] {
        std::array<double, 256> weight{};
        for (std::size_t b = 0; b < 256; ++b) {
            weight[b] = b >= 0x20 && b < 0x7F ? 1.0 : b >= 0xA0 ? 0.05 : b >= 0x80 ? 0.02 : 0.0005;
        }
        const double total = std::accumulate(weight.begin(), weight.end(), 0.0);
        Scores logs{};
        for (std::size_t b = 0; b < 256; ++b) {
            logs[b] = std::log(weight[b] / total);
        }
        return logs;
    }();
    return prior;
}

// Where a key length puts the blocks of the file, and the plain bytes and padding they hold.
struct Layout {
    std::size_t length = 0;
    std::uint64_t first = 0; // offset of the first cipher block
    std::uint64_t blocks = 0;
    std::uint64_t plainEnd = 0; // plain bytes are those before; padding from here to the end
    std::uint64_t headEnd = 0;  // the sampled bytes are [0, headEnd) and [tailStart, blocks·n)
    std::uint64_t tailStart = 0;

    std::uint64_t End() const { return blocks * length; }
    bool Sampled(std::uint64_t i) const { return i < headEnd || (i >= tailStart && i < End()); }
};

// The plain byte at offset i XORed with its key byte: the cipher block rotated back and, in
// chaining mode, XORed with the block before it, which is the IV for the first block.
class Undone {
public:
    Undone(std::span<const std::uint8_t> file, bool chaining, const Layout& layout)
        : file_(file), chaining_(chaining), layout_(layout) {}

    std::uint8_t At(std::uint64_t i) const {
        return At(i / layout_.length, static_cast<std::size_t>(i % layout_.length));
    }
    // Byte p of block b.
    std::uint8_t At(std::uint64_t block, std::size_t p) const {
        const std::size_t n = layout_.length;
        const std::uint8_t* cipher = file_.data() + layout_.first + block * n;
        const auto rotated =
            static_cast<std::uint8_t>(cipher[p] >> 1 | cipher[p == 0 ? n - 1 : p - 1] << 7);
        // In chaining mode the block before (the IV before the first) lies just in front.
        return chaining_ ? static_cast<std::uint8_t>(rotated ^ (cipher - n)[p]) : rotated;
    }

private:
    std::span<const std::uint8_t> file_;
    bool chaining_;
    const Layout& layout_;
};

struct Known {
    std::uint64_t offset;
    std::uint8_t plain;
    std::uint8_t undone;     // plain XOR key byte, from the file
    const std::string* what; // null: padding
};

using KnownAt = std::map<std::size_t, std::vector<Known>>;

// The statistics of one key length: for every position, how its sampled plain bytes (XORed with
// the key byte) are spread, and each key byte's score under each text model.
struct LengthStatistics {
    Layout layout;
    std::vector<std::array<std::uint32_t, 256>> spread;
    std::vector<std::uint64_t> samples;
    std::array<std::vector<Scores>, 3> scores; // by model
    std::array<std::vector<double>, 3> marginal;
    std::array<double, 3> total{};
    KnownAt padding;
};

LengthStatistics Measure(std::span<const std::uint8_t> file, bool chaining, const Layout& layout) {
    const std::size_t n = layout.length;
    LengthStatistics statistics;
    statistics.layout = layout;
    statistics.spread.assign(n, {});
    statistics.samples.assign(n, 0);
    const Undone undone(file, chaining, layout);
    const auto count = [&](std::uint64_t from, std::uint64_t to) {
        std::uint64_t block = from / n;
        std::size_t p = static_cast<std::size_t>(from % n);
        for (std::uint64_t i = from; i < to; ++i) {
            ++statistics.spread[p][undone.At(block, p)];
            if (++p == n) {
                p = 0;
                ++block;
            }
        }
    };
    count(0, std::min(layout.headEnd, layout.plainEnd));
    count(std::max(layout.tailStart, layout.headEnd), layout.plainEnd);
    for (std::size_t p = 0; p < n; ++p) {
        statistics.samples[p] = std::accumulate(statistics.spread[p].begin(),
                                                statistics.spread[p].end(), std::uint64_t{0});
    }
    for (std::uint64_t i = layout.plainEnd; i < layout.End(); ++i) {
        statistics.padding[static_cast<std::size_t>(i % n)].push_back(
            {i, 0, undone.At(i), nullptr});
    }
    const Scores& prior = KeyBytePrior();
    for (std::size_t m = 0; m < Models.size(); ++m) {
        const Scores& logs = LogProbabilities(Models[m]);
        auto& scores = statistics.scores[m];
        scores.assign(n, {});
        statistics.marginal[m].assign(n, 0);
        for (std::size_t p = 0; p < n; ++p) {
            Scores& score = scores[p];
            score.fill(0);
            if (Models[m] == TextModel::AnyBytes) {
                score.fill(static_cast<double>(statistics.samples[p]) * logs[0]);
            } else {
                score = XorCorrelation(statistics.spread[p], TransformedLogs(Models[m]));
            }
            if (Models[m] == TextModel::AnyBytes) {
                // The prior sums to one.
                statistics.marginal[m][p] = score[0];
            } else {
                Scores withPrior;
                for (std::size_t k = 0; k < 256; ++k) {
                    withPrior[k] = score[k] + prior[k];
                }
                statistics.marginal[m][p] = LogSumExp(withPrior);
            }
            statistics.total[m] += statistics.marginal[m][p];
        }
    }
    return statistics;
}

// Each key byte's log-weight at position p under model m with the known bytes there: the
// statistics without the known bytes they scored (tempered when reading a key off), the prior,
// and a known byte's verdict.
Scores Weigh(const LengthStatistics& statistics, std::size_t m, std::size_t p,
             const std::vector<Known>& known, double temperature) {
    const Scores& logs = LogProbabilities(Models[m]);
    const Scores& prior = KeyBytePrior();
    Scores weight = statistics.scores[m][p];
    for (const Known& byte : known) {
        if (byte.offset < statistics.layout.plainEnd && statistics.layout.Sampled(byte.offset)) {
            for (std::size_t k = 0; k < 256; ++k) {
                weight[k] -= logs[byte.undone ^ k];
            }
        }
    }
    for (std::size_t k = 0; k < 256; ++k) {
        weight[k] = weight[k] / temperature + prior[k];
    }
    for (const Known& byte : known) {
        const std::uint8_t gives = byte.undone ^ byte.plain;
        for (std::size_t k = 0; k < 256; ++k) {
            if (k != gives) {
                weight[k] += ContradictedKnownByte;
            }
        }
    }
    return weight;
}

struct Guess {
    std::size_t lengthIndex;
    std::ptrdiff_t type; // -1: no file type
    std::size_t model;
    double score;
};

// The known bytes of one file type under one layout, with the padding, by key position.
KnownAt KnownUnder(const LengthStatistics& statistics, const KnownFileType* type,
                   std::span<const std::uint8_t> file, bool chaining) {
    KnownAt known = statistics.padding;
    if (type == nullptr) {
        return known;
    }
    const Layout& layout = statistics.layout;
    const Undone undone(file, chaining, layout);
    for (const KnownPart& part : type->parts) {
        for (std::size_t j = 0; j < part.bytes.size(); ++j) {
            const std::uint64_t i = part.offset + j;
            if (i >= layout.plainEnd || !layout.Sampled(i)) {
                continue;
            }
            known[static_cast<std::size_t>(i % layout.length)].push_back(
                {i, part.bytes[j], undone.At(i), &part.label});
        }
    }
    return known;
}

// The likelihood of the whole file under one guess: the statistics' marginals, with those of the
// positions that hold known bytes taken again. There the key bytes that a known byte gives are
// weighed exactly (Weigh's sum for just those values); every other key byte contradicts all the
// known bytes, and their weights together are taken as the position's marginal without the known
// bytes, less the contradictions: so far below the others that its error does not count.
double GuessScore(const LengthStatistics& statistics, std::size_t m, const KnownAt& known) {
    const Scores& logs = LogProbabilities(Models[m]);
    const Scores& prior = KeyBytePrior();
    const Layout& layout = statistics.layout;
    double total = statistics.total[m];
    std::vector<double> weights;
    for (const auto& [p, bytes] : known) {
        weights.clear();
        weights.push_back(statistics.marginal[m][p] +
                          static_cast<double>(bytes.size()) * ContradictedKnownByte);
        for (std::size_t g = 0; g < bytes.size(); ++g) {
            const std::uint8_t k = bytes[g].undone ^ bytes[g].plain;
            if (std::any_of(
                    bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(g),
                    [k](const Known& before) { return (before.undone ^ before.plain) == k; })) {
                continue;
            }
            double weight = statistics.scores[m][p][k] + prior[k];
            for (const Known& byte : bytes) {
                if (byte.offset < layout.plainEnd && layout.Sampled(byte.offset)) {
                    weight -= logs[byte.undone ^ k];
                }
                if ((byte.undone ^ byte.plain) != k) {
                    weight += ContradictedKnownByte;
                }
            }
            weights.push_back(weight);
        }
        total += LogSumExp(weights) - statistics.marginal[m][p];
    }
    return total;
}

// The candidate key lengths: those under which the file's size is that of an encryption of the
// header's plain length, or when none is, every length up to MaxGuessedKeyLength that leaves at
// least one whole block.
std::vector<Layout> Layouts(std::uint64_t size, const EncHeader& header, std::uint64_t plainLength,
                            bool& fromSize, std::uint64_t& notTried) {
    const std::uint64_t body = size - FixedHeaderLength;
    std::vector<Layout> layouts;
    notTried = 0;
    const auto add = [&](std::size_t n, std::uint64_t blocks, std::uint64_t plainEnd,
                         std::uint64_t sampled) {
        Layout layout;
        layout.length = n;
        layout.first = header.Length(n);
        layout.blocks = blocks;
        layout.plainEnd = plainEnd;
        const std::uint64_t end = blocks * n;
        layout.headEnd = std::min(end, (sampled + n - 1) / n * n);
        const std::uint64_t tailBlocks = (TailBytes + n - 1) / n + 1;
        layout.tailStart = blocks > tailBlocks ? (blocks - tailBlocks) * n : 0;
        layouts.push_back(layout);
    };
    // A length that fits divides the body; its divisors come in pairs around its square root.
    std::vector<std::uint64_t> divisors;
    for (std::uint64_t d = 1; plainLength > 0 && d * d <= body; ++d) {
        if (body % d == 0) {
            divisors.push_back(d);
            if (d * d != body) {
                divisors.push_back(body / d);
            }
        }
    }
    std::sort(divisors.begin(), divisors.end());
    for (const std::uint64_t n : divisors) {
        const std::uint64_t blocks = (plainLength + n - 1) / n;
        if (n < MinimumKeyLength || size != header.Length(n) + blocks * n) {
            continue;
        }
        if (n > MaxBrokenKeyLength) {
            ++notTried;
            continue;
        }
        add(static_cast<std::size_t>(n), blocks, plainLength, SampledBytes);
    }
    fromSize = !layouts.empty() || notTried > 0;
    if (fromSize) {
        return layouts;
    }
    for (std::size_t n = MinimumKeyLength; n <= MaxGuessedKeyLength; ++n) {
        const std::uint64_t first = header.Length(n) - FixedHeaderLength;
        if (body < first + n) {
            break;
        }
        const std::uint64_t blocks = (body - first) / n;
        add(n, blocks, blocks * n, GuessedSampledBytes);
    }
    return layouts;
}

// Key byte p read off under model m with the known bytes there.
KeyByteFinding ReadOffByte(const LengthStatistics& statistics, std::size_t m, std::size_t p,
                           const std::vector<Known>& here) {
    const double temperature = Models[m] == TextModel::AnyBytes ? 1.0 : TextTemperature;
    const Scores weight = Weigh(statistics, m, p, here, temperature);
    const double whole = LogSumExp(weight);
    std::array<std::uint8_t, 256> order{};
    std::iota(order.begin(), order.end(), std::uint8_t{0});
    std::partial_sort(order.begin(), order.begin() + 3, order.end(),
                      [&](std::uint8_t a, std::uint8_t b) { return weight[a] > weight[b]; });
    KeyByteFinding finding;
    for (std::size_t r = 0; r < 3; ++r) {
        finding.candidates.push_back({order[r], std::exp(weight[order[r]] - whole)});
    }
    finding.value = order[0];
    finding.confidence = finding.candidates[0].probability;
    finding.textBytes = statistics.samples[p];
    for (const Known& byte : here) {
        if (byte.offset < statistics.layout.plainEnd) {
            --finding.textBytes;
        }
        finding.known.push_back(
            {byte.what ? KnownSource::FileType : KnownSource::Padding, byte.offset, byte.plain,
             byte.what ? *byte.what : std::string("zero padding of the last block"),
             static_cast<std::uint8_t>(byte.undone ^ byte.plain)});
    }
    return finding;
}

// How far the plain bytes that the key read off gives lie from the text model's table: the
// Kullback-Leibler divergence of their spread from the table, in nats a byte. Running text of the
// model's language lies within a few tenths (markup and source code within about 0.6); bytes
// that are not text, or text of one or a few characters repeated (a file of zeros reads best as
// spaces), lie further, and then the statistics fit only by turning every key byte the same
// wrong way.
double TextDivergence(const LengthStatistics& statistics, std::size_t m,
                      const std::vector<KeyByteFinding>& findings) {
    std::array<double, 256> plain{};
    double total = 0;
    for (std::size_t p = 0; p < findings.size(); ++p) {
        for (std::size_t y = 0; y < 256; ++y) {
            plain[y ^ findings[p].value] += statistics.spread[p][y];
            total += statistics.spread[p][y];
        }
    }
    const Scores& logs = LogProbabilities(Models[m]);
    double divergence = 0;
    for (std::size_t b = 0; b < 256; ++b) {
        if (plain[b] > 0) {
            const double share = plain[b] / total;
            divergence += share * (std::log(share) - logs[b]);
        }
    }
    return divergence;
}

// The key read off under one guess, with every byte's findings. The positions without known
// bytes read the same under every guess of one length and model: plain holds them once read.
std::vector<KeyByteFinding> ReadOff(const LengthStatistics& statistics, std::size_t m,
                                    const KnownAt& known, std::vector<KeyByteFinding>& plain) {
    const std::size_t n = statistics.layout.length;
    if (plain.empty()) {
        for (std::size_t p = 0; p < n; ++p) {
            plain.push_back(ReadOffByte(statistics, m, p, {}));
        }
    }
    std::vector<KeyByteFinding> findings = plain;
    for (const auto& [p, here] : known) {
        findings[p] = ReadOffByte(statistics, m, p, here);
    }
    return findings;
}

std::string KeyOf(const std::vector<KeyByteFinding>& findings) {
    std::string key;
    for (const KeyByteFinding& finding : findings) {
        key.push_back(static_cast<char>(finding.value));
    }
    return key;
}

double WholeKeyProbability(const std::vector<KeyByteFinding>& findings) {
    double probability = 1;
    for (const KeyByteFinding& finding : findings) {
        probability *= finding.confidence;
    }
    return probability;
}

} // namespace

std::string TextModelName(TextModel model) {
    return model == TextModel::English      ? kt::Tr("Kalvor", "English text")
           : model == TextModel::Indonesian ? kt::Tr("Kalvor", "Indonesian text")
                                            : kt::Tr("Kalvor", "bytes of any value");
}

std::string KnownByteWords(const KnownByte& known) {
    return known.source == KnownSource::Padding ? kt::Tr("Kalvor", "zero padding of the last block")
                                                : KnownPartWords(known.what);
}

CiphertextBreak BreakCiphertext(std::span<const std::uint8_t> encrypted) {
    assert(LooksEncrypted(encrypted));
    CiphertextBreak result;
    if (encrypted.size() < FixedHeaderLength) {
        throw NothingToBreak(
            kt::Tr("Kalvor", "the file ends inside its header, so it holds no block"));
    }
    const EncHeader header = ReadEncHeader(encrypted);
    const bool chaining = header.Chaining;
    result.mode = chaining ? CipherMode::CipherBlockChaining : CipherMode::ElectronicCodeBook;
    result.plainLength = *header.PlainLength;
    const std::vector<Layout> layouts = Layouts(encrypted.size(), header, result.plainLength,
                                                result.lengthsFromSize, result.lengthsNotTried);
    if (layouts.empty()) {
        throw NothingToBreak(result.plainLength == 0
                                 ? kt::Tr("Kalvor", "its plain text is empty, so it holds no block")
                                 : kt::Tr("Kalvor", "it holds no whole block under any key length "
                                                    "that could be tried"));
    }

    // Under a guessed length the plain length is not believed, and neither are the trailers
    // placed by it.
    std::vector<KnownFileType> types = KnownFileTypes(result.plainLength);
    if (!result.lengthsFromSize) {
        for (KnownFileType& type : types) {
            std::erase_if(type.parts, [](const KnownPart& part) { return part.fromEnd; });
        }
        std::erase_if(types, [](const KnownFileType& type) { return type.parts.empty(); });
        // Variants that differed only at the end are one now.
        std::vector<KnownFileType> distinct;
        for (KnownFileType& type : types) {
            const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const auto& kept) {
                return kept.family == type.family &&
                       std::equal(kept.parts.begin(), kept.parts.end(), type.parts.begin(),
                                  type.parts.end(), [](const KnownPart& a, const KnownPart& b) {
                                      return a.offset == b.offset && a.bytes == b.bytes;
                                  });
            });
            if (!seen) {
                distinct.push_back(std::move(type));
            }
        }
        types = std::move(distinct);
    }
    std::map<std::string, std::size_t> variants;
    for (const KnownFileType& type : types) {
        ++variants[type.family];
    }
    // Half the weight for no file type, the other half shared by the families, and a family's
    // share by its variants; the three text models and the lengths alike.
    const double families = static_cast<double>(variants.size());
    const auto typePrior = [&](std::ptrdiff_t type) {
        return type < 0
                   ? std::log(0.5)
                   : std::log(0.5 / families / static_cast<double>(variants[types[type].family]));
    };
    const double modelPrior = std::log(1.0 / Models.size());
    const double lengthPrior = std::log(1.0 / static_cast<double>(layouts.size()));

    std::vector<LengthStatistics> statistics;
    std::vector<Guess> guesses;
    for (std::size_t l = 0; l < layouts.size(); ++l) {
        statistics.push_back(Measure(encrypted, chaining, layouts[l]));
        for (std::ptrdiff_t t = -1; t < static_cast<std::ptrdiff_t>(types.size()); ++t) {
            const KnownAt known =
                KnownUnder(statistics[l], t < 0 ? nullptr : &types[t], encrypted, chaining);
            for (std::size_t m = 0; m < Models.size(); ++m) {
                guesses.push_back({l, t, m,
                                   GuessScore(statistics[l], m, known) + typePrior(t) + modelPrior +
                                       lengthPrior});
            }
        }
    }
    std::vector<double> scores;
    for (const Guess& guess : guesses) {
        scores.push_back(guess.score);
    }
    const double evidence = LogSumExp(scores);
    std::vector<double> lengthProbability(layouts.size(), 0.0);
    for (const Guess& guess : guesses) {
        lengthProbability[guess.lengthIndex] += std::exp(guess.score - evidence);
    }
    for (std::size_t l = 0; l < layouts.size(); ++l) {
        // The sums may round a little past 1.
        result.lengths.push_back({layouts[l].length, std::min(1.0, lengthProbability[l])});
    }
    std::stable_sort(result.lengths.begin(), result.lengths.end(),
                     [](const LengthCandidate& a, const LengthCandidate& b) {
                         return a.probability > b.probability;
                     });

    // The best guesses read off into keys; a key's probability sums over the guesses that give it,
    // and the most probable key is taken.
    const std::size_t readOff = std::min(GuessesReadOff, guesses.size());
    std::partial_sort(guesses.begin(), guesses.begin() + static_cast<std::ptrdiff_t>(readOff),
                      guesses.end(),
                      [](const Guess& a, const Guess& b) { return a.score > b.score; });
    struct Reading {
        std::size_t length;
        double probability; // of the guess
        std::vector<KeyByteFinding> findings;
        std::uint64_t paddingBytes;
    };
    std::vector<Reading> readings;
    std::vector<std::size_t> firstReading; // by result.guesses
    std::map<std::pair<std::size_t, std::size_t>, std::vector<KeyByteFinding>> plainPositions;
    for (std::size_t g = 0; g < readOff; ++g) {
        const Guess& guess = guesses[g];
        const LengthStatistics& under = statistics[guess.lengthIndex];
        const KnownFileType* type = guess.type < 0 ? nullptr : &types[guess.type];
        const KnownAt known = KnownUnder(under, type, encrypted, chaining);
        std::size_t model = guess.model;
        std::vector<KeyByteFinding> findings =
            ReadOff(under, model, known, plainPositions[{guess.lengthIndex, model}]);
        const double divergence =
            Models[model] == TextModel::AnyBytes ? 0.0 : TextDivergence(under, model, findings);
        if (divergence > MaxTextDivergence) {
            model = AnyBytesModel;
            findings = ReadOff(under, model, known, plainPositions[{guess.lengthIndex, model}]);
        }
        readings.push_back({under.layout.length, std::min(1.0, std::exp(guess.score - evidence)),
                            std::move(findings), under.layout.End() - under.layout.plainEnd});
        const Reading& reading = readings.back();
        const double probability = reading.probability * WholeKeyProbability(reading.findings);
        const std::string key = KeyOf(reading.findings);
        const auto same = std::find_if(result.guesses.begin(), result.guesses.end(),
                                       [&](const KeyGuess& seen) { return seen.key == key; });
        if (same != result.guesses.end()) {
            same->probability += probability;
            continue;
        }
        result.guesses.push_back({under.layout.length,
                                  type ? type->family + " (" + type->variant + ")" : std::string(),
                                  type ? type->words : std::string(), Models[model], key,
                                  probability, divergence, model != guess.model});
        firstReading.push_back(g);
    }
    std::vector<std::size_t> order(result.guesses.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return result.guesses[a].probability > result.guesses[b].probability;
    });
    std::vector<KeyGuess> sorted;
    for (const std::size_t g : order) {
        sorted.push_back(result.guesses[g]);
    }
    result.guesses = std::move(sorted);
    const Reading& taken = readings[firstReading[order.front()]];
    result.bytes = taken.findings;
    result.paddingBytes = taken.paddingBytes;
    result.confidence = std::min(1.0, result.guesses.front().probability);
    result.sure = result.confidence >= SureConfidence;

    // A byte's confidence is its probability over all the guesses read off, not only under the
    // one taken: a byte that a file type gives is no surer than the file type. The guesses of
    // other lengths, and those not read off, count against it.
    std::vector<Scores> mass(taken.length, Scores{});
    for (const Reading& reading : readings) {
        if (reading.length != taken.length) {
            continue;
        }
        for (std::size_t p = 0; p < taken.length; ++p) {
            for (const KeyByteCandidate& candidate : reading.findings[p].candidates) {
                mass[p][candidate.value] += reading.probability * candidate.probability;
            }
        }
    }
    for (std::size_t p = 0; p < taken.length; ++p) {
        KeyByteFinding& finding = result.bytes[p];
        std::array<std::uint8_t, 256> byMass{};
        std::iota(byMass.begin(), byMass.end(), std::uint8_t{0});
        std::partial_sort(byMass.begin(), byMass.begin() + 3, byMass.end(),
                          [&](std::uint8_t a, std::uint8_t b) { return mass[p][a] > mass[p][b]; });
        finding.confidence = std::min(1.0, mass[p][finding.value]);
        finding.candidates.clear();
        finding.candidates.push_back({finding.value, finding.confidence});
        for (std::size_t r = 0; r < 3 && finding.candidates.size() < 3; ++r) {
            if (byMass[r] != finding.value) {
                finding.candidates.push_back({byMass[r], std::min(1.0, mass[p][byMass[r]])});
            }
        }
    }
    return result;
}

} // namespace kalvor
