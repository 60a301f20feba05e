#pragma once

#include "DesktopOffice.h"
#include "TestEndpoint.h"
#include "TestLinks.h"
#include "platform/automation/OutgoingCalls.h"
#include "platform/clipboard/Clipboard.h"
#include "shell/qt/QtOutgoingCalls.h"

namespace velmora::testing {

// The office links as the Qt program has them, on the test's office with
// windows: the Writer and Calc links on a pipe of the test's own and the Qt
// outgoing calls, for as long as it lives (a failed assertion ends it too).
class QtOfficeLink {
public:
    QtOfficeLink(DesktopOffice& office, Clipboard& clipboard)
        : m_links(testing::TestLinks(clipboard, TestEndpoint(DesktopOffice::UniqueName("velmora"),
                                                             "file://" + office.Folder() + "/profile")))
    {
        automation::SetOutgoingCallRunner(&m_calls);
    }
    ~QtOfficeLink() { automation::SetOutgoingCallRunner(nullptr); }
    QtOfficeLink(const QtOfficeLink&) = delete;
    QtOfficeLink& operator=(const QtOfficeLink&) = delete;

    QtOutgoingCalls& Calls() { return m_calls; }
    WordProcessor& Word() { return *m_links.wordProcessor; }
    Spreadsheet& Excel() { return *m_links.spreadsheet; }

private:
    libreoffice::OfficeLinks m_links;
    QtOutgoingCalls m_calls;
};

}  // namespace velmora::testing
