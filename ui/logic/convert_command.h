#pragma once

#include "convert/address.h"
#include "convert/address_charset.h"
#include "convert/bytes.h"

// The Convert command that the "转换" button runs, over a small view of the window so that any
// toolkit can host it.
namespace korimbo {

// The part of the window the Convert command touches: the input box (原始地址), the output box of
// each form (真实地址 to 旋风地址) and the link box of each form (直接下载 to 旋风下载). Texts cross
// this boundary as GBK. A read or write that cannot have the memory throws AllocationFailure.
class ConvertWindow
{
  public:
    virtual ~ConvertWindow() = default;
    // Whether the window and its controls are still there (not closed or closing).
    virtual bool IsOpen() const = 0;
    // The whole current text of the input box, asked afresh each time.
    virtual AnsiText ReadInputBox() const = 0;
    // The whole current text of the output box of `kind`, asked afresh each time.
    virtual AnsiText ReadOutputBox(OutputKind kind) const = 0;
    // Replaces the whole text of the output box of `kind` with the bytes read in `charset`; focus
    // and selection do not move. Read as UTF-8, a character that GBK cannot hold is shown as the
    // percent escapes of its UTF-8 bytes, so that the box reads back as GBK unchanged.
    virtual void WriteOutputBox(OutputKind kind, const AnsiText &text, AddressCharset charset) = 0;
    // Replaces the whole HtmlContent of the link box of `kind`.
    virtual void SetLinkBoxContent(OutputKind kind, const ByteSet &html) = 0;
};

// Fills the four output boxes with the four forms of the input, then gives each link box a link
// to what its output box holds when read back. The real address decoded from a link is shown in
// the charset AddressCharsetOf finds for it; every other text as GBK.
//
// The input box is read afresh for each form, on purpose: a long decode dispatches pending events
// (so that the window stays responsive), and what the user types meanwhile is what the following
// forms convert; a click on 转换 meanwhile runs the command again, nested. Reading the input once
// would change what such a click gives. If the window closes meanwhile, the command stops at its
// next step without touching any control.
//
// Memory that cannot be had ends the program with the fatal error box "分配 N 字节内存失败!"
// (FatalAllocationError), exit status -1.
void RunConvertCommand(ConvertWindow &window);

} // namespace korimbo
