#pragma once

#include "DesktopOffice.h"
#include "TestEndpoint.h"
#include "platform/automation/OutgoingCalls.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/office/libreoffice/LibreOfficeBackends.h"
#include "platform/office/libreoffice/LibreOfficeBackendsForTests.h"
#include "shell/qt/QtOutgoingCalls.h"

namespace velmora::testing {

// The office link as the Qt program has it, on the test's office with
// windows: the LibreOffice backends on a pipe of the test's own and the Qt
// outgoing calls, for as long as it lives (a failed assertion ends it too).
class QtOfficeLink {
public:
    QtOfficeLink(DesktopOffice& office, Clipboard& clipboard)
    {
        libreoffice::RegisterLibreOfficeBackends(
            clipboard, TestEndpoint(DesktopOffice::UniqueName("velmora"), "file://" + office.Folder() + "/profile"));
        automation::SetOutgoingCallRunner(&m_calls);
    }
    ~QtOfficeLink()
    {
        automation::SetOutgoingCallRunner(nullptr);
        libreoffice::RevokeLibreOfficeBackends();
    }
    QtOfficeLink(const QtOfficeLink&) = delete;
    QtOfficeLink& operator=(const QtOfficeLink&) = delete;

    QtOutgoingCalls& Calls() { return m_calls; }

private:
    QtOutgoingCalls m_calls;
};

}  // namespace velmora::testing
