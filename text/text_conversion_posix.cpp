// Text conversions through iconv, as the C library of a POSIX system provides it.
#include "text/text_conversion.h"

#include <iconv.h>

#include <new>

#include "convert/runtime.h"

namespace korimbo {

std::optional<std::string> Utf8FromGbk(std::string_view gbk)
{
    // A GBK character never takes more than three UTF-8 bytes per byte.
    if (gbk.size() > (std::string().max_size() - 4) / 3)
        throw AllocationFailure(gbk.size());
    const iconv_t cd = ::iconv_open("UTF-8", "CP936");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string in;
    std::string out;
    try {
        in.assign(gbk);
        out.assign(gbk.size() * 3 + 4, '\0');
    } catch (const std::bad_alloc &) {
        ::iconv_close(cd);
        throw AllocationFailure(gbk.size() * 4 + 4);
    }
    char *inPtr = in.data();
    std::size_t inLeft = in.size();
    char *outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t rc = ::iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    const bool ok = rc != static_cast<std::size_t>(-1) && ::iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == 0;
    ::iconv_close(cd);
    if (!ok || inLeft != 0)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace korimbo
