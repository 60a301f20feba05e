#pragma once

#include "shell/MainWindowView.h"

#include <string>
#include <vector>

namespace velmora::testing {

// The process ending, thrown instead of ending the test.
struct ProcessExit {
    int status;
};

// A main window in memory for the toolkit-free logic: the two fields, the
// focus, the stay-on-top switch, and what the logic asked of it.
class FakeMainWindowView : public MainWindowView {
public:
    std::string FieldText(AmountField field) const override { return Text(field); }
    void SetFieldText(AmountField field, const std::string& text) override
    {
        Text(field) = text;
        if (field == AmountField::Edit1)
            edit1Received.push_back(text);
    }
    void FocusField(AmountField field) override { focused = field; }
    void Beep() override { ++beeps; }
    void ShowToolButton1Image(int image) override { toolButton1Image = image; }
    void SetStayOnTop(bool on) override { stayOnTop = on; }
    bool IsWindowVisible() const override { return visible; }
    void HideWindow() override
    {
        visible = false;
        ++hides;
    }
    WindowId NativeWindowId() const override { return windowId; }
    [[noreturn]] void ExitProcess(int status) override { throw ProcessExit{status}; }

    std::string& Text(AmountField field) { return field == AmountField::Edit1 ? edit1 : edit2; }
    const std::string& Text(AmountField field) const { return field == AmountField::Edit1 ? edit1 : edit2; }

    std::string edit1;
    std::string edit2;
    // Every text the logic put into Edit1, in order.
    std::vector<std::string> edit1Received;
    AmountField focused = AmountField::Edit2;
    int beeps = 0;
    int toolButton1Image = 0;
    bool stayOnTop = false;
    bool visible = false;
    int hides = 0;
    WindowId windowId = 0;
};

}  // namespace velmora::testing
