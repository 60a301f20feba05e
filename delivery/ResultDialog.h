#pragma once

#include <string>

namespace velmora {

// Result codes of the result dialog: the Tag of the button pressed.
enum ResultCode : int {
    kResultToWord = 1,
    kResultCancel = 2,  // "Отмена", Esc, the close box
    kResultToExcel = 3,
    kResultToClipboard = 4,
};

// The modal result dialog TForm1: shows the phrase, returns the code.
class ResultDialog {
public:
    virtual ~ResultDialog() = default;
    virtual int ShowModal(const std::string& phrase) = 0;
};

}  // namespace velmora
