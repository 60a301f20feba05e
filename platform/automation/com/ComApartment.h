#pragma once

#include "platform/automation/ResultCode.h"

namespace velmora::automation {

// COM on the user-interface thread: CoInitialize when made, CoUninitialize
// when it goes, if the initialisation took. One for the life of the program,
// made before any COM object and gone after the last is released.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    HResult Status() const { return m_status; }

private:
    HResult m_status;
};

}  // namespace velmora::automation
