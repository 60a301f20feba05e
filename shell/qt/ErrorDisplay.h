#pragma once

#include <functional>
#include <string>

namespace velmora {

// The error's text as the general error display shows it: with a full stop
// at the end.
std::string WithFullStop(std::string text);

// The general error display: the text (with its full stop) under the
// application's name, error icon, OK.
void ShowGeneralError(const std::string& text);

// Runs an event handler so that no exception reaches the toolkit: errors go
// to the general error display and the program goes on; the silent abort
// ends the handler without a message.
void RunHandler(const std::function<void()>& handler);

}  // namespace velmora
