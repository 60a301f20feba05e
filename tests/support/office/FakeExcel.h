#pragma once

#include "FakeAutomationObject.h"
#include "FakeOffice.h"

#include <memory>
#include <string>

namespace velmora::testing {

// A running spreadsheet registered in the running-object table for as long
// as it lives: the active cell, whose FormulaR1C1 (dispatch id 264) takes a
// string, its window (Hwnd), and Quit.
class FakeExcel : public FakeOffice {
public:
    FakeExcel();
    ~FakeExcel() override;
    FakeExcel(const FakeExcel&) = delete;
    FakeExcel& operator=(const FakeExcel&) = delete;

    std::string activeCell;
    int quits = 0;
    // What Application.Hwnd answers.
    int32_t window = 0;
    bool running = true;

    std::shared_ptr<FakeAutomationObject> application;

private:
    std::shared_ptr<FakeAutomationObject> MakeCell();
};

}  // namespace velmora::testing
