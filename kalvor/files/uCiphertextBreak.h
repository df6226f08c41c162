#pragma once

// The ciphertext-only attack on Kalvor's cipher. Rotating a cipher block right by one bit and
// XORing it with the block before it (chaining mode; the IV before the first, both in the file)
// leaves the plain block XORed with the key: a repeating-key XOR whose period is the key's length.
// Key byte i is then told by the plain bytes at positions i, i + n, i + 2n, ...:
//
// - the zero bytes that pad the last block give their key bytes as they are;
// - a file type told by fixed bytes (signatures, first chunks, trailers) gives the key bytes under
//   them, and only a type whose bytes agree with each other, the padding and the rest of the file
//   is believed;
// - for what remains, the byte statistics of English or Indonesian running text: the key byte
//   under which a position's bytes look most like text.
//
// Every guess (key length, file type and its variant, kind of text) is weighed by Bayes' rule:
// the likelihood of the whole file under the guess, each key byte summed over its 256 values, so
// that a longer key or a guess with more variants pays for what it can explain. The key bytes are
// then read off under the best guess, each with the probability that it is right; the statistics
// count as half the evidence they seem, since the bytes of a text depend on their neighbours while
// the tables score each byte alone; and a text whose bytes lie far from the table it is read by
// (a file of zeros reads best as spaces) has its statistics set aside. The overall confidence is
// the probability of the whole key: that of the guesses that give it, times its bytes'. Below
// SureConfidence the break is not sure.

#include "uFileCommands.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalvor {

// Keys longer than this are not tried: a key of the dialogs is typed, and beyond it the
// statistics would cost more than they could find.
constexpr std::size_t MaxBrokenKeyLength = 4096;
// When the file's size and its plain length fit no key length (a file cut short or a length field
// changed), the lengths up to this one are all tried.
constexpr std::size_t MaxGuessedKeyLength = 64;
constexpr double SureConfidence = 0.99;
// Plain bytes further than this from a text table (Kullback-Leibler divergence, nats a byte) are
// not taken for that text; see TextDivergence.
constexpr double MaxTextDivergence = 1.0;

enum class TextModel { English, Indonesian, AnyBytes };

enum class KnownSource { Padding, FileType };

// A plain byte known at one offset, and what it says of its key byte.
struct KnownByte {
    KnownSource source = KnownSource::Padding;
    std::uint64_t offset = 0; // in the plain text
    std::uint8_t plain = 0;
    std::string what;       // the padding, or the part of the file type (in English)
    std::uint8_t gives = 0; // the key byte it gives
};

struct KeyByteCandidate {
    std::uint8_t value = 0;
    double probability = 0;
};

struct KeyByteFinding {
    std::uint8_t value = 0;
    double confidence = 0;
    std::vector<KnownByte> known;             // padding and fixed bytes at this key position
    std::uint64_t textBytes = 0;              // plain bytes the statistics scored here
    std::vector<KeyByteCandidate> candidates; // best first, value first, at most 3
};

struct LengthCandidate {
    std::size_t length = 0;
    double probability = 0;
};

// One whole guess and the key read off under it.
struct KeyGuess {
    std::size_t length = 0;
    std::string fileType;      // "PNG (colour type 2, then IDAT)"; empty: none
    std::string fileTypeWords; // the same in the run's language, for people
    TextModel textModel = TextModel::AnyBytes;
    std::string key;
    double probability = 0; // of this key, the guess's share times its bytes'
    // How far the plain bytes lie from the guessed text's table (nats a byte; 0 for any bytes).
    double textDivergence = 0;
    // The guess was of text, but its plain bytes lie more than MaxTextDivergence from the table:
    // the key was read off as for bytes of any value, the statistics set aside.
    bool textSetAside = false;
};

struct CiphertextBreak {
    CipherMode mode = CipherMode::ElectronicCodeBook;
    std::uint64_t plainLength = 0;        // the header's
    bool lengthsFromSize = true;          // the size and plain length told the candidate lengths
    std::uint64_t lengthsNotTried = 0;    // candidates longer than MaxBrokenKeyLength
    std::vector<LengthCandidate> lengths; // every length tried, most probable first
    std::vector<KeyGuess> guesses;        // distinct keys, most probable first: [0] is taken
    std::uint64_t paddingBytes = 0;       // under the key length taken
    std::vector<KeyByteFinding> bytes;    // one a key byte, under guesses[0]
    double confidence = 0;
    bool sure = false;

    const KeyGuess& Taken() const { return guesses.front(); }
};

// The file holds no cipher block to break (an empty plain text, or a file cut inside its header).
class NothingToBreak : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// encrypted: the whole encrypted file, which must pass LooksEncrypted. At most the first 1 MiB of
// its blocks and its last blocks are read.
CiphertextBreak BreakCiphertext(std::span<const std::uint8_t> encrypted);

// "English text", "Indonesian text", "bytes of any value".
std::string TextModelName(TextModel model);

// What a known byte is, in the run's language.
std::string KnownByteWords(const KnownByte& known);

} // namespace kalvor
