#pragma once

#include <chrono>

namespace velmora::libreoffice {

// How long the link waits on the office for what does not wait on the user.
// A limit that runs out fails what it limits; the user then sees the link's
// messages, as when no office runs. Only the quit request, which may bring the
// office's save question, waits as long as the user takes.

// Attaching: asking the office to listen (its launcher hands the request
// over in some milliseconds when the office runs), then, once the office has
// taken the request, anew for waiting for its socket, connecting to it and
// the handshake of the UNO bridge. An office that does not answer fails the
// attach within one limit, a slow one within two.
inline constexpr std::chrono::milliseconds kAttachLimit = std::chrono::seconds(5);
// The whole search of one delivery, over every office on the display: however
// many of them are frozen or half started, asking each to listen, connecting
// and reading its current document ends within this limit.
inline constexpr std::chrono::milliseconds kSearchLimit = std::chrono::seconds(8);
// Each call into the office: a call of a link, or one step
// of the quit request that asks nothing of the user.
inline constexpr std::chrono::milliseconds kCallLimit = std::chrono::seconds(5);

}  // namespace velmora::libreoffice
