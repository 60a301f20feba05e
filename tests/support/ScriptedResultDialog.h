#pragma once

#include "delivery/ResultDialog.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::testing {

// The result dialog answered with a fixed code. It notes every phrase shown
// and, when told how to read it, what Edit1 showed while it was open.
class ScriptedResultDialog : public ResultDialog {
public:
    explicit ScriptedResultDialog(int code = kResultCancel) : code(code) {}

    int ShowModal(const std::string& phrase) override
    {
        ++shows;
        if (keepPhrases)
            shown.push_back(phrase);
        if (readEdit1)
            edit1WhileOpen = readEdit1();
        return code;
    }

    int code;
    int shows = 0;
    // Off for long runs that must not grow.
    bool keepPhrases = true;
    std::vector<std::string> shown;
    std::function<std::string()> readEdit1;
    std::string edit1WhileOpen;
};

}  // namespace velmora::testing
