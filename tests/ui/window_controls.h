#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "ui/qt/link_box_widget.h"

// The main window's controls as tests and screen readers find them: by their object names.
namespace korimbo::test {

// 编辑框1 (the input) to 编辑框5.
inline QLineEdit *EditBox(const QWidget *window, int number)
{
    return window->findChild<QLineEdit *>(QStringLiteral("编辑框%1").arg(number), Qt::FindDirectChildrenOnly);
}

// 简单超文本框1 to 简单超文本框5.
inline LinkBoxWidget *LinkBox(const QWidget *window, int number)
{
    return window->findChild<LinkBoxWidget *>(QStringLiteral("简单超文本框%1").arg(number), Qt::FindDirectChildrenOnly);
}

// 按钮1, the 转换 button.
inline QPushButton *ConvertButton(const QWidget *window)
{
    return window->findChild<QPushButton *>(QStringLiteral("按钮1"), Qt::FindDirectChildrenOnly);
}

} // namespace korimbo::test
