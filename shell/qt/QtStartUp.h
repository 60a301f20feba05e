#pragma once

#include "PlatformChoice.h"

#include <optional>

namespace velmora {

// How the Qt program starts: with the exit status when it is done before a
// window system is needed (the clipboard keeper, --help and --version, no
// X server to reach), else with the platform for Qt.
struct QtStart {
    std::optional<int> exitStatus;
    PlatformStart platform = PlatformStart::AsQtChooses;
};

// What comes before the application object: the keeper's run, the answers
// from the command line, the configuration folder asked for by --config-dir
// (entered, or said why not) and the display check.
QtStart StartBeforeTheApplication(int argc, char** argv);

}  // namespace velmora
