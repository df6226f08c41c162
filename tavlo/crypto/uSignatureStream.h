#pragma once

// A signed document read in pieces, for documents of any size: the signature part collected in
// memory that does not grow with it, and the document part's digest taken as its text goes by.

#include "UMD5.h"
#include "Unit_new_int.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// A signature part given in pieces. Text() is the part itself while it is at most RawLimit bytes
// long; a longer part becomes a shorter text that RsaDecrypt and ReadSignatureTokens with this
// modulus read exactly as the whole part: the same tokens that they look at, the same errors, the
// same digits. That holds because they look at a signature in only these ways: the number of
// tokens, the first token that is not hexadecimal (shown by its first 40 characters), the last
// token's value, and the values modulo n of the other tokens, which they take only when there are
// at most MaxDigestTokens of them (more cannot decrypt to the 64 digits of a digest). So a token
// longer than LongToken characters is kept as its value modulo n (in hexadecimal) when it is
// hexadecimal, as its significant digits up to 17 when it is the last one (a count of more than
// 16 significant digits is refused like any beyond a 32-bit integer, with those digits shown),
// and as its start when it is not hexadecimal; and beyond MaxDigestTokens tokens only the first
// one that is not hexadecimal and the last two are kept, with as many tokens "0" between as keep
// the count above MaxDigestTokens. The modulus must have passed CheckKeyAndModulus.
class SignaturePartCollector {
public:
    static constexpr std::size_t RawLimit = std::size_t{1} << 20;
    static constexpr std::size_t LongToken = 4096;
    static constexpr std::size_t MaxDigestTokens = 66;

    explicit SignaturePartCollector(DigitString modulus);
    void Append(std::string_view piece);
    // After the last piece.
    std::string Text();

private:
    // A token as far as it has been read.
    struct Token {
        std::string text; // the whole token up to LongToken characters, else its first 41
        std::size_t length = 0;
        std::size_t ordinal = 0; // its place among the tokens, from 1, once it has ended
        bool hexadecimal = true;
        std::string significant;   // its first 17 significant digits
        DigitString residue = "0"; // of a long hexadecimal token: its digits so far, modulo n
        std::string pending;       // the digits read after those
    };
    Token& Slot();
    void AppendToToken(std::string_view characters);
    void EndToken();
    void ReducePending(Token& token) const;
    std::string Shown(const Token& token, bool last) const;

    DigitString modulus_;
    std::string raw_;
    bool rawWhole_ = true;
    std::optional<Token> current_;
    std::vector<Token> tokens_; // all of them while there are at most MaxDigestTokens
    Token tail_[2];             // then the last two, the last one at count_ % 2
    std::size_t count_ = 0;     // tokens ended
    std::optional<Token> firstNotHexadecimal_;
};

// A document's bytes, given in pieces, turned into its text as the editor loads it: every CR LF,
// lone CR and lone LF becomes CR LF, and the text ends at the first NUL.
class DocumentNormalizer {
public:
    // The text of bytes, after the bytes given before, into out (emptied first). False once the
    // text has ended at a NUL: the rest of the bytes are no part of it.
    bool Append(std::string_view bytes, std::string& out);
    // The characters of text so far.
    std::uintmax_t Length() const { return length_; }

private:
    bool afterCr_ = false;
    bool ended_ = false;
    std::uintmax_t length_ = 0;
};

// The MD5 digest, in hexadecimal, of a document's text (DocumentNormalizer) without its first
// `skip` characters, from its bytes given in pieces.
class NormalizedDigest {
public:
    explicit NormalizedDigest(std::size_t skip = 0);
    bool Append(std::string_view bytes); // as DocumentNormalizer::Append
    // The characters of the text so far, the skipped ones included.
    std::uintmax_t Length() const { return normalizer_.Length(); }
    // The text that the last Append hashed, until the next Append.
    std::string_view Hashed() const { return hashed_; }
    // After the last piece.
    std::string Hex();

private:
    DocumentNormalizer normalizer_;
    Md5Context context_;
    std::size_t skip_;
    std::string text_;
    std::string_view hashed_;
};

} // namespace tavlo
