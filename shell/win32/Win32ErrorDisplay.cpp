/*
 * Shows errors in a message box and stops exceptions at the edge of event handlers; RunHandler
 * passes what it catches to ShowGeneralError.
 */
#include "Win32ErrorDisplay.h"

#include "DialogLook.h"
#include "WideText.h"
#include "platform/runtime/Exceptions.h"
#include "texts/ShellTexts.h"

#include <windows.h>

#include <exception>

namespace velmora::win32 {
namespace {

// "Failed" becomes "Failed.", "Failed." stays as it is, and empty text becomes a lone full stop.
std::string WithFullStop(std::string text)
{
    if (text.empty() || text.back() != '.')
        text += '.';
    return text;
}

}  // namespace

void ShowGeneralError(const std::string& text)
{
    ProgramMessageBox(GetActiveWindow(), Widen(WithFullStop(text)).c_str(), Widen(kApplicationTitle).c_str(),
                      MB_OK | MB_ICONERROR);
}

void RunHandler(const std::function<void()>& handler)
{
    try {
        // The catch clauses are tried in order, so EAbort comes first to stay silent.
        handler();
    } catch (const EAbort&) {
    } catch (const std::exception& error) {
        ShowGeneralError(error.what());
    } catch (...) {
        ShowGeneralError(kUnknownErrorMessage);
    }
}

}  // namespace velmora::win32
