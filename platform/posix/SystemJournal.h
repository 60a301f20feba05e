#pragma once

#include <string_view>

namespace velmora {

// Where the system's log takes messages: the journal (or a syslog daemon)
// listens on this socket when there is one.
inline constexpr const char* kSystemLogSocket = "/dev/log";

// Hands one warning of the program to the system's log, in the syslog form
// the journal reads ("<12>velmora[PID]: TEXT"). Never waits: without a log,
// with a socket that is not the system's (not root's) or with a log too busy
// to take it at once, the message is dropped. Returns whether it was sent.
bool LogWarningToSystemJournal(std::string_view text, const char* socketPath = kSystemLogSocket);

}  // namespace velmora
