#include "ui/qt/convert_view.h"

#include <QImage>
#include <QLineEdit>

#include "ui/qt/gbk_codec.h"
#include "ui/qt/link_box_widget.h"

namespace korimbo {

bool QtConvertView::IsOpen() const
{
    return window_ && !window_->IsClosing();
}

AnsiText QtConvertView::ReadInputBox() const
{
    return AnsiText(ToGbk(window_->InputBox()->text()));
}

AnsiText QtConvertView::ReadOutputBox(OutputKind kind) const
{
    return AnsiText(ToGbk(window_->OutputBox(kind)->text()));
}

void QtConvertView::WriteOutputBox(OutputKind kind, const AnsiText &text, AddressCharset charset)
{
    QLineEdit *box = window_->OutputBox(kind);
    // A line edit keeps its horizontal scroll from the old text and corrects it only while it
    // paints, one paint late: scrolled to the end of a long text, it would show the tail of a
    // shorter new one. Painting the emptied box off screen first brings it back to the start.
    box->clear();
    QImage scratch(1, 1, QImage::Format_RGB32);
    box->render(&scratch);
    box->setText(charset == AddressCharset::Utf8 ? FromUtf8ForGbk(text.bytes()) : FromGbk(text.bytes()));
    box->setCursorPosition(0); // show the start of the text, as a freshly set edit box does
}

void QtConvertView::SetLinkBoxContent(OutputKind kind, const ByteSet &html)
{
    window_->LinkBox(kind)->SetHtmlContent(html.bytes());
}

} // namespace korimbo
