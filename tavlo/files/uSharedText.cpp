#include "uSharedText.h"

#include <algorithm>

namespace tavlo {

std::string TSharedText::Slice(std::size_t offset, std::size_t count) const {
    std::string bytes;
    for (std::string_view piece : Pieces()) {
        if (offset >= piece.size()) {
            offset -= piece.size();
            continue;
        }
        const std::string_view taken = piece.substr(offset, count - bytes.size());
        bytes.append(taken);
        offset = 0;
        if (bytes.size() == count)
            break;
    }
    return bytes;
}

std::string TSharedText::Joined() const {
    return Slice(0, Size());
}

} // namespace tavlo
