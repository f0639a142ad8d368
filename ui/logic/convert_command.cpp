#include "ui/logic/convert_command.h"

#include <new>

#include "convert/runtime.h"
#include "ui/logic/link_html.h"

namespace korimbo {
namespace {

void Run(ConvertWindow &window)
{
    for (const OutputKind kind : kAllKinds) {
        if (!window.IsOpen())
            return;
        const AnsiText result = ConvertAddress(window.ReadInputBox(), kind);
        // The decode may have dispatched a close of the window: then stop without a trace.
        if (!window.IsOpen())
            return;
        window.WriteOutputBox(kind, result);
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
