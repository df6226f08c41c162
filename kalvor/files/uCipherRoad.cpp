#include "uCipherRoad.h"

#include "uCrypto.h"
#include "uEncHeader.h"
#include "uSourceGuard.h"

#include <algorithm>
#include <cstring>

namespace kalvor {
namespace {

// The chain before the last block is carried through the blocks not shown in runs of this size.
constexpr std::size_t ChainRunBytes = 1 << 16;

ByteVector Xored(const ByteVector& a, std::span<const std::uint8_t> b) {
    ByteVector out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        out[i] = a[i] ^ b[i];
    }
    return out;
}

// The bytes at offset .. offset + length of the source, zero past its end, read under the guard
// against a source cut short meanwhile.
ByteVector CopyOf(const TFileMappingStream& source, std::uint64_t offset, std::size_t length) {
    ByteVector bytes(length, 0);
    const std::uint64_t size = source.Size();
    const std::size_t present =
        offset >= size ? 0
                       : static_cast<std::size_t>(std::min<std::uint64_t>(length, size - offset));
    std::uint8_t* target = bytes.data();
    const std::uint8_t* from = source.Memory() + offset;
    if (present > 0 && !ReadSourceGuarded(source, [&] { std::memcpy(target, from, present); })) {
        throw FileIoError(SourceChangedText());
    }
    return bytes;
}

// The indices shown: the first shownBlocks and the last.
std::vector<std::uint64_t> ShownIndices(std::uint64_t blockCount, std::size_t shownBlocks) {
    std::vector<std::uint64_t> indices;
    for (std::uint64_t index = 0; index < std::min<std::uint64_t>(shownBlocks, blockCount);
         ++index) {
        indices.push_back(index);
    }
    if (blockCount > 0 && (indices.empty() || indices.back() != blockCount - 1)) {
        indices.push_back(blockCount - 1);
    }
    return indices;
}

HeaderField Field(std::string name, std::uint64_t offset, ByteVector bytes) {
    return {std::move(name), offset, std::move(bytes)};
}

// The chaining register after encrypting blocks [from, to) of the source, starting from chain.
void CarryChain(std::string_view key, const TFileMappingStream& source, std::uint64_t from,
                std::uint64_t to, ByteVector& chain) {
    const std::size_t n = key.size();
    const std::size_t blocksPerRun = std::max<std::size_t>(1, ChainRunBytes / n);
    ByteVector scratch(blocksPerRun * n);
    std::uint8_t* register_ = chain.data();
    std::uint8_t* out = scratch.data();
    const std::uint8_t* plain = source.Memory();
    const bool whole = ReadSourceGuarded(source, [&] {
        for (std::uint64_t block = from; block < to;) {
            const auto count =
                static_cast<std::size_t>(std::min<std::uint64_t>(blocksPerRun, to - block));
            EncryptBlocksChained(key, register_, plain + block * n, out, count);
            block += count;
        }
    });
    if (!whole) {
        throw FileIoError(SourceChangedText());
    }
}

} // namespace

CipherRoad ExplainEncryption(std::string_view key, CipherMode mode,
                             const TFileMappingStream& source, std::size_t shownBlocks,
                             std::span<const std::uint8_t> iv) {
    const std::size_t n = key.size();
    const ByteVector zeroKeyBytes(n, 0);
    const std::string_view zeroKey(reinterpret_cast<const char*>(zeroKeyBytes.data()), n);
    CipherRoad road;
    road.mode = mode;
    road.key = std::string(key);
    road.plainLength = source.Size();
    road.blockCount = (road.plainLength + n - 1) / n;
    const auto fixed = EncHeaderBytes(mode, static_cast<std::uint32_t>(road.plainLength));
    road.header.push_back(Field("signature", 0, {fixed.begin(), fixed.begin() + ModeOffset}));
    road.header.push_back(Field("mode", ModeOffset, {fixed[ModeOffset]}));
    road.header.push_back(
        Field("plain_length", PlainLengthOffset, {fixed.begin() + PlainLengthOffset, fixed.end()}));
    const bool chaining = mode == CipherMode::CipherBlockChaining;
    ByteVector chain(iv.begin(), iv.end());
    if (chaining) {
        road.header.push_back(Field("iv", InitialVectorOffset, chain));
    }

    std::uint64_t next = 0; // the block whose chain is in chain
    for (const std::uint64_t index : ShownIndices(road.blockCount, shownBlocks)) {
        if (chaining && index > next) {
            CarryChain(key, source, next, index, chain);
        }
        BlockStage stage;
        stage.index = index;
        stage.plainBytes = std::min<std::uint64_t>(n, road.plainLength - index * n);
        stage.plain = CopyOf(source, index * n, static_cast<std::size_t>(stage.plainBytes));
        stage.plain.resize(n, 0);
        if (chaining) {
            stage.chain = chain;
            stage.mixed = Xored(stage.plain, chain);
        } else {
            stage.mixed = stage.plain;
        }
        stage.cipher.resize(n);
        EncryptBlock(key, stage.mixed.data(), stage.cipher.data());
        stage.keyed.resize(n);
        DecryptBlock(zeroKey, stage.cipher.data(), stage.keyed.data());
        chain = stage.cipher;
        next = index + 1;
        road.blocks.push_back(std::move(stage));
    }
    return road;
}

CipherRoad ExplainDecryption(std::string_view key, const TFileMappingStream& source,
                             std::size_t shownBlocks) {
    const std::size_t n = key.size();
    const ByteVector zeroKeyBytes(n, 0);
    const std::string_view zeroKey(reinterpret_cast<const char*>(zeroKeyBytes.data()), n);
    const std::uint64_t size = source.Size();
    const ByteVector front = CopyOf(source, 0, FixedHeaderLength);
    CipherRoad road;
    road.key = std::string(key);
    const EncHeader header = ReadEncHeader(std::span(front).first(
        static_cast<std::size_t>(std::min<std::uint64_t>(size, FixedHeaderLength))));
    const bool chaining = header.Chaining;
    road.mode = chaining ? CipherMode::CipherBlockChaining : CipherMode::ElectronicCodeBook;
    road.header.push_back(Field("signature", 0, {front.begin(), front.begin() + ModeOffset}));
    road.header.push_back(Field("mode", ModeOffset, {front[ModeOffset]}));
    const std::uint64_t headerLength = header.Length(n);
    const std::uint64_t available = size > headerLength ? size - headerLength : 0;
    if (header.PlainLength) {
        road.header.push_back(Field("plain_length", PlainLengthOffset,
                                    {front.begin() + PlainLengthOffset, front.end()}));
    }
    if (available > 0) {
        const std::uint64_t stated = *header.PlainLength;
        road.plainLength = std::min(stated, available);
        if (stated != road.plainLength) {
            road.statedLength = stated;
        }
    }
    ByteVector chain;
    if (chaining && road.plainLength > 0) {
        chain = CopyOf(source, InitialVectorOffset, n);
        road.header.push_back(Field("iv", InitialVectorOffset, chain));
    }
    road.blockCount = (road.plainLength + n - 1) / n;

    for (const std::uint64_t index : ShownIndices(road.blockCount, shownBlocks)) {
        BlockStage stage;
        stage.index = index;
        stage.plainBytes = std::min<std::uint64_t>(n, road.plainLength - index * n);
        stage.cipher = CopyOf(source, headerLength + index * n, n);
        stage.keyed.resize(n);
        DecryptBlock(zeroKey, stage.cipher.data(), stage.keyed.data());
        stage.mixed.resize(n);
        DecryptBlock(key, stage.cipher.data(), stage.mixed.data());
        if (chaining) {
            stage.chain = index == 0 ? chain : CopyOf(source, headerLength + (index - 1) * n, n);
            stage.plain = Xored(stage.mixed, *stage.chain);
        } else {
            stage.plain = stage.mixed;
        }
        road.blocks.push_back(std::move(stage));
    }
    const bool wholeLastBlock = size >= headerLength + road.blockCount * n;
    if (!road.blocks.empty() && wholeLastBlock && road.blocks.back().plainBytes < n) {
        const BlockStage& last = road.blocks.back();
        road.paddingIsZero = PaddingIsZero(last.plain, static_cast<std::size_t>(last.plainBytes));
    }
    return road;
}

} // namespace kalvor
