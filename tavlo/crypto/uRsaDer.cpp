#include "uRsaDer.h"

#include "Unit_RSA.h"
#include "uCatalogue.h"

#include <array>

namespace tavlo {
namespace {

constexpr std::uint8_t Integer = 0x02, BitString = 0x03, OctetString = 0x04, Null = 0x05,
                       ObjectId = 0x06, Sequence = 0x30;
// 1.2.840.113549.1.1.1, rsaEncryption, as DER content bytes.
constexpr std::array<std::uint8_t, 9> RsaEncryption = {0x2A, 0x86, 0x48, 0x86, 0xF7,
                                                       0x0D, 0x01, 0x01, 0x01};

using Bytes = std::vector<std::uint8_t>;

Bytes Tlv(std::uint8_t tag, const Bytes& content) {
    Bytes out{tag};
    const std::size_t length = content.size();
    if (length < 0x80) {
        out.push_back(static_cast<std::uint8_t>(length));
    } else {
        Bytes lengthBytes;
        for (std::size_t rest = length; rest != 0; rest >>= 8) {
            lengthBytes.insert(lengthBytes.begin(), static_cast<std::uint8_t>(rest & 0xFF));
        }
        out.push_back(static_cast<std::uint8_t>(0x80 | lengthBytes.size()));
        out.insert(out.end(), lengthBytes.begin(), lengthBytes.end());
    }
    out.insert(out.end(), content.begin(), content.end());
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// A non-negative INTEGER: its minimal big-endian bytes, with a zero in front when the first byte
// has its top bit set (which would make it negative).
Bytes DerInteger(const DigitString& value) {
    Bytes bytes = BytesOf(value);
    if (bytes.empty()) {
        bytes.push_back(0);
    }
    if (bytes.front() & 0x80) {
        bytes.insert(bytes.begin(), 0);
    }
    return Tlv(Integer, bytes);
}

Bytes RsaAlgorithm() {
    return Tlv(Sequence, Concat({Tlv(ObjectId, Bytes(RsaEncryption.begin(), RsaEncryption.end())),
                                 Tlv(Null, {})}));
}

constexpr char Base64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Pem(std::string_view label, const Bytes& der) {
    std::string text;
    for (std::size_t i = 0; i < der.size(); i += 3) {
        const std::uint32_t group = static_cast<std::uint32_t>(der[i]) << 16 |
                                    (i + 1 < der.size() ? der[i + 1] << 8 : 0) |
                                    (i + 2 < der.size() ? der[i + 2] : 0);
        for (std::size_t j = 0; j < 4; ++j) {
            text += j <= der.size() - i ? Base64Digits[group >> (18 - 6 * j) & 63] : '=';
        }
    }
    std::string out = "-----BEGIN " + std::string(label) + "-----\n";
    for (std::size_t i = 0; i < text.size(); i += 64) {
        out += text.substr(i, 64) + "\n";
    }
    return out + "-----END " + std::string(label) + "-----\n";
}

Bytes FromBase64(std::string_view text) {
    Bytes out;
    std::uint32_t group = 0;
    int bits = 0;
    bool padded = false;
    for (const char c : text) {
        if (c == '\r' || c == '\n' || c == ' ' || c == '\t') {
            continue;
        }
        if (c == '=') {
            padded = true;
            continue;
        }
        const char* at = std::char_traits<char>::find(Base64Digits, 64, c);
        if (!at || padded) {
            throw KeyEncodingError(kt::Tr("TAVLO", "PEM tidak valid: karakter base64 yang salah."));
        }
        group = group << 6 | static_cast<std::uint32_t>(at - Base64Digits);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>(group >> bits & 0xFF));
        }
    }
    return out;
}

// Reads DER from the front of a span of bytes, never past its end.
class DerReader {
public:
    explicit DerReader(const Bytes& bytes) : DerReader(bytes.data(), bytes.size()) {}
    DerReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return at_ == size_; }

    // The content of the next element, which must have the tag.
    DerReader Next(std::uint8_t tag) {
        if (size_ - at_ < 2 || data_[at_] != tag) {
            throw Malformed();
        }
        ++at_;
        std::size_t length = data_[at_++];
        if (length & 0x80) {
            const std::size_t count = length & 0x7F;
            if (count == 0 || count > 4 || size_ - at_ < count) {
                throw Malformed();
            }
            length = 0;
            for (std::size_t i = 0; i < count; ++i) {
                length = length << 8 | data_[at_++];
            }
        }
        if (size_ - at_ < length) {
            throw Malformed();
        }
        DerReader content(data_ + at_, length);
        at_ += length;
        return content;
    }

    DigitString NextInteger() {
        DerReader content = Next(Integer);
        if (content.size_ == 0 || (content.data_[0] & 0x80)) {
            throw Malformed();
        }
        return ValueOf(Bytes(content.data_, content.data_ + content.size_));
    }

    Bytes Rest() const { return Bytes(data_ + at_, data_ + size_); }

    static KeyEncodingError Malformed() {
        return KeyEncodingError(
            kt::Tr("TAVLO", "Kunci DER tidak valid: struktur terpotong atau salah."));
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void ExpectRsaAlgorithm(DerReader algorithm) {
    DerReader id = algorithm.Next(ObjectId);
    if (id.Rest() != Bytes(RsaEncryption.begin(), RsaEncryption.end())) {
        throw KeyEncodingError(kt::Tr("TAVLO", "Kunci ini bukan kunci RSA (rsaEncryption)."));
    }
}

ImportedKey RsaPublicKeyFrom(DerReader outer) {
    DerReader key = outer.Next(Sequence);
    ImportedKey imported;
    imported.n = key.NextInteger();
    imported.e = key.NextInteger();
    if (!key.AtEnd() || !outer.AtEnd()) {
        throw DerReader::Malformed();
    }
    return imported;
}

ImportedKey RsaPrivateKeyFrom(DerReader outer) {
    DerReader key = outer.Next(Sequence);
    if (key.NextInteger() != "0") {
        throw KeyEncodingError(kt::Tr("TAVLO", "Kunci RSA multi-prima tidak didukung."));
    }
    ImportedKey imported;
    imported.n = key.NextInteger();
    imported.e = key.NextInteger();
    imported.d = key.NextInteger();
    for (int i = 0; i < 5; ++i) {
        key.NextInteger(); // p, q and the CRT values, which the key files do not hold
    }
    if (!key.AtEnd() || !outer.AtEnd()) {
        throw DerReader::Malformed();
    }
    return imported;
}

} // namespace

std::vector<std::uint8_t> BytesOf(const DigitString& value, std::size_t length) {
    std::string hex = DecToHex(value);
    if (hex == "0") {
        hex.clear();
    }
    if (hex.size() % 2) {
        hex.insert(hex.begin(), '0');
    }
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    if (bytes.size() < length) {
        bytes.insert(bytes.begin(), length - bytes.size(), 0);
    }
    return bytes;
}

DigitString ValueOf(const std::vector<std::uint8_t>& bytes) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const std::uint8_t byte : bytes) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 15];
    }
    return hex.empty() ? "0" : BigCanonical(HexToDec(hex));
}

std::string OpenSslBlockCommand(const DigitString& value, const DigitString& n,
                                std::string_view operation) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : BytesOf(value, BytesOf(n).size())) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 15];
    }
    return "echo " + hex + " | xxd -r -p | openssl pkeyutl " + std::string(operation) +
           " -pkeyopt rsa_padding_mode:none | xxd -p -c 4096";
}

RsaPrivateParts RecoverPrimes(const DigitString& n, const DigitString& e, const DigitString& d) {
    const DigitString k = BigSub(BigMul(e, d), "1");
    if (BigCompare(k, "1") < 0 || BigMod(k, "2") != "0") {
        throw KeyEncodingError(kt::Tr("TAVLO", "Eksponen e dan d bukan pasangan untuk n ini."));
    }
    DigitString t = k;
    int twos = 0;
    while (BigMod(t, "2") == "0") {
        t = BigDiv(t, "2");
        ++twos;
    }
    const DigitString minusOne = BigSub(n, "1");
    for (const char* g : {"2",  "3",  "5",  "7",  "11", "13", "17", "19", "23", "29",
                          "31", "37", "41", "43", "47", "53", "59", "61", "67", "71"}) {
        DigitString x = BigModPow(g, t, n);
        for (int i = 0; i < twos && x != "1" && x != minusOne; ++i) {
            const DigitString y = BigMod(BigMul(x, x), n);
            if (y == "1") {
                DigitString p = BigGcd(BigSub(x, "1"), n);
                DigitString q = BigDiv(n, p);
                if (BigCompare(p, q) > 0) {
                    std::swap(p, q);
                }
                return {n, e, d, p, q};
            }
            x = y;
        }
    }
    throw KeyEncodingError(kt::Tr("TAVLO", "Eksponen e dan d bukan pasangan untuk n ini."));
}

std::string PublicKeyPem(const DigitString& n, const DigitString& e) {
    const Bytes rsaKey = Tlv(Sequence, Concat({DerInteger(n), DerInteger(e)}));
    Bytes bitString{0};
    bitString.insert(bitString.end(), rsaKey.begin(), rsaKey.end());
    return Pem("PUBLIC KEY", Tlv(Sequence, Concat({RsaAlgorithm(), Tlv(BitString, bitString)})));
}

std::string PrivateKeyPem(const RsaPrivateParts& key) {
    // q^-1 mod p as the least k with k q = 1 (mod p), the same search as a private exponent.
    const DigitString qInverse = RsaMakePrivateKey(key.p, BigMod(key.q, key.p));
    const Bytes rsaKey = Tlv(
        Sequence,
        Concat({DerInteger("0"), DerInteger(key.n), DerInteger(key.e), DerInteger(key.d),
                DerInteger(key.p), DerInteger(key.q), DerInteger(BigMod(key.d, BigSub(key.p, "1"))),
                DerInteger(BigMod(key.d, BigSub(key.q, "1"))), DerInteger(qInverse)}));
    return Pem("PRIVATE KEY",
               Tlv(Sequence, Concat({DerInteger("0"), RsaAlgorithm(), Tlv(OctetString, rsaKey)})));
}

ImportedKey ReadKeyPem(std::string_view pem) {
    const std::size_t begin = pem.find("-----BEGIN ");
    if (begin == std::string_view::npos) {
        throw KeyEncodingError(
            kt::Tr("TAVLO", "Berkas ini bukan PEM: tidak ada baris -----BEGIN ...-----."));
    }
    const std::size_t labelEnd = pem.find("-----", begin + 11);
    if (labelEnd == std::string_view::npos) {
        throw KeyEncodingError(kt::Tr("TAVLO", "PEM tidak valid: baris BEGIN tidak lengkap."));
    }
    const std::string label(pem.substr(begin + 11, labelEnd - begin - 11));
    const std::string endLine = "-----END " + label + "-----";
    const std::size_t end = pem.find(endLine, labelEnd);
    if (end == std::string_view::npos) {
        throw KeyEncodingError(
            kt::Format(kt::Tr("TAVLO", "PEM tidak valid: tidak ada baris %1."), {endLine}));
    }
    const Bytes der = FromBase64(pem.substr(labelEnd + 5, end - labelEnd - 5));
    DerReader reader(der);
    if (label == "RSA PUBLIC KEY") {
        return RsaPublicKeyFrom(reader);
    }
    if (label == "RSA PRIVATE KEY") {
        return RsaPrivateKeyFrom(reader);
    }
    if (label == "PUBLIC KEY") {
        DerReader info = reader.Next(Sequence);
        ExpectRsaAlgorithm(info.Next(Sequence));
        Bytes bits = info.Next(BitString).Rest();
        if (bits.empty() || bits.front() != 0 || !info.AtEnd() || !reader.AtEnd()) {
            throw DerReader::Malformed();
        }
        bits.erase(bits.begin());
        return RsaPublicKeyFrom(DerReader(bits));
    }
    if (label == "PRIVATE KEY") {
        DerReader info = reader.Next(Sequence);
        if (info.NextInteger() != "0") {
            throw DerReader::Malformed();
        }
        ExpectRsaAlgorithm(info.Next(Sequence));
        const Bytes inner = info.Next(OctetString).Rest();
        // Optional attributes may follow the key; nothing of them is needed.
        return RsaPrivateKeyFrom(DerReader(inner));
    }
    if (label == "ENCRYPTED PRIVATE KEY") {
        throw KeyEncodingError(
            kt::Tr("TAVLO", "Kunci ini terenkripsi dengan passphrase: buka dulu dengan openssl "
                            "pkey -in KUNCI.pem -out POLOS.pem."));
    }
    throw KeyEncodingError(
        kt::Format(kt::Tr("TAVLO", "PEM berlabel %1 bukan kunci RSA yang dikenal."), {label}));
}

} // namespace tavlo
