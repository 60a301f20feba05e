#pragma once

namespace velmora::automation {

// What the user chose about an office program that keeps a call waiting:
// bring its window forward and wait on, wait on, or give the call up.
enum class BusyServerChoice { SwitchTo, Retry, Cancel };

// Asks the user what to do about a busy office program; the window program
// shows the choice.
class BusyServerPrompt {
public:
    virtual ~BusyServerPrompt() = default;
    virtual BusyServerChoice AskAboutBusyServer() = 0;
};

}  // namespace velmora::automation
