/*
 * Decides from the environment and the arguments, before Qt starts, whether Qt is left alone,
 * steered to X11 or not started for want of a display. CurrentDisplayEnvironment takes the
 * snapshot, ChoosePlatformStart judges it without reading the environment itself, and
 * NoX11ServerMessage words the failure from the same snapshot.
 */
#include "PlatformChoice.h"

#include "texts/ShellTexts.h"

#include <cstdlib>
#include <cstring>

namespace velmora {

namespace {

// An empty variable counts as unset: DISPLAY="" is no display.
bool Set(const std::optional<std::string>& value)
{
    return value.has_value() && !value->empty();
}

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// "xcb", or "xcb" with options ("xcb:..."), and no other platform to fall
// back on.
bool OnlyX11(const std::string& platform)
{
    return platform.find(';') == std::string::npos && (platform == "xcb" || platform.starts_with("xcb:"));
}

}  // namespace

PlatformStart ChoosePlatformStart(const DisplayEnvironment& environment, const std::function<bool()>& serverAnswers)
{
    if (environment.platformArgument)
        return PlatformStart::AsQtChooses;
    if (Set(environment.qtPlatform)) {
        // Only a choice that leaves X11 alone can be judged here: without DISPLAY, "xcb" gives
        // NoX11Server, while "xcb;wayland" is left to Qt, which can try the next one.
        if (OnlyX11(*environment.qtPlatform) && !Set(environment.display))
            return PlatformStart::NoX11Server;
        return PlatformStart::AsQtChooses;
    }
    // The order of the operands matters: serverAnswers is not called when DISPLAY is unset.
    if (Set(environment.waylandDisplay))
        return Set(environment.display) && serverAnswers() ? PlatformStart::PreferX11 : PlatformStart::AsQtChooses;
    // Without either, Qt takes X11.
    return Set(environment.display) ? PlatformStart::AsQtChooses : PlatformStart::NoX11Server;
}

DisplayEnvironment CurrentDisplayEnvironment(int argc, char** argv)
{
    DisplayEnvironment environment{Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
                                   false};
    // Starts at 1 to pass over the program's name.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0 ||
            std::strncmp(argv[i], "-platform=", 10) == 0)
            environment.platformArgument = true;
    }
    return environment;
}

std::string NoX11ServerMessage(const DisplayEnvironment& environment)
{
    if (!Set(environment.display))
        return kNoDisplayMessage;
    return UnreachableDisplayMessage(*environment.display);
}

}  // namespace velmora
