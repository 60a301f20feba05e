/*
 * Keeps the two amount texts in memory and makes a native window on demand, so that code written
 * against MainWindowView runs with nothing on screen.
 */
#include "HiddenMainWindow.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace velmora {

HiddenMainWindow::HiddenMainWindow() = default;

HiddenMainWindow::~HiddenMainWindow() = default;

std::string HiddenMainWindow::FieldText(AmountField field) const
{
    return field == AmountField::Edit1 ? m_edit1 : m_edit2;
}

void HiddenMainWindow::SetFieldText(AmountField field, const std::string& text)
{
    (field == AmountField::Edit1 ? m_edit1 : m_edit2) = text;
}

void HiddenMainWindow::Beep()
{
    QApplication::beep();
}

WindowId HiddenMainWindow::NativeWindowId() const
{
    // Made once and kept, so that later calls give the same id.
    if (!m_nativeWindow) {
        m_nativeWindow = std::make_unique<QWindow>();
        m_nativeWindow->create();
    }
    return static_cast<WindowId>(m_nativeWindow->winId());
}

void HiddenMainWindow::ExitProcess(int status)
{
    // _Exit runs no destructors or exit handlers, so buffered output is flushed first.
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace velmora
