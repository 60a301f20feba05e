#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velmora {

// What the start-up finds about the window system before Qt opens it.
struct DisplayEnvironment {
    std::optional<std::string> qtPlatform;  // QT_QPA_PLATFORM
    std::optional<std::string> display;     // DISPLAY
    std::optional<std::string> waylandDisplay;
    // A -platform argument on the command line, which Qt takes before the
    // variable.
    bool platformArgument = false;
};

enum class PlatformStart {
    // Qt chooses as it would.
    AsQtChooses,
    // A Wayland session with XWayland: the window goes to XWayland, where
    // the window manager keeps it above the others when asked (stay on top)
    // and places it where the form says; the office choice is the same.
    PreferX11,
    // Qt would take X11 without an X server, and end the program with its
    // own message.
    NoX11Server,
};

// The user's own choice (QT_QPA_PLATFORM, -platform) always stands.
// serverAnswers is asked only on a Wayland session, whether XWayland is
// there to take the window: an X11 session's start opens no extra
// connection.
PlatformStart ChoosePlatformStart(const DisplayEnvironment& environment, const std::function<bool()>& serverAnswers);

// The program's environment.
DisplayEnvironment CurrentDisplayEnvironment(int argc, char** argv);

// The message for NoX11Server, in Russian, one line.
std::string NoX11ServerMessage(const DisplayEnvironment& environment);

}  // namespace velmora
