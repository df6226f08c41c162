#pragma once

// RSA keys in the forms the rest of the world reads: DER (ITU-T X.690) and PEM (RFC 7468) of
// SubjectPublicKeyInfo (RFC 5280, section 4.1.2.7), of RSAPublicKey and RSAPrivateKey (RFC 8017,
// appendix A.1) and of PKCS#8 PrivateKeyInfo (RFC 5208), for rsaEncryption (1.2.840.113549.1.1.1).
// Written here, since no OpenSSL is built for every platform the program runs on.

#include "Unit_new_int.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

// A PEM or DER text that is not one of the key forms above, or is cut, or holds more than it says.
class KeyEncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RsaPrivateParts {
    DigitString n, e, d, p, q;
};

// The primes of n from both exponents, by the standard method (NIST SP 800-56B rev. 2, appendix
// C.2): e d - 1 = 2^s t with t odd; for a base g, some g^(2^i t) is a square root of 1 other than
// +-1, and its gcd with n minus 1 is a prime. Bases 2, 3, 5, ... are tried in turn;
// KeyEncodingError when e and d do not belong to n.
RsaPrivateParts RecoverPrimes(const DigitString& n, const DigitString& e, const DigitString& d);

std::string PublicKeyPem(const DigitString& n, const DigitString& e); // "PUBLIC KEY"
std::string PrivateKeyPem(const RsaPrivateParts& key);                // "PRIVATE KEY" (PKCS#8)

// A key read from PEM: "PUBLIC KEY", "RSA PUBLIC KEY", "PRIVATE KEY" or "RSA PRIVATE KEY".
struct ImportedKey {
    DigitString n, e;
    DigitString d; // empty for a public key
};
ImportedKey ReadKeyPem(std::string_view pem);

// The shell command that reproduces one raw RSA block with the openssl tool: value (below n) as
// the bytes of n's length, through `openssl pkeyutl` with the given operation and no padding
// ("-sign -inkey KEY.pem" or "-verifyrecover -pubin -inkey KEY.pem"); it prints the result as
// hexadecimal of n's length.
std::string OpenSslBlockCommand(const DigitString& value, const DigitString& n,
                                std::string_view operation);

// The big-endian bytes of a non-negative value, at least length bytes (zeros in front).
std::vector<std::uint8_t> BytesOf(const DigitString& value, std::size_t length = 0);
// The value of big-endian bytes.
DigitString ValueOf(const std::vector<std::uint8_t>& bytes);

} // namespace tavlo
