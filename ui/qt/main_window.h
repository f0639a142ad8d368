#pragma once

#include <array>

#include <QMargins>
#include <QWidget>

#include "convert/link_forms.h"

class QLineEdit;
class QPushButton;

namespace korimbo {

class LinkBoxWidget;

// The main window "Korimbo": the sixteen controls of the fixed layout, the keyboard rules (Esc
// closes, F1 and Enter do nothing, Tab cycles through boxes, button and link boxes), a fixed
// centred frame with minimise and close boxes. The "转换" button runs the Convert command. The
// window deletes itself when closed.
class MainWindow : public QWidget
{
    Q_OBJECT

  public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Whether the window has been closed (it is then about to be deleted).
    bool IsClosing() const { return closing_; }

    // The controls by role: 原始地址, the output box of each form, 转换, the link box of each form,
    // and the box of the maker's two links.
    QLineEdit *InputBox() const;
    QLineEdit *OutputBox(OutputKind kind) const;
    QPushButton *ConvertButton() const;
    LinkBoxWidget *LinkBox(OutputKind kind) const;
    LinkBoxWidget *MakerLinksBox() const;

    // Places `address` into 原始地址 as typed text is, and makes the Convert command run once, as a
    // click on 转换 does, when the event loop next runs: for a window about to be shown, once it
    // is shown.
    void ConvertAtStart(const QString &address);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

  private:
    void CreateControls();
    void OnConvertClicked();
    // Sizes the client area so that the outer frame is 381 × 267 when `frame` is known (not
    // null), and centres the frame on the primary screen.
    void FitFrame(const QMargins &frame);
    // The frame the desktop reports now (null before the window is shown).
    QMargins ReportedFrame() const;

    // The controls in the order of kControls.
    std::array<QWidget *, 16> controls_{};
    bool closing_ = false;
    bool frameFitted_ = false;
};

} // namespace korimbo
