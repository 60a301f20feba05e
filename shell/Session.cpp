/*
 * Builds window, deliveries and logic in that order and passes each window event on to the logic.
 */
#include "Session.h"

namespace velmora {

Session::Session(const SessionParts& parts, const MainWindowMaker& makeWindow)
    : m_window(makeWindow(*this)),
      m_deliveries(parts.dialogs, parts.wordProcessor, parts.spreadsheet, parts.windows,
                   [this] { return MainWindowId(); }),
      m_logic(m_window.view, parts.state, parts.dialogs, parts.clipboard, m_window.resultDialog, m_deliveries,
              parts.beepServices)
{
    m_logic.ReadSavedRate();
}

WindowId Session::MainWindowId() const
{
    return m_logic.MainWindowId();
}

bool Session::ConvertInMode(ConversionMode mode)
{
    return m_logic.ConvertInMode(mode);
}

void Session::EditVatRate()
{
    m_logic.EditVatRate();
}

void Session::SaveOnClose()
{
    m_logic.SaveOnClose();
}

std::string Session::FilterTypedText(std::string_view typed)
{
    return m_logic.FilterTypedText(typed);
}

void Session::StayOnTop(bool on)
{
    m_logic.StayOnTop(on);
}

void Session::PageShown(int index)
{
    m_logic.PageShown(index);
}

}  // namespace velmora
