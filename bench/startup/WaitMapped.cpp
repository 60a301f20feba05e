// Starts a program and waits until it maps its first top-level window on the
// X display; prints the milliseconds from the start, the process's peak
// resident memory (VmHWM, KiB) and the processor time all its threads had
// used (ms) at that moment, then kills it. The processor time is what a busy
// machine disturbs least. With --title only a window of that title counts
// (a program whose first mapped window is not its main window).
// Usage: velmora-bench-wait-mapped [--title TITLE] TIMEOUT_MS PROGRAM [ARG...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kSearchDepth = 3;  // the client window inside a window manager's frame

long WindowPid(Display* display, Window window, Atom pidAtom)
{
    Atom type;
    int format;
    unsigned long count;
    unsigned long after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && count == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    if (data != nullptr)
        XFree(data);
    return pid;
}

// The window's title: _NET_WM_NAME in UTF-8, else WM_NAME.
std::string WindowTitle(Display* display, Window window)
{
    const Atom nameAtom = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8Atom = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count;
    unsigned long after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, nameAtom, 0, 1024, False, utf8Atom, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && format == 8)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data != nullptr)
        XFree(data);
    char* name = nullptr;
    if (title.empty() && XFetchName(display, window, &name) != 0 && name != nullptr) {
        title = name;
        XFree(name);
    }
    return title;
}

// Whether the window, or one inside it, belongs to the process (and has the
// title, when one is asked for).
bool BelongsTo(Display* display, Window window, Atom pidAtom, pid_t pid, const char* title, int depth)
{
    if (WindowPid(display, window, pidAtom) == pid && (title == nullptr || WindowTitle(display, window) == title))
        return true;
    if (depth == 0)
        return false;
    Window root;
    Window parent;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
        return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i)
        found = BelongsTo(display, children[i], pidAtom, pid, title, depth - 1);
    if (children != nullptr)
        XFree(children);
    return found;
}

long PeakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

double ProcessorMilliseconds(pid_t pid)
{
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    double nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double running = 0;
        if (schedstat >> running)
            nanoseconds += running;
    }
    return nanoseconds / 1e6;
}

int IgnoreXErrors(Display*, XErrorEvent*)
{
    return 0;  // a window may be gone by the time it is looked at
}

}  // namespace

int main(int argc, char** argv)
{
    const char* title = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--title") == 0) {
        title = argv[2];
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s [--title TITLE] TIMEOUT_MS PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    const auto timeout = std::chrono::milliseconds(std::atol(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    bool mapped = false;
    while (!mapped) {
        const auto left = timeout - (std::chrono::steady_clock::now() - start);
        if (left <= std::chrono::milliseconds(0))
            break;
        int status;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "%s ended before it mapped a window\n", argv[2]);
            return 1;
        }
        if (XPending(display) == 0) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 5);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && BelongsTo(display, event.xmap.window, pidAtom, child, title, kSearchDepth))
            mapped = true;
    }
    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const long peak = PeakResidentKiB(child);
    const double processor = ProcessorMilliseconds(child);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (!mapped) {
        std::fprintf(stderr, "%s mapped no window within %s ms\n", argv[2], argv[1]);
        return 1;
    }
    std::printf("%.1f %ld %.1f\n", elapsed, peak, processor);
    return 0;
}
