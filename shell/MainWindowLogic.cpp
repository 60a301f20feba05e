/*
 * Carries out what the main window's events ask, working on the shared state and reaching the
 * fields through the view. A conversion reads both fields, writes the outcome to Edit1 and then
 * either warns or dispatches the phrase. The settings and the rate prompt work on the same rate in
 * the state, so the saved value has to be read before the window is used.
 */
#include "MainWindowLogic.h"

#include "WindowConversion.h"
#include "settings/RatePrompt.h"
#include "settings/SettingsFile.h"
#include "shell/ResultDispatch.h"
#include "texts/ConversionTexts.h"

#include <optional>

namespace velmora {
namespace {

// The key filter's verdict on one typed character (a byte of UTF-8 text):
// the character the field takes, or none. Every byte of a character beyond
// ASCII is refused, so such a character goes as a whole.
std::optional<char> FilterTypedCharacter(char typed)
{
    if (typed == '.')
        return ',';
    // Bytes above 127 lie outside '0' to '9' whether char is signed or not.
    if (typed == ',' || typed == '\b' || (typed >= '0' && typed <= '9'))
        return typed;
    return std::nullopt;
}

}  // namespace

MainWindowLogic::MainWindowLogic(MainWindowView& view, UMainState& state, UserDialogs& dialogs, Clipboard& clipboard,
                                 ResultDialog& resultDialog, OfficeDeliveries& deliveries,
                                 WindowServices* beepServices)
    : m_view(view),
      m_state(state),
      m_dialogs(dialogs),
      m_clipboard(clipboard),
      m_edit1(view),
      m_resultDialog(resultDialog),
      m_deliveries(deliveries),
      m_beepServices(beepServices)
{
}

bool MainWindowLogic::ConvertInMode(ConversionMode mode)
{
    const WindowConversionOutcome outcome = ConvertWindowFields(mode, m_edit1.Text(),
                                                                m_view.FieldText(AmountField::Edit2), m_state);
    // Edit1 is written before the outcome is tested, so a failed conversion changes it as well.
    m_edit1.SetText(outcome.edit1Text);
    if (!outcome.Succeeded()) {
        m_dialogs.ShowMessage(ConversionErrorMessage(outcome.error), kWarningCaption, MessageIcon::Warning);
        return false;
    }
    DispatchContext context{m_state, m_edit1, m_resultDialog, m_deliveries, m_clipboard};
    DispatchResult(context);
    // True says only that the phrase was made: DispatchResult returns nothing, so a delivery that
    // could not attach ends here too.
    return true;
}

void MainWindowLogic::EditVatRate()
{
    RunRatePrompt(m_state.NDSRate, m_dialogs);
}

void MainWindowLogic::SaveOnClose()
{
    SaveSettings(m_state.NDSRate, m_dialogs);
}

void MainWindowLogic::ReadSavedRate()
{
    LoadSettings(m_state.NDSRate, m_dialogs);
}

std::string MainWindowLogic::FilterTypedText(std::string_view typed)
{
    std::string accepted;
    bool refused = false;
    // Typing "1.5a" gives "1,5"; the flag gathers all refusals, so several still make a single
    // beep.
    for (char c : typed) {
        if (const auto taken = FilterTypedCharacter(c))
            accepted += *taken;
        else
            refused = true;
    }
    if (refused)
        Beep();
    return accepted;
}

void MainWindowLogic::StayOnTop(bool on)
{
    m_view.ShowToolButton1Image(on ? kOnTopOnImage : kOnTopOffImage);
    m_view.SetStayOnTop(on);
}

void MainWindowLogic::PageShown(int index)
{
    // The amount comes from the field of the other page. An index other than 0 or 1 changes
    // nothing.
    if (index == 0) {
        m_view.SetFieldText(AmountField::Edit1, m_view.FieldText(AmountField::Edit2));
        m_view.FocusField(AmountField::Edit1);
    } else if (index == 1) {
        m_view.SetFieldText(AmountField::Edit2, m_view.FieldText(AmountField::Edit1));
        m_view.FocusField(AmountField::Edit2);
    }
}

void MainWindowLogic::Beep()
{
    if (m_beepServices)
        m_beepServices->Beep();
    else
        m_view.Beep();
}

WindowId MainWindowLogic::MainWindowId() const
{
    return m_view.NativeWindowId();
}

}  // namespace velmora
