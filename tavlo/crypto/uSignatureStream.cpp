#include "uSignatureStream.h"

#include "Unit_RSA.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tavlo {
namespace {

bool IsHexDigit(char c) {
    return signature_bytes::Classes[static_cast<unsigned char>(c)] == signature_bytes::Digit;
}

// The characters of a long hexadecimal token taken into its residue at a time: each step is one
// HexMod of a text a little longer than this.
constexpr std::size_t PieceLength = std::size_t{1} << 20;
// A count of more than 16 significant hexadecimal digits is beyond any 32-bit integer, whatever
// digits follow.
constexpr std::size_t SignificantKept = 17;
// ShownText shows 40 characters of a text and marks a longer one.
constexpr std::size_t ShownKept = 41;

} // namespace

SignaturePartCollector::SignaturePartCollector(DigitString modulus)
    : modulus_(std::move(modulus)) {}

void SignaturePartCollector::Append(std::string_view piece) {
    if (rawWhole_) {
        if (raw_.size() + piece.size() <= RawLimit) {
            raw_.append(piece);
        } else {
            rawWhole_ = false;
            std::string().swap(raw_);
        }
    }
    const std::size_t size = piece.size();
    std::size_t i = 0;
    while (i < size) {
        if (signature_bytes::IsSeparator(piece[i])) {
            if (current_) {
                EndToken();
            }
            ++i;
            continue;
        }
        const std::size_t start = i;
        bool hexadecimal = true;
        i = signature_bytes::TokenEnd(piece, start, hexadecimal);
        const std::string_view characters = piece.substr(start, i - start);
        // A short token whole in this piece is kept as it is, without the bookkeeping of a long
        // one.
        if (!current_ && i < size && characters.size() <= LongToken) {
            ++count_;
            Token& token = Slot();
            token.text.assign(characters);
            token.length = characters.size();
            token.ordinal = count_;
            token.hexadecimal = hexadecimal;
            if (!token.hexadecimal && !firstNotHexadecimal_) {
                firstNotHexadecimal_ = token;
            }
            continue;
        }
        AppendToToken(characters);
    }
}

// Where the token just counted is kept: among all of them up to MaxDigestTokens, then in the one
// of the last two places that the token before the one before it held.
SignaturePartCollector::Token& SignaturePartCollector::Slot() {
    if (count_ <= MaxDigestTokens) {
        return tokens_.emplace_back();
    }
    if (count_ == MaxDigestTokens + 1) {
        tail_[(count_ - 1) % 2] = std::move(tokens_.back());
        std::vector<Token>().swap(tokens_);
    }
    return tail_[count_ % 2];
}

void SignaturePartCollector::AppendToToken(std::string_view characters) {
    if (!current_) {
        current_ = Token();
    }
    Token& token = *current_;
    token.hexadecimal =
        token.hexadecimal && std::all_of(characters.begin(), characters.end(), IsHexDigit);
    std::string_view significant = characters;
    if (token.significant.empty()) {
        significant.remove_prefix(std::min(significant.find_first_not_of('0'), significant.size()));
    }
    if (token.significant.size() < SignificantKept) {
        token.significant.append(significant.substr(0, SignificantKept - token.significant.size()));
    }
    const bool wasLong = token.length > LongToken;
    token.length += characters.size();
    if (token.length <= LongToken) {
        token.text.append(characters);
        return;
    }
    if (!token.hexadecimal) {
        std::string().swap(token.pending);
        if (!wasLong) {
            token.text.append(characters.substr(0, ShownKept));
            token.text.resize(std::min(token.text.size(), ShownKept));
        }
        return;
    }
    if (!wasLong) {
        token.pending = std::move(token.text);
        token.text = token.pending.substr(0, ShownKept);
    }
    token.pending.append(characters);
    if (token.pending.size() >= PieceLength) {
        ReducePending(token);
    }
}

// r := (r · 16^k + piece) mod n for the k pending characters: the value of the digits read so
// far, modulo n, which is all that decrypting the token looks at.
void SignaturePartCollector::ReducePending(Token& token) const {
    if (token.pending.empty()) {
        return;
    }
    token.residue = HexMod(DecToHex(token.residue) + token.pending, modulus_);
    token.pending.clear();
}

void SignaturePartCollector::EndToken() {
    Token token = std::move(*current_);
    current_.reset();
    ++count_;
    if (token.length > LongToken && token.hexadecimal) {
        ReducePending(token);
        std::string().swap(token.pending);
    }
    token.ordinal = count_;
    if (!token.hexadecimal && !firstNotHexadecimal_) {
        firstNotHexadecimal_ = token;
    }
    Slot() = std::move(token);
}

std::string SignaturePartCollector::Shown(const Token& token, bool last) const {
    if (token.length <= LongToken) {
        return token.text;
    }
    if (!token.hexadecimal) {
        // The start of the token, still not hexadecimal and still marked as longer than shown.
        std::string shown = token.text;
        if (std::all_of(shown.begin(), shown.end(), IsHexDigit)) {
            shown += 'G';
        }
        return shown;
    }
    if (last) {
        return token.significant.empty() ? "0" : token.significant;
    }
    return DecToHex(token.residue);
}

std::string SignaturePartCollector::Text() {
    if (current_) {
        EndToken();
    }
    if (rawWhole_) {
        return raw_;
    }
    std::vector<std::string> shown;
    if (count_ <= MaxDigestTokens) {
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            shown.push_back(Shown(tokens_[i], i + 1 == tokens_.size()));
        }
    } else {
        const Token& secondToLast = tail_[(count_ - 1) % 2];
        if (firstNotHexadecimal_ && firstNotHexadecimal_->ordinal < secondToLast.ordinal) {
            shown.push_back(Shown(*firstNotHexadecimal_, false));
        }
        shown.resize(MaxDigestTokens - 1, "0");
        shown.push_back(Shown(secondToLast, false));
        shown.push_back(Shown(tail_[count_ % 2], true));
    }
    std::string text;
    for (const std::string& token : shown) {
        if (!text.empty()) {
            text += ' ';
        }
        text += token;
    }
    return text;
}

namespace {

// True when one of the eight bytes of word is byte: the classic test for a zero byte, applied to
// word with byte cleared to zero. It never reports a byte that is not there.
bool HasByte(std::uint64_t word, char byte) {
    constexpr std::uint64_t Ones = 0x0101010101010101ULL;
    const std::uint64_t cleared = word ^ (Ones * static_cast<unsigned char>(byte));
    return ((cleared - Ones) & ~cleared & (Ones << 7)) != 0;
}

// The position of the first CR, LF or NUL of bytes from `from` on, or its size: sixteen bytes at
// a time where the processor compares them at once, else eight, over the runs between line breaks,
// which make up most of a text.
std::size_t NextSpecial(std::string_view bytes, std::size_t from) {
    std::size_t i = from;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i nul = _mm_setzero_si128();
    for (; i + 16 <= bytes.size(); i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        const __m128i found =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf)),
                         _mm_cmpeq_epi8(chunk, nul));
        if (const int mask = _mm_movemask_epi8(found)) {
            return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask)));
        }
    }
#endif
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        if (HasByte(word, '\r') || HasByte(word, '\n') || HasByte(word, '\0')) {
            break;
        }
    }
    while (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n' && bytes[i] != '\0') {
        ++i;
    }
    return i;
}

} // namespace

bool DocumentNormalizer::Append(std::string_view bytes, std::string& out) {
    out.clear();
    if (ended_) {
        return false;
    }
    out.reserve(2 * bytes.size());
    std::size_t runStart = 0;
    for (std::size_t i = NextSpecial(bytes, 0); i < bytes.size(); i = NextSpecial(bytes, i + 1)) {
        const char c = bytes[i];
        if (i > runStart) {
            out.append(bytes.data() + runStart, i - runStart);
            afterCr_ = false;
        }
        runStart = i + 1;
        if (c == '\0') {
            ended_ = true;
            break;
        }
        // The LF of a CR LF was written with its CR.
        if (c == '\n' && afterCr_) {
            afterCr_ = false;
            continue;
        }
        out.append("\r\n");
        afterCr_ = c == '\r';
    }
    if (!ended_ && runStart < bytes.size()) {
        out.append(bytes.data() + runStart, bytes.size() - runStart);
        afterCr_ = false;
    }
    length_ += out.size();
    return !ended_;
}

NormalizedDigest::NormalizedDigest(std::size_t skip) : skip_(skip) {
    Md5Init(context_);
}

bool NormalizedDigest::Append(std::string_view bytes) {
    const bool more = normalizer_.Append(bytes, text_);
    std::string_view text = text_;
    const std::size_t skipped = std::min(skip_, text.size());
    skip_ -= skipped;
    text.remove_prefix(skipped);
    hashed_ = text;
    Md5Update(context_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    return more;
}

std::string NormalizedDigest::Hex() {
    // No piece follows: the text of the last one is not kept while the caller goes on.
    std::string().swap(text_);
    hashed_ = {};
    return Md5ToHex(Md5Final(context_));
}

} // namespace tavlo
