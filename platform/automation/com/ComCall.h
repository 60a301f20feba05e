#pragma once

#include <windows.h>

#include <functional>

namespace velmora::automation {

// One call into another program (a method of one of its interfaces), made
// as the program's outgoing calls are: through the runner, which keeps the
// windows painting and drops the user's input, and made again while the
// server turns it away as busy and the message filter lets it. COM does
// that itself where it asks the filter, and hands the rejection back where
// it does not (Wine). Gives the call's result.
HRESULT CallServer(const std::function<HRESULT()>& call);

}  // namespace velmora::automation
