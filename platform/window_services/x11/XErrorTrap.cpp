#include "XErrorTrap.h"

namespace velmora::x11 {

XErrorTrap::XErrorTrap(Display* display) : m_display(display)
{
    XSync(m_display, False);
    s_errors = 0;
    m_previous = XSetErrorHandler(&Count);
}

XErrorTrap::~XErrorTrap()
{
    XSync(m_display, False);
    XSetErrorHandler(m_previous);
}

bool XErrorTrap::Failed()
{
    XSync(m_display, False);
    return s_errors != 0;
}

int XErrorTrap::Count(Display*, XErrorEvent*)
{
    ++s_errors;
    return 0;
}

}  // namespace velmora::x11
