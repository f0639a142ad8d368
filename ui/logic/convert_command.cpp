#include "ui/logic/convert_command.h"

#include <new>

#include "convert/runtime.h"
#include "ui/logic/link_html.h"

namespace korimbo {
namespace {

// How form `kind` of `input` reads: only an address decoded from a link may be UTF-8.
AddressCharset ShownCharset(const AnsiText &input, OutputKind kind, const AnsiText &result)
{
    if (kind != OutputKind::RealAddress || !IsLink(ClassifyInput(input.bytes())))
        return AddressCharset::Gbk;
    return AddressCharsetOf(result.bytes());
}

void Run(ConvertWindow &window)
{
    for (const OutputKind kind : kAllKinds) {
        if (!window.IsOpen())
            return;
        const AnsiText input = window.ReadInputBox();
        const AnsiText result = ConvertAddress(input, kind);
        // The decode may have dispatched a close of the window: then stop without a trace.
        if (!window.IsOpen())
            return;
        window.WriteOutputBox(kind, result, ShownCharset(input, kind, result));
    }
    for (const OutputKind kind : kAllKinds) {
        if (!window.IsOpen())
            return;
        window.SetLinkBoxContent(kind, LinkHtml(window.ReadOutputBox(kind), kind));
    }
}

} // namespace

void RunConvertCommand(ConvertWindow &window)
{
    try {
        Run(window);
    } catch (const AllocationFailure &failure) {
        FatalAllocationError(failure.bytes());
    }
}

} // namespace korimbo
