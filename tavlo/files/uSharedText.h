#pragma once

// A document's bytes held once, and texts made of a part of them.
//
// The main window reads a document into one string (line breaks as CR LF) and shares it: signing,
// verifying, the extraction commands, the output window and both save commands read that string,
// and none copies it. A TSharedText is a small head of its own followed by a range of such a
// document: the signed document is "<ds>", the signature, "</ds>" and CR LF as its head, then the
// whole document; an extracted part is a range with no head.

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace tavlo {

// Never null; the string never changes once shared.
using TDocumentBytes = std::shared_ptr<const std::string>;

inline TDocumentBytes ShareDocument(std::string bytes) {
    return std::make_shared<const std::string>(std::move(bytes));
}

class TSharedText {
public:
    TSharedText() = default;
    explicit TSharedText(std::string head) : head_(std::move(head)) {}
    // head, then part of document: a view into *document, which this text keeps alive.
    TSharedText(std::string head, TDocumentBytes document, std::string_view part)
        : head_(std::move(head)), document_(std::move(document)), part_(part) {}

    std::size_t Size() const { return head_.size() + part_.size(); }
    // The head and the part, in this order: what is written, hashed or shown.
    std::array<std::string_view, 2> Pieces() const { return {head_, part_}; }
    char At(std::size_t offset) const {
        return offset < head_.size() ? head_[offset] : part_[offset - head_.size()];
    }
    // Up to count bytes from offset, copied.
    std::string Slice(std::size_t offset, std::size_t count) const;
    // The whole text as one string: for small texts only.
    std::string Joined() const;

private:
    std::string head_;
    TDocumentBytes document_;
    std::string_view part_;
};

} // namespace tavlo
