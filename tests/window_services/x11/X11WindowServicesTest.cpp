#include "delivery/CloseSpreadsheetWindow.h"
#include "delivery/CloseWordWindow.h"
#include "delivery/ExcelDelivery.h"
#include "platform/window_services/x11/X11WindowServices.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/ScriptedDialogs.h"

// Before Xlib, whose macros (None, Bool, ...) break it.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/record.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// Several connections are used from two threads; a window asked about after
// it went away must not end the test program.
const bool kXlibReady = [] {
    XInitThreads();
    XSetErrorHandler(&IgnoreXError);
    return true;
}();

bool WithoutWindowManager()
{
    const char* value = std::getenv("VELMORA_NO_WM");
    return value && std::string(value) == "1";
}

// Polls condition every 10 ms until it holds or the bound passes.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds bound = 15000ms)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// Top-level windows of another client, on a connection of their own, served
// by a thread of their own so that they can answer the close request while
// the services wait.
class TestWindows {
public:
    struct Look {
        std::string netName;  // _NET_WM_NAME, UTF-8; none when empty
        std::string wmName;   // WM_NAME, Latin-1; none when empty
        bool closesOnRequest = true;
        bool framed = false;  // a stand-in frame (override-redirect) around the client
        bool mapped = true;
    };

    TestWindows() : m_display(XOpenDisplay(nullptr))
    {
        m_wmProtocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
        m_wmDelete = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
    }
    ~TestWindows()
    {
        m_stop = true;
        if (m_server.joinable())
            m_server.join();
        XCloseDisplay(m_display);
    }

    // Windows are stacked in the order they are added: the last on top.
    Window Add(const Look& look)
    {
        const Window root = DefaultRootWindow(m_display);
        Window frame = 0;
        Window parent = root;
        if (look.framed) {
            XSetWindowAttributes attributes{};
            attributes.override_redirect = True;
            frame = XCreateWindow(m_display, root, 10, 10, 200, 100, 0, CopyFromParent, InputOutput, CopyFromParent,
                                  CWOverrideRedirect, &attributes);
            parent = frame;
        }
        const Window client = XCreateSimpleWindow(m_display, parent, 10, 10, 200, 100, 0, 0, 0);
        if (!look.netName.empty()) {
            XChangeProperty(m_display, client, XInternAtom(m_display, "_NET_WM_NAME", False),
                            XInternAtom(m_display, "UTF8_STRING", False), 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(look.netName.data()),
                            static_cast<int>(look.netName.size()));
        }
        if (!look.wmName.empty()) {
            XChangeProperty(m_display, client, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(look.wmName.data()),
                            static_cast<int>(look.wmName.size()));
        }
        XSetWMProtocols(m_display, client, &m_wmDelete, 1);
        if (look.framed) {
            const long state[2] = {NormalState, None};
            const Atom wmState = XInternAtom(m_display, "WM_STATE", False);
            XChangeProperty(m_display, client, wmState, wmState, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(state), 2);
            XMapWindow(m_display, client);
        }
        m_windows.push_back({client, frame, look.closesOnRequest});
        if (look.mapped)
            MapAndWait(look.framed ? frame : client, client);
        XSync(m_display, False);
        return client;
    }

    void Serve()
    {
        m_server = std::thread([this] { ServeUntilStopped(); });
    }

    std::vector<Window> CloseRequests()
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    struct Entry {
        Window client;
        Window frame;
        bool closesOnRequest;
    };

    void MapAndWait(Window topLevel, Window client)
    {
        XMapWindow(m_display, topLevel);
        XSync(m_display, False);
        ASSERT_TRUE(WaitFor([&] {
            XWindowAttributes attributes{};
            return XGetWindowAttributes(m_display, client, &attributes) && attributes.map_state == IsViewable;
        }));
        if (!WithoutWindowManager()) {
            // Managed: in the window manager's stacking list, on top. A window
            // manager that keeps new windows from stealing the focus may put
            // it below the focused one, depending on timing; a pager's request
            // to activate it raises it in any case.
            const Atom stacking = XInternAtom(m_display, "_NET_CLIENT_LIST_STACKING", False);
            auto lastRequest = std::chrono::steady_clock::now() - 1h;
            ASSERT_TRUE(WaitFor([&] {
                if (std::chrono::steady_clock::now() - lastRequest > 500ms) {
                    RequestActivation(client);
                    lastRequest = std::chrono::steady_clock::now();
                }
                Atom type = None;
                int format = 0;
                unsigned long count = 0, after = 0;
                unsigned char* data = nullptr;
                XGetWindowProperty(m_display, DefaultRootWindow(m_display), stacking, 0, 4096, False, XA_WINDOW,
                                   &type, &format, &count, &after, &data);
                const bool onTop = data && count > 0 && reinterpret_cast<Window*>(data)[count - 1] == client;
                if (data)
                    XFree(data);
                return onTop;
            }));
        }
    }

    void RequestActivation(Window client)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = client;
        event.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;  // from a pager
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XFlush(m_display);
    }

    void ServeUntilStopped()
    {
        while (!m_stop) {
            while (XPending(m_display)) {
                XEvent event{};
                XNextEvent(m_display, &event);
                if (event.type == ClientMessage && event.xclient.message_type == m_wmProtocols &&
                    static_cast<Atom>(event.xclient.data.l[0]) == m_wmDelete)
                    Answer(event.xclient.window);
            }
            pollfd descriptor{ConnectionNumber(m_display), POLLIN, 0};
            poll(&descriptor, 1, 20);
        }
    }

    void Answer(Window window)
    {
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(window);
        }
        for (const Entry& entry : m_windows) {
            if (entry.client == window && entry.closesOnRequest) {
                XDestroyWindow(m_display, entry.frame ? entry.frame : entry.client);
                XFlush(m_display);
            }
        }
    }

    Display* m_display;
    Atom m_wmProtocols;
    Atom m_wmDelete;
    std::vector<Entry> m_windows;
    std::thread m_server;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<Window> m_requests;
};

class X11WindowServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_checker) << "no X server on DISPLAY";
        ASSERT_TRUE(m_services.HasDisplay());
    }
    void TearDown() override
    {
        if (m_checker)
            XCloseDisplay(m_checker);
    }

    bool Exists(Window window)
    {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(m_checker, window, &attributes) != 0;
    }

    Display* m_checker = XOpenDisplay(nullptr);
    X11WindowServices m_services{3000ms};
};

TEST_F(X11WindowServicesTest, ClosesExactlyTheFirstWordWindowBelowOurs)
{
    TestWindows windows;
    const Window lowest = windows.Add({"Microsoft Word", "", true});
    const Window expected = windows.Add({"", "MICROSOFT WORD", true, WithoutWindowManager()});
    const Window titled = windows.Add({"Документ - Microsoft Word", "", true});
    const Window ours = windows.Add({"Orlinex Velmora", "Orlinex Velmora", true});
    const Window above = windows.Add({"Microsoft Word", "Microsoft Word", true});
    windows.Serve();

    // The stacking as the services see it.
    EXPECT_EQ(m_services.NextWindowBelow(above), ours);
    EXPECT_EQ(m_services.NextWindowBelow(ours), titled);
    EXPECT_EQ(m_services.NextWindowBelow(titled), expected);
    EXPECT_EQ(m_services.NextWindowBelow(expected), lowest);

    CloseWordWindow(m_services, ours);

    EXPECT_EQ(windows.CloseRequests(), std::vector<Window>{expected});
    // The call came back only once the window had gone.
    EXPECT_FALSE(Exists(expected));
    EXPECT_TRUE(Exists(above));
    EXPECT_TRUE(Exists(titled));
    EXPECT_TRUE(Exists(lowest));
}

TEST_F(X11WindowServicesTest, AWindowThatKeepsAskingIsWaitedForOnlyUpToTheBound)
{
    TestWindows windows;
    const Window asking = windows.Add({"Microsoft Word", "", false});
    const Window ours = windows.Add({"Orlinex Velmora", "", true});
    windows.Serve();
    X11WindowServices services{300ms};

    CloseWordWindow(services, ours);

    EXPECT_TRUE(WaitFor([&] { return windows.CloseRequests() == std::vector<Window>{asking}; }));
    EXPECT_TRUE(Exists(asking));
}

TEST_F(X11WindowServicesTest, AMainWindowNeverShownCountsAsTheTopmost)
{
    TestWindows windows;
    const Window hidden = windows.Add({"Orlinex Velmora", "", true, false, false});
    const Window word = windows.Add({"Microsoft Word", "", true});
    windows.Serve();

    CloseWordWindow(m_services, hidden);

    EXPECT_EQ(windows.CloseRequests(), std::vector<Window>{word});
}

TEST_F(X11WindowServicesTest, CaptionsPreferTheUtf8NameAndAreCutToTheLimit)
{
    TestWindows windows;
    std::string longName;
    for (int i = 0; i < 200; ++i)
        longName += "я";
    const Window both = windows.Add({"Документ", "Latin", true, false, false});
    const Window latin1 = windows.Add({"", "Caf\xE9", true, false, false});
    const Window longOne = windows.Add({longName, "", true, false, false});
    const Window none = windows.Add({"", "", true, false, false});

    EXPECT_EQ(m_services.Caption(both, 127), "Документ");
    EXPECT_EQ(m_services.Caption(latin1, 127), "Café");
    EXPECT_EQ(m_services.Caption(longOne, 127), longName.substr(0, 127 * 2));
    EXPECT_EQ(m_services.Caption(none, 127), "");
    EXPECT_EQ(m_services.Caption(0x7FFFFFF, 127), "");  // no such window
}

// Key events as the server sees them, whoever has the focus or grabs them.
// The recording runs on a thread of its own, in XRecordEnableContext, until
// the recorder ends it.
class KeyRecorder {
public:
    KeyRecorder() : m_control(XOpenDisplay(nullptr)), m_data(XOpenDisplay(nullptr)) {}
    ~KeyRecorder()
    {
        if (m_recording.joinable()) {
            XRecordDisableContext(m_control, m_context);
            XSync(m_control, False);
            m_recording.join();
        }
        if (m_context)
            XRecordFreeContext(m_control, m_context);
        XCloseDisplay(m_data);
        XCloseDisplay(m_control);
    }

    bool Start()
    {
        int major = 0, minor = 0;
        if (!XRecordQueryVersion(m_control, &major, &minor))
            return false;
        XRecordRange* range = XRecordAllocRange();
        range->device_events.first = KeyPress;
        range->device_events.last = KeyRelease;
        XRecordClientSpec clients = XRecordAllClients;
        m_context = XRecordCreateContext(m_control, 0, &clients, 1, &range, 1);
        XFree(range);
        XSync(m_control, False);
        if (!m_context)
            return false;
        m_recording = std::thread(
            [this] { XRecordEnableContext(m_data, m_context, &Intercept, reinterpret_cast<XPointer>(this)); });
        return WaitFor([this] { return m_started.load(); });
    }

    // Key press (2) or release (3) and key code, in order.
    std::vector<std::pair<int, int>> WaitForEvents(size_t count, std::chrono::milliseconds bound = 15000ms)
    {
        WaitFor(
            [this, count] {
                std::lock_guard lock(m_mutex);
                return m_events.size() >= count;
            },
            bound);
        std::lock_guard lock(m_mutex);
        return m_events;
    }

private:
    static void Intercept(XPointer closure, XRecordInterceptData* data)
    {
        auto* self = reinterpret_cast<KeyRecorder*>(closure);
        if (data->category == XRecordStartOfData) {
            self->m_started = true;
        } else if (data->category == XRecordFromServer && data->data_len > 0) {
            std::lock_guard lock(self->m_mutex);
            self->m_events.emplace_back(data->data[0] & 0x7F, data->data[1]);
        }
        XRecordFreeData(data);
    }

    Display* m_control;
    Display* m_data;
    XRecordContext m_context = 0;
    std::thread m_recording;
    std::atomic<bool> m_started{false};
    std::mutex m_mutex;
    std::vector<std::pair<int, int>> m_events;
};

// The top-level windows bottom first, as the window manager stacks them or,
// without one, as the root's children are.
std::vector<Window> StackingBottomFirst(Display* display)
{
    std::vector<Window> order;
    const Window root = DefaultRootWindow(display);
    if (!WithoutWindowManager()) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display, root, XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False), 0, 4096, False,
                           XA_WINDOW, &type, &format, &count, &after, &data);
        if (data) {
            const auto* windows = reinterpret_cast<const Window*>(data);
            order.assign(windows, windows + count);
            XFree(data);
        }
        return order;
    }
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count))
        order.assign(children, children + count);
    if (children)
        XFree(children);
    return order;
}

// Only the windows of the list, in the order the stacking has them.
std::vector<Window> OrderOf(const std::vector<Window>& stacking, const std::vector<Window>& windows)
{
    std::vector<Window> order;
    for (Window window : stacking) {
        if (std::find(windows.begin(), windows.end(), window) != windows.end())
            order.push_back(window);
    }
    return order;
}

Window FocusedWindow(Display* display)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus;
}

// The spreadsheet delivery on a desktop with a window of another program:
// our window steps back, the spreadsheet's window is closed, the other
// window keeps its place and nothing gets a key.
class SpreadsheetClosingStep : public X11WindowServicesTest {
protected:
    void Deliver(WindowId ours, int32_t spreadsheetWindow)
    {
        testing::RecordingSpreadsheet spreadsheet;
        spreadsheet.window = static_cast<uint32_t>(spreadsheetWindow);
        const std::string phrase = "100,00 руб. (Сто рублей, 00 коп.)";
        testing::ScriptedDialogs dialogs;
        ASSERT_EQ(DeliverToExcel({dialogs, spreadsheet, m_services, ours}, phrase), DeliveryResult::Completed);
        EXPECT_EQ(spreadsheet.texts, std::vector<std::string>{phrase});
    }
};

TEST_F(SpreadsheetClosingStep, ClosesOnlyTheSpreadsheetAndLowersOnlyOurWindow)
{
    if (WithoutWindowManager())
        GTEST_SKIP() << "the stacking of framed windows is the window manager's";
    TestWindows windows;
    const Window terminal = windows.Add({"Терминал", "", true});
    const Window sheet = windows.Add({"Книга1 - LibreOffice Calc", "", true});
    const Window ours = windows.Add({"Orlinex Velmora", "", true});
    windows.Serve();
    KeyRecorder recorder;
    ASSERT_TRUE(recorder.Start()) << "the X server records no events";
    // The window manager may still be moving the focus to the window mapped
    // last; the focus counts once it has stayed put a while.
    Window focusBefore = FocusedWindow(m_checker);
    auto steadySince = std::chrono::steady_clock::now();
    WaitFor([&] {
        const Window now = FocusedWindow(m_checker);
        if (now != focusBefore) {
            focusBefore = now;
            steadySince = std::chrono::steady_clock::now();
        }
        return std::chrono::steady_clock::now() - steadySince > 300ms;
    });

    Deliver(ours, static_cast<int32_t>(sheet));

    EXPECT_TRUE(WaitFor([&] { return !Exists(sheet); }));
    EXPECT_EQ(windows.CloseRequests(), std::vector<Window>{sheet});
    EXPECT_TRUE(Exists(terminal));
    EXPECT_TRUE(Exists(ours));
    EXPECT_TRUE(WaitFor([&] {
        return OrderOf(StackingBottomFirst(m_checker), {terminal, ours}) == std::vector<Window>{ours, terminal};
    }));
    EXPECT_EQ(FocusedWindow(m_checker), focusBefore);
    EXPECT_TRUE(recorder.WaitForEvents(1, 300ms).empty());
}

TEST_F(X11WindowServicesTest, LowerPutsOnlyThatWindowAtTheBottom)
{
    TestWindows windows;
    const Window first = windows.Add({"Первое", "", true});
    const Window second = windows.Add({"Второе", "", true});
    const Window third = windows.Add({"Третье", "", true});
    const std::vector<Window> all{first, second, third};
    ASSERT_EQ(OrderOf(StackingBottomFirst(m_checker), all), all);

    m_services.Lower(second);

    EXPECT_TRUE(WaitFor([&] {
        return OrderOf(StackingBottomFirst(m_checker), all) == std::vector<Window>{second, first, third};
    }));
}

TEST_F(X11WindowServicesTest, AnInnerWindowStandsForItsTopLevel)
{
    TestWindows windows;
    const Window other = windows.Add({"Терминал", "", true});
    const Window sheet = windows.Add({"Книга1 - LibreOffice Calc", "", true, WithoutWindowManager()});
    windows.Serve();
    const Window inner = XCreateSimpleWindow(m_checker, sheet, 0, 0, 50, 50, 0, 0, 0);
    XMapWindow(m_checker, inner);
    XSync(m_checker, False);

    EXPECT_TRUE(m_services.IsOpen(inner));
    m_services.RequestClose(inner);

    EXPECT_TRUE(WaitFor([&] { return windows.CloseRequests() == std::vector<Window>{sheet}; }));
    EXPECT_TRUE(WaitFor([&] { return !m_services.IsOpen(sheet); }));
    EXPECT_TRUE(m_services.IsOpen(other));
}

TEST_F(X11WindowServicesTest, AGoneOrUnknownWindowIsNotOpenAndGetsNothing)
{
    TestWindows windows;
    const Window other = windows.Add({"Терминал", "", true});
    windows.Serve();

    EXPECT_FALSE(m_services.IsOpen(0x7FFFFFF));
    EXPECT_FALSE(m_services.IsOpen(0));
    m_services.RequestClose(0x7FFFFFF);
    m_services.Lower(0x7FFFFFF);
    CloseSpreadsheetWindow(m_services, 0x7FFFFFE, 0x7FFFFFF);

    EXPECT_TRUE(windows.CloseRequests().empty());
    EXPECT_TRUE(m_services.IsOpen(other));
}

TEST_F(X11WindowServicesTest, TheOwningProcessComesFromTheClientsProperty)
{
    TestWindows windows;
    const Window window = windows.Add({"Книга1", "", true, false, false});
    const long pid = 4242;
    XChangeProperty(m_checker, window, XInternAtom(m_checker, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XSync(m_checker, False);

    EXPECT_EQ(m_services.ProcessOf(window), 4242u);
    EXPECT_EQ(m_services.ProcessOf(0x7FFFFFF), 0u);
}

TEST(NoDisplay, TheWalkFindsNothingAndRequestsGoNowhere)
{
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    {
        X11WindowServices services;
        EXPECT_FALSE(services.HasDisplay());
        EXPECT_EQ(services.NextWindowBelow(42), 0u);
        EXPECT_EQ(services.Caption(42, 127), "");
        CloseWordWindow(services, 42);
        CloseSpreadsheetWindow(services, 42, 43);
        EXPECT_FALSE(services.IsOpen(43));
        services.Beep();
    }
    if (display)
        setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
}  // namespace velmora
