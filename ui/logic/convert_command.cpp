#include "ui/logic/convert_command.h"

#include "ui/logic/link_html.h"

namespace korimbo {
namespace {

constexpr int kInputBox = 1;
int OutputBox(int kind)
{
    return kind + 2;
}
int LinkBoxOf(int kind)
{
    return kind + 1;
}

// How form `kind` of `input` reads: only an address decoded from a link may be UTF-8.
AddressCharset ShownCharset(const AnsiText &input, int kind, const AnsiText &result)
{
    if (kind != RealAddress || !IsLink(ClassifyInput(input)))
        return AddressCharset::Gbk;
    return AddressCharsetOf(result.bytes());
}

} // namespace

void RunConvertCommand(ConvertWindow &window)
{
    for (int kind = RealAddress; kind <= WhirlwindLink; ++kind) {
        if (!window.IsOpen())
            return;
        const AnsiText input = window.ReadEditBox(kInputBox);
        const AnsiText result = ConvertAddress(input, kind);
        // The decode may have dispatched a close of the window: then stop without a trace.
        if (!window.IsOpen())
            return;
        window.WriteEditBox(OutputBox(kind), result, ShownCharset(input, kind, result));
    }
    for (int kind = RealAddress; kind <= WhirlwindLink; ++kind) {
        if (!window.IsOpen())
            return;
        window.SetLinkBoxContent(LinkBoxOf(kind), LinkHtml(window.ReadEditBox(OutputBox(kind)), OutputKind(kind)));
    }
}

} // namespace korimbo
