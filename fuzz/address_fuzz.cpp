// The address conversion on arbitrary text, on every codec path this processor has: every form is
// a text without zero bytes and is the one the conversion steps give, whether read for all forms or
// for one, and every link built from the text leads back to it, whether read as an input or
// converted. The repair of handed-over links and the reading of decoded bytes as UTF-8 hold their
// promises on the same text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "convert/address.h"
#include "convert/address_charset.h"
#include "convert/codec_path.h"
#include "convert/handed_over.h"
#include "fuzz_check.h"
#include "tests/support/reference.h"

namespace {

using namespace korimbo;
using enum OutputKind;
using fuzz::Check;

bool HoldsZeroByte(const AnsiText &text)
{
    return text.bytes().find('\0') != std::string_view::npos;
}

void CheckConversions(const AnsiText &input)
{
    const InputForm form = ClassifyInput(input.bytes());
    Check(form == reference::Classify(input), "classification agrees with its steps");
    const std::array<AnsiText, 4> row = reference::ConvertRow(input);
    std::string decoded, link, onlyDecoded;
    const AddressSource source = ReadAddress(input.bytes(), decoded);
    for (const OutputKind kind : kAllKinds) {
        const std::string_view expected = row[IndexOf(kind)].bytes();
        Check(FormOf(source, kind, link) == expected, "the forms agree with the conversion steps");
        Check(FormOf(ReadAddress(input.bytes(), onlyDecoded, kind), kind, link) == expected,
              "a form read alone agrees with the conversion steps");
        const AnsiText output = ConvertAddress(input, kind);
        Check(!HoldsZeroByte(output), "conversion output holds no zero byte");
        Check(output.bytes() == expected, "ConvertAddress agrees with the conversion steps");
    }
    for (const int outside : {-1, 4})
        Check(ConvertAddress(input, static_cast<OutputKind>(outside)) == ConversionFailedText,
              "a kind outside the four fails");
    if (!Recognised(form)) {
        for (const AnsiText &output : row)
            Check(output == ConversionFailedText, "an input that is not recognised fails in every form");
    }
}

// The link's row: its own form holds the link, the real address is `address`, and the other forms
// are the links built from it.
void CheckLinkRow(const AnsiText &address, const std::string &link, OutputKind own)
{
    std::string decoded, built;
    const AddressSource source = ReadAddress(link, decoded);
    Check(Recognised(source.form), "a built link is recognised");
    Check(source.real == address.bytes(), "a built link reads back as its address");
    for (const OutputKind kind : {ThunderLink, FlashGetLink, WhirlwindLink}) {
        std::string expected;
        BuildLink(kind, address.bytes(), expected);
        Check(FormOf(source, kind, built) == (kind == own ? link : expected),
              "a built link converts to the address and its other links");
    }
}

void CheckRoundTrips(const AnsiText &address)
{
    for (const OutputKind kind : {ThunderLink, FlashGetLink, WhirlwindLink}) {
        std::string link;
        BuildLink(kind, address.bytes(), link);
        Check(link.size() == LinkLength(kind, address.bytes().size()), "LinkLength is the length of the link");
        CheckLinkRow(address, link, kind);
    }
}

// A repaired text is repaired once and for all, never grows, and changes only a link; a link that
// Korimbo builds needs no repair. Bytes read as UTF-8 are valid UTF-8 that escaping keeps whole.
void CheckHandedOverAndCharset(const AnsiText &address)
{
    const std::string text(address.bytes());
    const std::string repaired = HandedOverForm(text);
    Check(HandedOverForm(repaired) == repaired, "a repaired text needs no second repair");
    Check(repaired.size() <= text.size(), "a repair never adds to the text");
    if (repaired != text) {
        Check(IsLink(ClassifyInput(repaired)), "only a link is repaired, into a link the conversion recognises");
    }
    for (const OutputKind kind : {ThunderLink, FlashGetLink, WhirlwindLink}) {
        std::string link;
        BuildLink(kind, text, link);
        Check(HandedOverForm(link) == link, "a built link is left as it is");
    }
    const std::string escaped = EscapeUtf8Characters(text, [](char32_t) { return true; });
    if (AddressCharsetOf(text) == AddressCharset::Utf8)
        Check(escaped == text, "bytes that read as UTF-8 are valid UTF-8");
    const std::string allEscaped = EscapeUtf8Characters(text, [](char32_t) { return false; });
    for (const char c : allEscaped)
        Check(static_cast<unsigned char>(c) < 0x80, "escaping every character leaves ASCII");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const AnsiText input(std::string_view(reinterpret_cast<const char *>(data), size)); // ends at a zero byte
    for (const CodecPath path : AvailableCodecPaths()) {
        UseCodecPath(path);
        CheckConversions(input);
        CheckRoundTrips(input);
    }
    CheckHandedOverAndCharset(input);
    return 0;
}
