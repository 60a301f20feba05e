#pragma once

#include "shell/MainWindowView.h"

#include <QWindow>

#include <memory>
#include <string>

namespace velmora {

// The main window as the "w" mode needs it, without any widget: the two
// amount fields as texts, and a bare native window that is never mapped,
// made only when the walk down the Z order asks for its id. A window never
// shown counts as the topmost, so the walk starts from the top, as from the
// hidden main window. Nothing is painted, and no icon or form is built.
class HiddenMainWindow : public MainWindowView {
public:
    HiddenMainWindow();
    ~HiddenMainWindow() override;

    std::string FieldText(AmountField field) const override;
    void SetFieldText(AmountField field, const std::string& text) override;
    void FocusField(AmountField) override {}
    void Beep() override;
    void ShowToolButton1Image(int) override {}
    void SetStayOnTop(bool) override {}
    bool IsWindowVisible() const override { return false; }
    void HideWindow() override {}
    WindowId NativeWindowId() const override;
    [[noreturn]] void ExitProcess(int status) override;

private:
    std::string m_edit1;
    std::string m_edit2;
    mutable std::unique_ptr<QWindow> m_nativeWindow;
};

}  // namespace velmora
