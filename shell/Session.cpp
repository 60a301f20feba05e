#include "Session.h"

#include "StartUp.h"

namespace velmora {

Session::Session(const SessionParts& parts, const MainWindowMaker& makeWindow)
    : m_window(makeWindow(*this)),
      m_deliveries(parts.dialogs, parts.wordProcessor, parts.spreadsheet, parts.windows,
                   [this] { return MainWindowId(); }),
      m_logic(m_window.view, parts.state, parts.dialogs, parts.clipboard, m_window.resultDialog, m_deliveries,
              parts.beepServices),
      m_wordMode(parts.state, m_logic, parts.dialogs, parts.clipboard, parts.wordProcessor, parts.windows)
{
    m_logic.FormCreate();
}

WindowId Session::MainWindowId() const
{
    return m_logic.MainWindowId();
}

void Session::RunWordModeIfAsked(std::string_view arguments)
{
    if (AsksForWordMode(arguments))
        RunWordMode();
}

void Session::RunWordMode()
{
    m_wordMode.RunWordMode();
}

bool Session::Button1Click(std::string_view Sender)
{
    return m_logic.Button1Click(Sender);
}

void Session::SetNDSClick()
{
    m_logic.SetNDSClick();
}

void Session::FormClose()
{
    m_logic.FormClose();
}

std::string Session::Edit1KeyPress(std::string_view typed)
{
    return m_logic.Edit1KeyPress(typed);
}

void Session::ToolButton1Click(bool down)
{
    m_logic.ToolButton1Click(down);
}

void Session::PageControl1Change(int index)
{
    m_logic.PageControl1Change(index);
}

}  // namespace velmora
