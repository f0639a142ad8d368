#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "convert/buffer.h"
#include "convert/runtime.h"

namespace korimbo::detail {

// The parts joined in order; throws AllocationFailure when the result would pass 2^31 - 1 bytes.
inline std::string JoinViews(std::initializer_list<std::string_view> parts)
{
    // Checked at every step, so that the sum cannot wrap around where size_t has 32 bits.
    std::size_t total = 0;
    for (const std::string_view part : parts) {
        total += part.size();
        if (total > kMaxLength)
            throw AllocationFailure(total);
    }
    std::string out = MakeBuffer(total);
    std::size_t at = 0;
    for (const std::string_view part : parts) {
        out.replace(at, part.size(), part);
        at += part.size();
    }
    return out;
}

} // namespace korimbo::detail
