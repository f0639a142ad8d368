/*
 * Builds a ByteSet by copying bytes or by taking over a string, both held to kMaxLength.
 */
#include "convert/bytes.h"

#include <algorithm>

#include "convert/buffer.h"
#include "convert/runtime.h"

namespace korimbo {

ByteSet::ByteSet(std::string_view bytes) : bytes_(detail::MakeBuffer(bytes.size()))
{
    std::copy(bytes.begin(), bytes.end(), bytes_.begin());
}

ByteSet::ByteSet(std::string &&bytes)
{
    // Checked before the move, so a throw leaves the caller's string untouched.
    if (bytes.size() > detail::kMaxLength)
        throw AllocationFailure(bytes.size());
    bytes_ = std::move(bytes);
}

} // namespace korimbo
