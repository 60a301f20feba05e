#pragma once

#include "MainWindowView.h"
#include "conversion/ModuleState.h"
#include "delivery/OfficeDeliveries.h"
#include "delivery/ResultDialog.h"
#include "delivery/UnavailableOfficeDeliveries.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/user_io/TextField.h"
#include "platform/user_io/UserDialogs.h"
#include "platform/window_services/WindowServices.h"
#include "wordmode/WordModeHost.h"

#include <string>
#include <string_view>

namespace velmora {

// Pictures of image list 2 that ToolButton1 shows.
inline constexpr int kOnTopOffImage = 0;
inline constexpr int kOnTopOnImage = 1;

// The handlers of the main window without a toolkit: the conversion and its
// dispatch, the key filter's verdict, the rate prompt, the page switch, stay
// on top, and the settings read at creation and written at close. It is also
// what the "w" mode works on. The window reaches it through MainWindowView.
class MainWindowLogic : public WordModeHost {
public:
    MainWindowLogic(MainWindowView& view, UMainState& state, UserDialogs& dialogs, Clipboard& clipboard);

    // The result dialog Form1; interactive conversions need it.
    void SetResultDialog(ResultDialog& dialog);
    // The deliveries of result codes 1 and 3; by default neither office program can be attached.
    void SetOfficeDeliveries(OfficeDeliveries& deliveries);
    // The system beep of the key filter; without window services the view beeps.
    void SetWindowServices(WindowServices* services);

    // The event handlers, named as the window's. They may throw; the window
    // runs them guarded.
    // The conversion of the button named Sender ("Button1", "Button2",
    // "Button3"), its warning or its dispatch; any other name does nothing.
    // True when the phrase was finished.
    bool Button1Click(std::string_view Sender);
    void SetNDSClick();
    void FormClose();
    void FormCreate();
    // The text a field takes for the typed text: full stops become commas,
    // digits, commas and Backspace pass, the rest is dropped with one beep.
    std::string Edit1KeyPress(std::string_view typed);
    void ToolButton1Click(bool down);
    void PageControl1Change(int index);

    // WordModeHost
    bool IsMainWindowVisible() const override;
    void HideMainWindow() override;
    void SetEdit1Text(const std::string& text) override;
    bool ClickButton1() override;
    WindowId MainWindowId() const override;
    [[noreturn]] void ExitProcess(int status) override;

private:
    // Edit1 as the dispatch sees it.
    class Edit1Field : public TextField {
    public:
        explicit Edit1Field(MainWindowView& view) : m_view(view) {}
        std::string Text() const override { return m_view.FieldText(AmountField::Edit1); }
        void SetText(const std::string& text) override { m_view.SetFieldText(AmountField::Edit1, text); }

    private:
        MainWindowView& m_view;
    };

    void Beep();

    MainWindowView& m_view;
    UMainState& m_state;
    UserDialogs& m_dialogs;
    Clipboard& m_clipboard;
    Edit1Field m_edit1;
    UnavailableOfficeDeliveries m_noOffice;
    OfficeDeliveries* m_deliveries;
    ResultDialog* m_resultDialog = nullptr;
    WindowServices* m_windowServices = nullptr;
};

}  // namespace velmora
