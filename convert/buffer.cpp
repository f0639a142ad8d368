/*
 * Turns each way of failing to get a result buffer into AllocationFailure carrying the size asked
 * for.
 */
#include "convert/buffer.h"

#include <new>
#include <stdexcept>

#include "convert/runtime.h"

namespace korimbo::detail {

std::string MakeBuffer(std::size_t size)
{
    if (size > kMaxLength)
        throw AllocationFailure(size);
    try {
        return std::string(size, '\0');
    } catch (const std::bad_alloc &) {
        throw AllocationFailure(size);
    }
}

void GrowBuffer(std::string &out, std::size_t size)
{
    try {
        out.resize(size);
    } catch (const std::bad_alloc &) {
        throw AllocationFailure(size);
    } catch (const std::length_error &) {
        // A size above the string's max_size makes resize throw length_error, which is reported
        // the same way.
        throw AllocationFailure(size);
    }
}

} // namespace korimbo::detail
