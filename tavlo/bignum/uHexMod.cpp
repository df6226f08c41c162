#include "uHexMod.h"

#include "Unit_new_int.h"
#include "uDivision.h"
#include "uModPow.h"
#include "uMontgomery.h"
#include "uProducts.h"
#include "uRadixConversion.h"

#include <algorithm>
#include <array>
#include <thread>

namespace tavlo::detail {

namespace {

constexpr std::uint8_t NotHexadecimal = 0xFF;

constexpr std::array<std::uint8_t, 256> HexDigitValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(NotHexadecimal);
    for (int c = 0; c < 10; ++c)
        values[std::size_t('0' + c)] = std::uint8_t(c);
    for (int c = 0; c < 6; ++c)
        values[std::size_t('A' + c)] = std::uint8_t(10 + c);
    return values;
}();

// Word k of the value of the hexadecimal digits h, counted from the least significant; 0 beyond
// the text. Any character that is no hexadecimal digit leaves its bits in invalid.
Word HexWord(std::string_view h, std::size_t k, std::uint8_t& invalid) {
    if (16 * k >= h.size())
        return 0;
    const std::size_t end = h.size() - 16 * k;
    Word value = 0;
    for (std::size_t i = end >= 16 ? end - 16 : 0; i < end; ++i) {
        const std::uint8_t digit = HexDigitValues[static_cast<unsigned char>(h[i])];
        invalid |= digit & 0xF0;
        value = (value << 4) | (digit & 15);
    }
    return value;
}

// Any text HexToDec reads, modulo m: Horner's rule over pieces of the text, r := (r · 16^k + piece)
// mod m for each piece of k characters, most significant first. A piece is a few hundred words
// long, so each step is one long division of a number a little longer than the piece by m.
Words PiecewiseHexMod(std::string_view h, const Words& m) {
    const std::size_t pieceLength = 16 * std::max<std::size_t>(2 * m.size(), 512);
    Words rest;
    for (std::size_t start = 0; start < h.size(); start += pieceLength) {
        const std::string_view piece = h.substr(start, pieceLength);
        rest = Add<BinaryRadix>(ShiftLeftBits(rest, 4 * piece.size()), HexWords(piece, h));
        rest = DivModWords(rest, m).remainder;
    }
    return rest;
}

// Two steps of Montgomery's reduction in one pass over m: the multiple q0·m that clears w[0], and
// q1·m one word up that clears w[1] as the first step leaves it. The second row trails the first by
// one word, so that each word of the window is read and written once for both, and the two carry
// chains run side by side. add(j, x) adds x at window position offset + j, carries passed up.
template <class Add>
void ClearTwoWords(Word* w, const Word* m, std::size_t n, Word negInverse, const Add& add,
                   std::size_t offset) {
    const Word q0 = w[0] * negInverse;
    Word carry0 = 0;
    MulAddWords(q0, m[0], w[0], 0, carry0); // the low word is zero: w[0] is cleared
    if (n == 1) {
        add(offset + 1, carry0);
        const Word q1 = w[1] * negInverse;
        Word carry1 = 0;
        MulAddWords(q1, m[0], w[1], 0, carry1);
        add(offset + 2, carry1);
        return;
    }
    w[1] = MulAddWords(q0, m[1], w[1], carry0, carry0);
    const Word q1 = w[1] * negInverse;
    Word carry1 = 0;
    MulAddWords(q1, m[0], w[1], 0, carry1);
    for (std::size_t j = 2; j < n; ++j) {
        const Word first = MulAddAdd(q0, m[j], w[j], carry0);
        w[j] = MulAddAdd(q1, m[j - 1], first, carry1);
    }
    // Word n takes the first row's carry and the second row's last product.
    Word overflow0 = carry0;
    const Word top = BinaryRadix::AddWithCarry(w[n], 0, overflow0);
    w[n] = MulAddWords(q1, m[n - 1], top, carry1, carry1);
    add(offset + n + 1, overflow0);
    add(offset + n + 1, carry1);
}

// Upper-case hexadecimal digits modulo an odd m of n words by Montgomery's reduction, streamed
// from the least significant end: each step adds the multiple q·m that clears the lowest word of
// the running sum T (q = T_0 · (-m^-1) mod 2^64) and drops that word, so after the E words above
// the top n are dropped, the window holds (value + Q·m) / 2^(64E), which is value · 2^(-64E) mod
// m and below 2^(64n) + m. One multiplication by 2^(64E) mod m then gives the remainder. Each word
// of the text costs n products of words and no division, and the window is a few hundred words.
Words MontgomeryHexMod(std::string_view h, const Words& m) {
    const std::size_t n = m.size();
    const std::size_t total = (h.size() + 15) / 16;
    std::uint8_t invalid = 0; // the caller has checked the digits
    const auto word = [&](std::size_t k) { return HexWord(h, k, invalid); };
    if (total <= n + 1) {
        Words value(total);
        for (std::size_t k = 0; k < total; ++k)
            value[k] = word(k);
        Trim(value);
        return DivModWords(value, m).remainder;
    }
    const Word negInverse = NegatedInverse(m[0]);

    // window[j] is word base + j of the running sum. A batch of eliminations touches words up to
    // n + 1 above its last one, which the window's length leaves room for.
    const std::size_t batchSize = std::max<std::size_t>(n, 256);
    Words window(n + batchSize + 2, 0);
    const auto add = [&](std::size_t j, Word addend) {
        for (; addend != 0; ++j)
            window[j] = BinaryRadix::AddWithCarry(window[j], 0, addend);
    };
    const std::size_t eliminations = total - n;
    std::size_t base = 0;
    std::size_t loaded = 0;
    while (base < eliminations) {
        const std::size_t batch = std::min(batchSize, eliminations - base);
        for (; loaded <= base + batch + n && loaded < total; ++loaded)
            add(loaded - base, word(loaded));
        std::size_t i = 0;
        for (; i + 1 < batch; i += 2)
            ClearTwoWords(window.data() + i, m.data(), n, negInverse, add, i);
        if (i < batch) {
            const Word q = window[i] * negInverse;
            Word carry = 0;
            for (std::size_t j = 0; j < n; ++j)
                window[i + j] = MulAddWords(q, m[j], window[i + j], carry, carry);
            add(i + n, carry);
        }
        std::copy(window.begin() + std::ptrdiff_t(batch), window.end(), window.begin());
        std::fill(window.end() - std::ptrdiff_t(batch), window.end(), 0);
        base += batch;
    }
    Words reduced(window.begin(), window.begin() + std::ptrdiff_t(n + 2));
    Trim(reduced);
    const Words scale =
        ToWords(ModPow(Nat{2}, ParseDigits(std::to_string(64 * eliminations)), ToDecimal(m)));
    return DivModWords(MulWords(reduced, scale), m).remainder;
}

// A text of millions of digits is cut in two halves reduced at once on two threads, where the
// machine has them: value = high · 16^k + low, k being the length of the low half, so the
// remainder is (r_high · (2^(4k) mod m) + r_low) mod m.
Words ParallelHexMod(std::string_view h, const Words& m) {
    constexpr std::size_t MinParallelLength = std::size_t{1} << 22;
    if (h.size() < MinParallelLength || std::thread::hardware_concurrency() < 2)
        return MontgomeryHexMod(h, m);
    const std::string_view high = h.substr(0, h.size() / 2);
    const std::string_view low = h.substr(high.size());
    Words highRest;
    std::thread highThread([&] { highRest = MontgomeryHexMod(high, m); });
    Words lowRest;
    try {
        lowRest = MontgomeryHexMod(low, m);
    } catch (...) {
        highThread.join();
        throw;
    }
    highThread.join();
    const Words scale =
        ToWords(ModPow(Nat{2}, ParseDigits(std::to_string(4 * low.size())), ToDecimal(m)));
    return DivModWords(Add<BinaryRadix>(MulWords(highRest, scale), lowRest), m).remainder;
}

} // namespace

Words HexWords(std::string_view h, std::string_view whole) {
    Words words((h.size() + 15) / 16);
    std::uint8_t invalid = 0;
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = HexWord(h, k, invalid);
    if (invalid == 0) {
        Trim(words);
        return words;
    }
    // Characters past "F" count their code minus 48, which may exceed 15: the values are summed
    // as two numbers, their low and their high nibbles.
    const std::size_t wordCount = h.size() / 16 + 1;
    Words low(wordCount, 0);
    Words high(wordCount, 0);
    for (std::size_t i = 0; i < h.size(); ++i) {
        const auto code = static_cast<unsigned char>(h[h.size() - 1 - i]);
        if (code < '0')
            throw InvalidInteger(whole);
        const Word v = code >= 'A' && code <= 'F' ? Word(code - 'A' + 10) : Word(code - '0');
        low[i / 16] |= (v & 15) << (4 * (i % 16));
        high[(i + 1) / 16] |= (v >> 4) << (4 * ((i + 1) % 16));
    }
    Trim(low);
    Trim(high);
    return Add<BinaryRadix>(low, high);
}

Words HexModWords(std::string_view h, const Words& m) {
    assert(!m.empty());
    const bool hexadecimal = std::all_of(h.begin(), h.end(), [](char c) {
        return HexDigitValues[static_cast<unsigned char>(c)] != NotHexadecimal;
    });
    return hexadecimal && m[0] % 2 == 1 ? ParallelHexMod(h, m) : PiecewiseHexMod(h, m);
}

} // namespace tavlo::detail
