/*
 * Times the Convert command from the user's side. An event filter on the main window and its
 * Convert button records when the button is released, and the clicked handler then marks the
 * command done. The next update request or paint that the window handles reports the time since
 * that release to stderr. The window's first paint instead reports the wall-clock time at which it
 * was shown.
 */
#include "timing_report.h"

#include <chrono>
#include <optional>
#include <cstdio>

#include <QEvent>
#include <QObject>
#include <QPushButton>

#include "ui/qt/main_window.h"

namespace korimbo {
namespace {

class TimingReport : public QObject
{
  public:
    TimingReport(MainWindow &window, QPushButton &button) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
        button.installEventFilter(this);
        // Connected after the Convert command, so this runs once the command has returned.
        connect(&button, &QPushButton::clicked, this, [this] { commandDone_ = clickStart_.has_value(); });
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        using namespace std::chrono;
        if (watched != &window_) {
            // The clock starts at release, when the button emits clicked; returning false still
            // lets the button handle the event.
            if (event->type() == QEvent::MouseButtonRelease)
                clickStart_ = steady_clock::now();
            return false;
        }
        // The window paints itself and its controls while it handles the update request.
        if (event->type() != QEvent::UpdateRequest && event->type() != QEvent::Paint)
            return false;
        window_.removeEventFilter(this);
        // The window handles the event first, so the reported time includes its paint.
        const bool handled = static_cast<QObject &>(window_).event(event);
        window_.installEventFilter(this);
        if (!shownReported_) {
            shownReported_ = true;
            const auto now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
            std::fprintf(stderr, "korimbo: shown at %lld ns\n", static_cast<long long>(now));
        } else if (commandDone_) {
            // commandDone_ is only true when clickStart_ was set, so this dereference has a value.
            const auto took = duration_cast<microseconds>(steady_clock::now() - *clickStart_).count();
            std::fprintf(stderr, "korimbo: conversion and repaint took %lld us\n", static_cast<long long>(took));
            clickStart_.reset();
            commandDone_ = false;
        }
        std::fflush(stderr);
        return handled;
    }

  private:
    MainWindow &window_;
    bool shownReported_ = false;
    bool commandDone_ = false;
    std::optional<std::chrono::steady_clock::time_point> clickStart_;
};

} // namespace

void InstallTimingReport(MainWindow &window)
{
    // The window is the parent, which owns and deletes this filter.
    new TimingReport(window, *window.ConvertButton());
}

} // namespace korimbo
