#pragma once

#include "MainWindowHandlers.h"
#include "MainWindowView.h"
#include "delivery/OfficeDeliveries.h"
#include "delivery/ResultDialog.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/user_io/TextField.h"
#include "platform/user_io/UserDialogs.h"
#include "platform/window_services/WindowServices.h"
#include "shell/ModuleState.h"

#include <string>
#include <string_view>

namespace velmora {

// The handlers of the main window without a toolkit: the conversion and its
// dispatch, the key filter's verdict, the rate prompt, the page switch, stay
// on top, and the settings read at creation and written at close. It
// reaches the window through MainWindowView; the Session makes it, with
// everything it needs, once the window exists.
class MainWindowLogic : public MainWindowHandlers {
public:
    // resultDialog: Form1, shown after each conversion; deliveries: those of
    // result codes 1 and 3; beepServices: the key filter's beep, the view's own when none.
    MainWindowLogic(MainWindowView& view, UMainState& state, UserDialogs& dialogs, Clipboard& clipboard,
                    ResultDialog& resultDialog, OfficeDeliveries& deliveries, WindowServices* beepServices);

    // MainWindowHandlers
    bool ConvertInMode(ConversionMode mode) override;
    void EditVatRate() override;
    void SaveOnClose() override;
    std::string FilterTypedText(std::string_view typed) override;
    void StayOnTop(bool on) override;
    void PageShown(int index) override;

    // Reads "Saved.dat" into the rate, as the window does once it exists.
    void ReadSavedRate();

    // The main window in the window system, for the walk down the Z order.
    WindowId MainWindowId() const;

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
    ResultDialog& m_resultDialog;
    OfficeDeliveries& m_deliveries;
    WindowServices* m_beepServices;
};

}  // namespace velmora
