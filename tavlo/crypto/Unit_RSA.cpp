#include "Unit_RSA.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <utility>

namespace tavlo {

ListIndexOutOfBounds::ListIndexOutOfBounds(int index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}

namespace {

bool IsNegative(std::string_view number) {
    return number.front() == '-';
}

bool IsZero(std::string_view canonical) {
    return canonical == "0";
}

// The canonical form of text when it is a DigitString; a prime typed in some other form (or none
// yet) equals no candidate.
std::optional<DigitString> CanonicalIfDigits(const DigitString& text) {
    try {
        return BigCanonical(text);
    } catch (const InvalidInteger&) {
        return std::nullopt;
    }
}

// A number a user typed: decimal digits, not negative; its canonical form.
DigitString ReadNonNegative(const DigitString& number, kt::TText negativeMessage) {
    CheckDigitString(number);
    if (IsNegative(number)) {
        throw RsaError(kt::Tr(negativeMessage));
    }
    return BigCanonical(number);
}

} // namespace

void CheckKeyAndModulus(const DigitString& key, const DigitString& modulus) {
    const DigitString exponent = ReadNonNegative(key, MsgNegativeKey);
    const DigitString value = ReadNonNegative(modulus, MsgNegativeKey);
    if (IsZero(value)) {
        throw RsaError(kt::Tr(MsgModulusZero));
    }
    if (exponent.size() > MaxKeyDigits || value.size() > MaxKeyDigits) {
        throw RsaError(kt::Tr(MsgKeyTooLong));
    }
    if (modulus.size() < 2) {
        throw RsaError(kt::Tr(MsgModulusTooShort));
    }
}

namespace {

// Whether some number of `digits` digits (no leading zero) is coprime to phi, found by trying
// them in ascending order.
//
// The scan stops early for every phi that can occur: to pass over K numbers, phi must be divisible
// by every prime among them, about K / ln(10^(digits - 1)) primes of at least digits - 1 digits
// each, so phi would need about K / 2.3 digits. The scan is therefore never much longer than phi.
bool HasCoprimeOfDigits(const DigitString& phi, int digits) {
    DigitString candidate(static_cast<std::size_t>(digits), '0');
    candidate.front() = '1';
    while (candidate.size() == static_cast<std::size_t>(digits)) {
        if (IsCoprime(candidate, phi)) {
            return true;
        }
        candidate = BigAdd(candidate, "1");
    }
    return false;
}

// The inverse of a modulo m, for gcd(a, m) = 1 and m >= 2, by the extended Euclidean algorithm.
// Along the remainders r0 = m, r1 = a mod m, ... it keeps s with r = s * a (mod m); the
// coefficients are held reduced modulo m so that no negative number arises.
DigitString ModularInverse(const DigitString& a, const DigitString& m) {
    DigitString r0 = m;
    DigitString r1 = BigMod(a, m);
    DigitString s0 = "0";
    DigitString s1 = "1";
    while (!IsZero(r1)) {
        DivModResult division = BigDivMod(r0, r1);
        DigitString s2 = BigSub(s0, BigMod(BigMul(division.quotient, s1), m));
        if (IsNegative(s2)) {
            s2 = BigSub(m, s2.substr(1));
        }
        r0 = std::move(r1);
        r1 = std::move(division.remainder);
        s0 = std::move(s1);
        s1 = std::move(s2);
    }
    return s0;
}

struct TokenSurvey {
    std::size_t count = 0;
    std::optional<std::string_view> notHexadecimal; // the first such token
    std::string_view secondToLast;
    std::string_view last;
};

// What the first look at a signature needs, in one pass over its bytes: a hostile signature may
// hold a hundred million tokens, or one token of a quarter of a gigabyte, and nothing per token but
// this is done before their number is known to be small. Each byte is classed by one table look-up.
TokenSurvey SurveyTokens(std::string_view text) {
    TokenSurvey survey;
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (true) {
        while (i < size && signature_bytes::IsSeparator(text[i])) {
            ++i;
        }
        if (i == size) {
            return survey;
        }
        const std::size_t start = i;
        bool hexadecimal = true;
        i = signature_bytes::TokenEnd(text, start, hexadecimal);
        const std::string_view token = text.substr(start, i - start);
        ++survey.count;
        if (!hexadecimal && !survey.notHexadecimal) {
            survey.notHexadecimal = token;
        }
        survey.secondToLast = survey.last;
        survey.last = token;
    }
}

// Calls visit for each token of text, split at blanks, CR and LF, without collecting them.
template <class Visit>
void ForEachToken(std::string_view text, const Visit& visit) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (signature_bytes::IsSeparator(text[i])) {
            if (start < i) {
                visit(text.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    if (start < text.size()) {
        visit(text.substr(start));
    }
}

[[noreturn]] void ThrowNotHexadecimal(std::string_view token) {
    throw RsaError(kt::Format(kt::Tr(MsgTokenNotHexadecimal), {ShownText(token)}));
}

// Puts zeros in front of m until it has `width` characters; a longer m stays whole.
void AppendPadded(std::string& out, const DigitString& m, std::size_t width) {
    if (m.size() < width) {
        out.append(width - m.size(), '0');
    }
    out += m;
}

} // namespace

int ReadDigitCount(std::string_view text) {
    int digits = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // One plus sign may stand before the digits, as a minus sign may; never both.
    if (last - first > 1 && first[0] == '+' && first[1] != '-') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, last, digits);
    if (text.empty() || error != std::errc{} || end != last) {
        throw InvalidInteger(text);
    }
    return digits;
}

void CheckPrimeDigitCount(int digits) {
    if (digits < MinPrimeDigits) {
        throw RsaError(kt::Tr(MsgPrimeDigitsTooFew));
    }
    if (digits > MaxDigits) {
        throw RsaError(kt::Tr(MsgDigitsTooMany));
    }
}

void CheckExponentDigitCount(int digits) {
    if (digits < 1) {
        throw RsaError(kt::Tr(MsgExponentDigitsTooFew));
    }
    if (digits > MaxDigits) {
        throw RsaError(kt::Tr(MsgDigitsTooMany));
    }
}

RsaPublicKeyParts RsaMakePublicKey(const DigitString& p, const DigitString& q, int digits) {
    const DigitString first = ReadNonNegative(p, MsgPrimeTooSmall);
    const DigitString second = ReadNonNegative(q, MsgPrimeTooSmall);
    if (BigCompare(first, "2") < 0 || BigCompare(second, "2") < 0) {
        throw RsaError(kt::Tr(MsgPrimeTooSmall));
    }
    CheckExponentDigitCount(digits);

    // Canonical factors give a canonical product: a modulus with a leading zero would count that
    // zero in the block length and spoil the blocks.
    RsaPublicKeyParts key;
    key.n = BigMul(first, second);
    key.phi = BigMul(BigSub(first, "1"), BigSub(second, "1"));

    // An exponent that shares a factor with n is a multiple of p or q, and e = p or e = q hands
    // the private key to anyone who holds the public one; so e must be coprime to phi * n. A
    // product that every exponent of this length shares a factor with would keep the draw below
    // going for ever; 1 (for one digit) is coprime to everything.
    const DigitString forbidden = BigMul(key.phi, key.n);
    if (!HasCoprimeOfDigits(forbidden, digits)) {
        throw RsaError(kt::Tr(MsgNoPublicExponent));
    }
    DigitString previous;
    while (true) {
        DigitString e = FreshRandomDigits(digits, previous);
        if (e.front() != '0' && IsCoprime(e, forbidden)) {
            key.e = std::move(e);
            return key;
        }
    }
}

DigitString RsaMakePrivateKey(const DigitString& phi, const DigitString& e) {
    const DigitString totient = ReadNonNegative(phi, MsgNoPrivateExponent);
    const DigitString exponent = ReadNonNegative(e, MsgNoPrivateExponent);
    if (IsZero(exponent) || !IsCoprime(exponent, totient)) {
        throw RsaError(kt::Tr(MsgNoPrivateExponent));
    }

    // d * e = k * phi + 1 means k * phi = -1 (mod e), so the least k >= 1 is the residue
    // -phi^-1 mod e taken in 1 .. e (e itself when e = 1, which gives d = phi + 1).
    DigitString k = exponent;
    if (exponent != "1") {
        k = BigSub(exponent, ModularInverse(totient, exponent));
    }
    return BigDiv(BigAdd(BigMul(k, totient), "1"), exponent);
}

std::string RsaEncrypt(const DigitString& key, const DigitString& modulus,
                       const DigitString& message) {
    CheckKeyAndModulus(key, modulus);
    CheckDigitString(message);
    if (IsNegative(message)) {
        throw InvalidInteger(message);
    }

    const std::size_t blockLength = modulus.size() - 1;
    std::string out;
    std::size_t position = 0;
    while (message.size() - position > blockLength) {
        const DigitString block = message.substr(position, blockLength);
        position += blockLength;
        out += DecToHex(BigModPow(block, key, modulus));
        out += ' ';
    }
    const DigitString last = message.substr(position);
    out += DecToHex(BigModPow(last, key, modulus));
    out += ' ';
    out += DecToHex(std::to_string(last.size()));
    return out;
}

SignatureTokens ReadSignatureTokens(const DigitString& key, const DigitString& modulus,
                                    std::string_view signatureText) {
    CheckKeyAndModulus(key, modulus);
    const TokenSurvey survey = SurveyTokens(signatureText);
    if (survey.count < 2) {
        throw ListIndexOutOfBounds(static_cast<int>(survey.count) - 2);
    }
    if (survey.notHexadecimal) {
        ThrowNotHexadecimal(*survey.notHexadecimal);
    }
    const DigitString countText = HexToDec(survey.last);
    const DigitString count = BigCanonical(countText);
    if (BigCompare(count, std::to_string(INT_MAX)) > 0) {
        throw InvalidInteger(countText);
    }
    // A changed count still decrypts, to digits that fail the comparison; only a count that
    // would make the padding gigabytes long is refused.
    const auto lastLength = static_cast<std::size_t>(std::stol(count));
    if (lastLength > MaxLastBlockDigits) {
        throw RsaError(kt::Tr(MsgLastBlockTooLong));
    }
    return {.count = survey.count,
            .lastBlock = survey.secondToLast,
            .countToken = survey.last,
            .lastBlockDigits = lastLength};
}

std::size_t DecryptedDigitsAtLeast(const SignatureTokens& tokens, std::size_t blockLength) {
    return (tokens.count - 2) * blockLength + tokens.lastBlockDigits;
}

DigitString RsaDecrypt(const DigitString& key, const DigitString& modulus,
                       std::string_view signatureText) {
    return RsaDecryptTokens(key, modulus, signatureText,
                            ReadSignatureTokens(key, modulus, signatureText));
}

// Each token is reduced modulo the modulus while it is converted, which gives the same power as
// converting it whole, in time linear in its length.
DigitString RsaDecryptTokens(const DigitString& key, const DigitString& modulus,
                             std::string_view signatureText, const SignatureTokens& tokens,
                             const DecryptedBlockVisitor& visit) {
    const std::size_t blockLength = modulus.size() - 1;
    const std::size_t fullBlocks = tokens.count - 2;
    DigitString out;
    const auto decrypt = [&](std::string_view token, std::size_t width) {
        const DigitString value = HexMod(token, modulus);
        const std::size_t start = out.size();
        AppendPadded(out, BigModPow(value, key, modulus), width);
        if (visit) {
            visit(token, value, out.substr(start));
        }
    };
    std::size_t index = 0;
    ForEachToken(signatureText, [&](std::string_view token) {
        if (index < fullBlocks) {
            decrypt(token, blockLength);
        }
        ++index;
    });
    decrypt(tokens.lastBlock, tokens.lastBlockDigits);
    return out;
}

std::optional<DigitString> GeneratePrime(int digits, const DigitString& otherPrime,
                                         std::stop_token stop, PrimeSearchStats* stats) {
    CheckPrimeDigitCount(digits);
    const std::optional<DigitString> other = CanonicalIfDigits(otherPrime);
    PrimeSearchStats counted;
    DigitString previous;
    std::optional<DigitString> prime;
    while (!prime && !stop.stop_requested()) {
        DigitString candidate = FreshRandomDigits(digits, previous);
        ++counted.candidates;
        // A leading zero would give the modulus one significant digit too few for its length,
        // and p = q gives a phi that is not the totient of n.
        if (candidate.front() == '0' || candidate == other) {
            continue;
        }
        if (!PassesTrialDivision(candidate)) {
            continue;
        }
        ++counted.trialDivisionPassed;
        // A candidate of six digits or more lies above every prime of the wider trial division.
        if (digits >= 6 && !PassesWideTrialDivision(candidate)) {
            continue;
        }
        if (PassesLehmannTest(candidate)) {
            prime = std::move(candidate);
        }
    }
    if (stats) {
        *stats = counted;
    }
    return prime;
}

} // namespace tavlo
