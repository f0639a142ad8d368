// Building the links: the Base64 text of the wrapped address written straight into one buffer.
#include <cstring>
#include <limits>

#include "convert/address.h"
#include "convert/base64.h"
#include "convert/buffer.h"
#include "convert/runtime.h"

namespace korimbo {
namespace {

// Wrapped addresses up to this size are encoded from a copy on the stack.
constexpr std::size_t kShortLink = detail::kShortEncode;

} // namespace

// The Base64 text of front + address + back is written straight behind the prefix, the address's
// bytes encoded where they are.
void BuildLink(OutputKind kind, std::string_view address, std::string &out)
{
    const FormTraits &form = Traits(kind);
    detail::ResizeBuffer(out, LinkLength(kind, address.size()));
    auto *dst = reinterpret_cast<unsigned char *>(out.data());
    const auto *bytes = reinterpret_cast<const unsigned char *>(address.data());
    // Copies that pass over empty parts, whose data may be null.
    const auto copy = [](unsigned char *at, std::string_view part) {
        if (!part.empty())
            std::memcpy(at, part.data(), part.size());
        return at + part.size();
    };
    const auto put = [&dst, &copy](std::string_view part) { dst = copy(dst, part); };
    put(form.prefix);
    const std::size_t wrapped = form.front.size() + address.size() + form.back.size();
    if (wrapped <= kShortLink) {
        // A short address is wrapped in a copy and encoded in one call.
        unsigned char whole[kShortLink + detail::kShortEncodeRoom];
        copy(copy(copy(whole, form.front), address), form.back);
        dst = detail::Base64EncodeShort(whole, wrapped, dst);
        put(form.suffix);
        return;
    }
    // The front marker and the address's first bytes make whole groups of three, so that the rest
    // of the address is encoded where it is; its last bytes and the back marker are the last groups.
    unsigned char edge[32];
    const std::size_t take = (3 - form.front.size() % 3) % 3;
    copy(copy(edge, form.front), address.substr(0, take));
    dst = detail::Base64EncodeTo(edge, form.front.size() + take, dst);
    const std::size_t body = (address.size() - take) / 3 * 3;
    dst = detail::Base64EncodeTo(bytes + take, body, dst);
    const std::size_t rest = address.size() - take - body;
    copy(copy(edge, address.substr(take + body)), form.back);
    dst = detail::Base64EncodeTo(edge, rest + form.back.size(), dst);
    put(form.suffix);
}

std::size_t LinkLength(OutputKind kind, std::size_t size)
{
    const FormTraits &form = Traits(kind);
    const std::size_t wrapped = form.front.size() + form.back.size();
    if (size > (std::numeric_limits<std::size_t>::max() - 2) / 4 * 3 - wrapped - 32)
        throw AllocationFailure(size);
    return form.prefix.size() + Base64EncodedLength(size + wrapped) + form.suffix.size();
}

} // namespace korimbo
