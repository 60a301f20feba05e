#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace velmora::libreoffice {

// Set for our own UNO runtime; an office we hand arguments to must not see it,
// or it might settle on another profile than the running instance.
inline constexpr const char* kUreBootstrapVariable = "URE_BOOTSTRAP";

// A running office instance (soffice.bin) of this user, as its /proc entry
// tells it.
struct OfficeProcess {
    pid_t pid = 0;
    // The process's start time in clock ticks after boot: with the pid, it
    // names the process even after the pid is reused.
    unsigned long long startTime = 0;
    std::string programDir;
    // The -env:UserInstallation argument it runs with, empty for none.
    std::string profileArgument;
    // The variables of its environment that choose the default profile
    // ("HOME=...", "XDG_CONFIG_HOME=...", "UserInstallation=..."), as set.
    std::vector<std::string> profileEnvironment;
};

// Every office instance of this user on the display Velmora runs on (the
// same DISPLAY and WAYLAND_DISPLAY, or none of either), whatever its profile,
// whose program and launcher are installed by root (InstalledByRoot).
std::vector<OfficeProcess> FindRunningOffices();

// Whether that very process still runs, as the office.
bool StillRunning(const OfficeProcess& office);

// Asks the running instance to listen on the pipe, through the office's own
// launcher given the instance's profile, which hands its arguments to the
// instance on that profile and ends. The request goes only while the instance
// runs. Should the instance end in the moment before, the launcher would start
// a new office: one that appears in the launcher's session is ended again at
// once (it holds no documents), and so is a launcher still running at the
// deadline (an office that does not answer it). True when the launcher
// handed the request on.
bool AskOfficeToListen(const OfficeProcess& office, const std::string& pipeName,
                       std::chrono::steady_clock::time_point deadline);

}  // namespace velmora::libreoffice
