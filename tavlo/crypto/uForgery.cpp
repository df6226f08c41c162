#include "uForgery.h"

#include "UMD5.h"
#include "Unit_RSA.h"
#include "uSignature.h"

#include <cmath>

namespace tavlo {
namespace {

std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::string token;
    for (const char c : text) {
        if (c == ' ' || c == '\r' || c == '\n') {
            if (!token.empty()) {
                tokens.push_back(std::move(token));
                token.clear();
            }
        } else {
            token += c;
        }
    }
    if (!token.empty()) {
        tokens.push_back(std::move(token));
    }
    return tokens;
}

bool IsUpperHexadecimal(const std::string& token) {
    return !token.empty() && token.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

} // namespace

std::vector<DigitString> DigestSlices(std::string_view document, const DigitString& modulus) {
    const DigitString digits = TextToCodeDigits(Md5ToHex(Md5OfText(document)));
    const std::size_t width = modulus.size() - 1;
    std::vector<DigitString> slices;
    for (std::size_t at = 0; at < digits.size(); at += width) {
        slices.push_back(digits.substr(at, width));
    }
    return slices;
}

void LearnFromSignedText(Codebook& codebook, std::string_view signedText, const DigitString& e,
                         const DigitString& modulus) {
    const std::vector<DigitString> slices = DigestSlices(EkstraksiDok(signedText), modulus);
    const std::vector<std::string> tokens = Tokens(EkstraksiSign(signedText));
    const DigitString n = BigCanonical(modulus);
    if (tokens.size() != slices.size() + 1) {
        ++codebook.refused;
        return;
    }
    std::map<DigitString, std::string> learned;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        if (!IsUpperHexadecimal(tokens[i]) ||
            BigCompare(BigModPow(HexToDec(tokens[i]), e, n), BigMod(slices[i], n)) != 0) {
            ++codebook.refused;
            return;
        }
        learned.emplace(BigCanonical(slices[i]), tokens[i]);
    }
    codebook.tokens.insert(learned.begin(), learned.end());
    ++codebook.documents;
}

std::string DocumentVariant(std::string_view document, std::uint64_t i) {
    std::string tail;
    for (; i != 0; i /= 2) {
        tail.insert(tail.begin(), i % 2 ? '\t' : ' ');
    }
    return std::string(document) + tail;
}

std::optional<Forgery> ForgeFromCodebook(const Codebook& codebook, std::string_view document,
                                         const DigitString& modulus, std::uint64_t maxVariants) {
    for (std::uint64_t i = 0; i < maxVariants; ++i) {
        const std::string variant = DocumentVariant(document, i);
        const std::vector<DigitString> slices = DigestSlices(variant, modulus);
        std::string signature;
        bool known = true;
        for (const DigitString& slice : slices) {
            const auto found = codebook.tokens.find(BigCanonical(slice));
            if (found == codebook.tokens.end()) {
                known = false;
                break;
            }
            signature += found->second + " ";
        }
        if (known) {
            signature += DecToHex(std::to_string(slices.back().size()));
            return Forgery{SignatureBlockAround(signature) + variant, i, i + 1};
        }
    }
    return std::nullopt;
}

double SliceValuesLog10(std::size_t blockWidth) {
    return static_cast<double>(blockWidth) / 2 * std::log10(16.0);
}

ProductOfTokens MultiplyTokens(const std::string& token1, const std::string& token2,
                               const DigitString& e, const DigitString& n) {
    ProductOfTokens result;
    result.t1 = HexToDec(token1);
    result.t2 = HexToDec(token2);
    result.m1 = BigModPow(result.t1, e, n);
    result.m2 = BigModPow(result.t2, e, n);
    result.product = BigMod(BigMul(result.t1, result.t2), n);
    result.productSlice = BigMod(BigMul(result.m1, result.m2), n);
    result.recovered = BigModPow(result.product, e, n);
    result.holds = result.recovered == result.productSlice;
    return result;
}

} // namespace tavlo
