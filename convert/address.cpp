#include "convert/address.h"

#include <new>

#include "convert/base64.h"
#include "convert/buffer.h"
#include "convert/runtime.h"

namespace korimbo {
namespace {

// The prefixes that may begin an input, in the order they are tested, the forms they give, and
// for the link forms the output form that the input is already in.
struct Marker
{
    std::string_view prefix;
    InputForm form;
    std::optional<OutputKind> kind;
};
constexpr Marker LinkMarker(InputForm form, OutputKind kind)
{
    return {Traits(kind).prefix, form, kind};
}
constexpr Marker kMarkers[] = {{kHttpPrefix, InputForm::Http, std::nullopt},
                               LinkMarker(InputForm::Thunder, OutputKind::ThunderLink),
                               LinkMarker(InputForm::FlashGet, OutputKind::FlashGetLink),
                               LinkMarker(InputForm::Whirlwind, OutputKind::WhirlwindLink)};

bool IsLeadByte(char byte)
{
    return static_cast<unsigned char>(byte) >= 0x80;
}

// Whether one of the four markers occurs anywhere, starting on a character boundary. Every marker
// ends in "://", so only the text before each "://" needs a look; the markers' letters hold no ':'
// or '/', so the places tried only ever move forward.
bool HoldsMarker(std::string_view text)
{
    std::size_t boundary = 0; // the character walk, never past the place tried
    for (std::size_t colon = text.find("://"); colon != std::string_view::npos; colon = text.find("://", colon + 1)) {
        for (const Marker &marker : kMarkers) {
            const std::string_view scheme = marker.prefix.substr(0, marker.prefix.size() - 3);
            if (colon < scheme.size() || text.compare(colon - scheme.size(), scheme.size(), scheme) != 0)
                continue;
            const std::size_t start = colon - scheme.size();
            while (boundary < start)
                boundary += IsLeadByte(text[boundary]) ? 2 : 1;
            if (boundary == start)
                return true;
        }
    }
    return false;
}

// The bytes before the first zero byte, where a text ends.
std::string_view UpToZero(std::string_view bytes)
{
    return bytes.substr(0, bytes.find('\0'));
}

InputForm Classify(std::string_view input)
{
    if (input.empty())
        return InputForm::Empty;
    // A marker that begins the input occurs in it: no search is needed then.
    for (const Marker &marker : kMarkers) {
        if (input.starts_with(marker.prefix))
            return marker.form;
    }
    return HoldsMarker(input) ? InputForm::Unrecognised : InputForm::Plain;
}

// The link form that an input of `form` was given in.
std::optional<OutputKind> OwnKind(InputForm form)
{
    for (const Marker &marker : kMarkers) {
        if (marker.form == form)
            return marker.kind;
    }
    return std::nullopt;
}

// The bytes after the first `n`; empty when there are no more.
std::string_view After(std::string_view text, std::size_t n)
{
    return text.size() > n ? text.substr(n) : std::string_view();
}

// The text without `front` bytes at its start and `back` at its end; empty when it is not longer.
std::string_view Strip(std::string_view text, std::size_t front, std::size_t back)
{
    return text.size() > front + back ? text.substr(front, text.size() - front - back) : std::string_view();
}

// The Base64 text of a link of `form`: after the prefix, cut off by length, and for a link with a
// suffix (FlashGet's "&1926"), before the first "&" after the prefix when the link holds any "&"
// (found by GBK characters).
std::string_view Payload(const FormTraits &form, std::string_view link)
{
    const std::string_view afterPrefix = After(link, form.prefix.size());
    if (form.suffix.empty())
        return afterPrefix;
    const std::size_t ampersand = detail::FindInBytes(link, "&");
    if (ampersand == std::string_view::npos)
        return afterPrefix;
    // Behind the ASCII prefix the characters of the link and of the rest start at the same bytes.
    const std::size_t inRest =
        link.starts_with(form.prefix) ? ampersand - form.prefix.size() : detail::FindInBytes(afterPrefix, "&");
    return inRest == std::string_view::npos ? std::string_view() : afterPrefix.substr(0, inRest);
}

// The real address in a link of form `kind`, decoded into `decoded`.
std::string_view RealFromLink(OutputKind kind, std::string_view link, std::string &decoded)
{
    const FormTraits &form = Traits(kind);
    Base64Decode(Payload(form, link), decoded);
    return Strip(UpToZero(decoded), form.front.size(), form.back.size());
}

// The part of `bytes` (which holds no zero byte) as a text, in the memory of `bytes`.
AnsiText KeepOnly(std::string &&bytes, std::string_view part)
{
    if (part.empty())
        return {};
    const auto offset = static_cast<std::size_t>(part.data() - bytes.data());
    bytes.erase(offset + part.size());
    bytes.erase(0, offset);
    return detail::AdoptText(std::move(bytes));
}

bool IsForm(OutputKind kind)
{
    return IndexOf(kind) < kAllKinds.size();
}

} // namespace

InputForm ClassifyInput(std::string_view input)
{
    return Classify(UpToZero(input));
}

AddressSource ReadAddress(std::string_view input, std::string &decoded, std::optional<OutputKind> only)
{
    AddressSource source;
    source.input = UpToZero(input);
    source.form = Classify(source.input);
    if (!Recognised(source.form))
        return source;
    const std::optional<OutputKind> own = OwnKind(source.form);
    if (!own)
        source.real = source.input; // a plain address is its own real address
    else if (only != own)
        source.real = RealFromLink(*own, source.input, decoded);
    return source;
}

bool BuildsLink(const AddressSource &source, OutputKind kind)
{
    return Recognised(source.form) && IsForm(kind) && kind != OutputKind::RealAddress && kind != OwnKind(source.form);
}

std::string_view FormOf(const AddressSource &source, OutputKind kind, std::string &link)
{
    if (!Recognised(source.form) || !IsForm(kind))
        return ConversionFailedText.bytes();
    if (kind == OutputKind::RealAddress)
        return source.real;
    if (!BuildsLink(source, kind))
        return source.input; // a link that was given is never re-encoded
    BuildLink(kind, source.real, link);
    return link;
}

AnsiText ConvertAddress(const AnsiText &input, OutputKind kind)
{
    std::string decoded, link;
    const AddressSource source = ReadAddress(input.bytes(), decoded, kind);
    if (BuildsLink(source, kind)) {
        // A text is at most kMaxLength bytes: a longer link is not built at all.
        if (const std::size_t length = LinkLength(kind, source.real.size()); length > detail::kMaxLength)
            throw AllocationFailure(length);
        BuildLink(kind, source.real, link);
        return detail::AdoptText(std::move(link));
    }
    if (kind == OutputKind::RealAddress && OwnKind(source.form))
        return KeepOnly(std::move(decoded), source.real); // the decoded address, in its own memory
    const std::string_view form = FormOf(source, kind, link);
    if (form == source.input)
        return input;      // the input's own form, or a plain address
    return AnsiText(form); // ConversionFailedText
}

} // namespace korimbo
