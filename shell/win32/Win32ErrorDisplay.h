#pragma once

#include <functional>
#include <string>

namespace velmora::win32 {

inline constexpr const char* kApplicationTitle = "Velmora";

// The general error display: the text with a full stop at the end, under
// the application's title, error icon, OK.
void ShowGeneralError(const std::string& text);

// Runs an event handler so that no exception crosses a window procedure:
// errors go to the general error display and the program goes on; the
// silent abort ends the handler without a message.
void RunHandler(const std::function<void()>& handler);

}  // namespace velmora::win32
