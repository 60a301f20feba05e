#pragma once

#include <chrono>

namespace velmora::libreoffice {

// How long the link waits on the office for what does not wait on the user.
// A limit that runs out fails what it limits; the user then sees the link's
// messages, as when no office runs. Only the quit request, which may bring the
// office's save question, waits as long as the user takes.

// Connecting to the pipe and the handshake of the UNO bridge over it.
inline constexpr std::chrono::milliseconds kConnectLimit = std::chrono::seconds(5);
// Each call into the office: a member of the automation objects, or one step
// of the quit request that asks nothing of the user.
inline constexpr std::chrono::milliseconds kCallLimit = std::chrono::seconds(5);
// The office's launcher handing the listen request to the running instance
// (it takes some milliseconds when that instance runs).
inline constexpr std::chrono::milliseconds kHandOverLimit = std::chrono::seconds(5);
// The instance opening the pipe once it has the request.
inline constexpr std::chrono::milliseconds kListenLimit = std::chrono::seconds(5);

}  // namespace velmora::libreoffice
