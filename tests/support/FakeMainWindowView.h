#pragma once

#include "shell/MainWindowView.h"

#include <string>
#include <vector>

namespace velmora::testing {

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
    WindowId NativeWindowId() const override { return windowId; }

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
    WindowId windowId = 0;
};

}  // namespace velmora::testing
