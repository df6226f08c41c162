#pragma once

// RSA keys from two primes, and the RSA transform between digit strings and signature text.
//
// Signature text is upper-case hexadecimal tokens separated by single blanks: one token per full
// block of the message, then the last block, then the number of digits of the last block. A block
// is one digit shorter than the modulus, so every block is smaller than a modulus whose first digit
// is not "0" and comes back unchanged from encryption followed by decryption.
//
// Numbers a user typed (p, q, exponents, modulus) that are empty or not decimal raise
// InvalidInteger; the other refusals below raise RsaError with one of the messages that follow:
// complete Indonesian sentences for the user, meant to be shown as they are.

#include "Unit_new_int.h"
#include "uCatalogue.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

namespace tavlo {

// Keys from primes of 1000 digits have at most 2000; one modular power of a much longer modulus
// would keep the signing or the verifying busy for hours.
inline constexpr std::size_t MaxKeyDigits = 2000;
// A signature never counts more digits in its last block than a block holds; a larger count (only
// a changed signature has one) pads the block with zeros up to this many.
inline constexpr std::size_t MaxLastBlockDigits = 1000000;

// Below three digits no prime passes the trial division by the small primes, so a search for one
// would never end.
inline constexpr int MinPrimeDigits = 3;
// Past this a single candidate takes so long that neither a search nor its cancellation would
// answer the user in a useful time; it bounds prime and public exponent digit counts alike.
inline constexpr int MaxDigits = 1000;

inline constexpr kt::TText MsgPrimeDigitsTooFew = kt::Tx("TAVLO", "Jumlah digit minimal 3.");
inline constexpr kt::TText MsgExponentDigitsTooFew = kt::Tx("TAVLO", "Jumlah digit minimal 1.");
inline constexpr kt::TText MsgDigitsTooMany = kt::Tx("TAVLO", "Jumlah digit paling banyak 1000.");
inline constexpr kt::TText MsgPrimeTooSmall =
    kt::Tx("TAVLO", "Nilai p dan q harus lebih besar dari 1.");
inline constexpr kt::TText MsgNoPublicExponent =
    kt::Tx("TAVLO",
           "Tidak ada kunci publik dengan jumlah digit ini yang relatif prima terhadap phi dan n.");
inline constexpr kt::TText MsgNoPrivateExponent =
    kt::Tx("TAVLO", "Kunci publik harus lebih besar dari 0 dan relatif prima terhadap phi.");
inline constexpr kt::TText MsgNegativeKey =
    kt::Tx("TAVLO", "Kunci dan nilai n tidak boleh negatif.");
inline constexpr kt::TText MsgModulusZero = kt::Tx("TAVLO", "Nilai n tidak boleh nol.");
inline constexpr kt::TText MsgKeyTooLong =
    kt::Tx("TAVLO", "Kunci dan nilai n paling banyak 2000 digit.");
inline constexpr kt::TText MsgModulusTooShort =
    kt::Tx("TAVLO", "Nilai n harus terdiri dari minimal 2 digit.");
// %1 stands for the offending token.
inline constexpr kt::TText MsgTokenNotHexadecimal =
    kt::Tx("TAVLO", "Tanda tangan tidak valid: '%1' bukan bilangan heksadesimal.");
inline constexpr kt::TText MsgLastBlockTooLong =
    kt::Tx("TAVLO", "Tanda tangan tidak valid: jumlah digit blok terakhir terlalu besar.");

class RsaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A digit count as a user types it, in the key window and on the command line alike: a decimal
// integer with an optional sign ("+7", "-4", "007") that fits a signed 32-bit integer. Anything
// else raises InvalidInteger with the text.
int ReadDigitCount(std::string_view text);
// The digit counts a prime search accepts, MinPrimeDigits to MaxDigits, and those a public
// exponent accepts, 1 to MaxDigits; RsaError with MsgPrimeDigitsTooFew, MsgExponentDigitsTooFew
// or MsgDigitsTooMany otherwise.
void CheckPrimeDigitCount(int digits);
void CheckExponentDigitCount(int digits);

// "List index out of bounds (%d)": a signature text of fewer than two tokens, with the index of
// the missing last block (-1 for one token, -2 for none).
class ListIndexOutOfBounds : public std::out_of_range {
public:
    explicit ListIndexOutOfBounds(int index);
};

struct RsaPublicKeyParts {
    DigitString n;   // p * q
    DigitString phi; // (p - 1) * (q - 1), kept by the caller for RsaMakePrivateKey
    DigitString e;   // random, exactly `digits` digits, the first not "0", coprime to phi and n
};

// p and q are taken as given (no primality test) but must be at least 2; digits from 1 to
// MaxDigits.
// Raises RsaError when no exponent of that many digits is coprime to phi.
RsaPublicKeyParts RsaMakePublicKey(const DigitString& p, const DigitString& q, int digits);

// d = (k * phi + 1) / e for the least k >= 1 that divides evenly: the inverse of e modulo phi,
// and phi + 1 for e = 1. e must be at least 1 and coprime to phi.
DigitString RsaMakePrivateKey(const DigitString& phi, const DigitString& e);

// The message is cut from the left into blocks of length(modulus) - 1 digits, each raised to the
// power key modulo modulus. The modulus must not be zero (MsgModulusZero) and must have at least
// two characters; key and modulus have at most MaxKeyDigits significant digits (MsgKeyTooLong).
std::string RsaEncrypt(const DigitString& key, const DigitString& modulus,
                       const DigitString& message);
// The checks of key and modulus that RsaEncrypt and RsaDecrypt make first, with their errors.
void CheckKeyAndModulus(const DigitString& key, const DigitString& modulus);
// Tokens are split at blanks, CR and LF; full blocks are padded back with zeros to the block
// length, the last block to its digit count. Fewer than two tokens raise ListIndexOutOfBounds; a
// token that is not upper-case hexadecimal, or a digit count above MaxLastBlockDigits, RsaError; a
// digit count beyond a signed 32-bit integer, InvalidInteger.
DigitString RsaDecrypt(const DigitString& key, const DigitString& modulus,
                       std::string_view signatureText);
// How a signature text splits into tokens: blanks, CR and LF separate them, and a token is
// hexadecimal when all its bytes are upper-case hexadecimal digits. Each byte is classed by one
// table look-up, since a hostile signature may hold a hundred million tokens.
namespace signature_bytes {
enum Class : std::uint8_t { Separator = 0, Digit = 1, Other = 3 }; // classes OR to Other
inline constexpr std::array<std::uint8_t, 256> Classes = [] {
    std::array<std::uint8_t, 256> classes{};
    classes.fill(Other);
    for (const unsigned char c : std::string_view("0123456789ABCDEF")) {
        classes[c] = Digit;
    }
    for (const unsigned char c : std::string_view(" \r\n")) {
        classes[c] = Separator;
    }
    return classes;
}();
inline bool IsSeparator(char c) {
    return Classes[static_cast<unsigned char>(c)] == Separator;
}
// The end of the token that starts at `start` (the next separator or the text's end), and in
// `hexadecimal` whether it is a hexadecimal token.
inline std::size_t TokenEnd(std::string_view text, std::size_t start, bool& hexadecimal) {
    std::uint8_t seen = 0;
    std::size_t i = start;
    for (std::uint8_t byteClass = 0;
         i < text.size() && (byteClass = Classes[static_cast<unsigned char>(text[i])]) != Separator;
         ++i) {
        seen |= byteClass;
    }
    hexadecimal = seen != Other;
    return i;
}
} // namespace signature_bytes

// What a signature text tells of itself before any block is decrypted, read in one pass over it.
// The views point into the text.
struct SignatureTokens {
    std::size_t count = 0;           // tokens, at least two
    std::string_view lastBlock;      // the second-to-last token
    std::string_view countToken;     // the last token
    std::size_t lastBlockDigits = 0; // the count token's value
};
// RsaDecrypt's checks, in its order and with its errors, in time linear in the text's length.
SignatureTokens ReadSignatureTokens(const DigitString& key, const DigitString& modulus,
                                    std::string_view signatureText);
// The fewest digits that RsaDecrypt can give for these tokens: every block but the last gives at
// least blockLength digits and the last at least its count.
std::size_t DecryptedDigitsAtLeast(const SignatureTokens& tokens, std::size_t blockLength);
// Told of each block as it is decrypted: its token, the token's value modulo the modulus (the
// value raised to the power) and the block's digits, padded.
using DecryptedBlockVisitor = std::function<void(std::string_view token, const DigitString& value,
                                                 const DigitString& digits)>;
// RsaDecrypt of a text that ReadSignatureTokens has read. Each token is reduced modulo the modulus
// while it is converted, in time linear in its length.
DigitString RsaDecryptTokens(const DigitString& key, const DigitString& modulus,
                             std::string_view signatureText, const SignatureTokens& tokens,
                             const DecryptedBlockVisitor& visit = {});

struct PrimeSearchStats {
    long long candidates = 0;          // distinct draws looked at
    long long trialDivisionPassed = 0; // of those, how many passed the trial division by 2 to 251
};

// Draws candidates of `digits` digits until one passes the combined primality test. Skips
// candidates that begin with "0" and the value of otherPrime (the prime already generated, or
// empty). Returns nothing when stop is requested, which is looked at between candidates. Raises
// RsaError for fewer than MinPrimeDigits or more than MaxDigits.
std::optional<DigitString> GeneratePrime(int digits, const DigitString& otherPrime,
                                         std::stop_token stop = {},
                                         PrimeSearchStats* stats = nullptr);

} // namespace tavlo
