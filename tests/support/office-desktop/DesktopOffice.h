#pragma once

// The desktop harness: a real LibreOffice with windows, started as a user
// starts it, for tests that run under their own X server and window manager
// (tests/support/run-with-xvfb.sh). Link velmora_test_desktop_office and run
// the test binary under that script. A test goes like this:
//
//   velmora::testing::DesktopOffice office;        // starts it, waits until it answers
//   velmora::testing::Bystander other("Блокнот");  // a window of another program
//   office.Control().NewTextDocument("1 234,5");   // the test's own UNO hands (TestOffice)
//   const auto before = office.OfficeProcesses();
//   ... deliver, with the backend's pipe office.UniqueName("velmora") ...
//   EXPECT_TRUE(office.NewOfficeProcesses(before).empty());
//   EXPECT_TRUE(other.Running());
//
// The office takes the face (VCL plugin) that SAL_USE_VCLPLUGIN names, gen
// when it names none, and the start fails when the office took another one.
// The office runs with a profile in a scratch folder of its own (or, with
// Profile::DefaultOfAnotherHome, on the default profile of a scratch HOME),
// in a session of its own; it listens on a control pipe of the test (the one
// thing a user would not pass it), never on the backend's pipe. Every name it
// uses holds the test process's id, so that two clones can test at the same
// time. The destructor ends exactly that session and removes the folder.

#include "TestOffice.h"

#include <memory>
#include <set>
#include <string>
#include <sys/types.h>

namespace velmora::testing {

class DesktopOffice {
public:
    enum class Profile {
        // soffice -env:UserInstallation=file:///<scratch>/profile
        OfItsOwn,
        // soffice with HOME=<scratch>/home and no XDG_CONFIG_HOME
        DefaultOfAnotherHome,
    };

    // Starts the office on the display of $DISPLAY and waits (up to 90 s)
    // until it answers on its control pipe; throws std::runtime_error with the
    // office's output when it does not.
    explicit DesktopOffice(Profile profile = Profile::OfItsOwn);
    ~DesktopOffice();
    DesktopOffice(const DesktopOffice&) = delete;
    DesktopOffice& operator=(const DesktopOffice&) = delete;

    TestOffice& Control() { return *m_control; }

    // The face the office is started with: "gen", "gtk3", "kf5", ...
    static std::string Face();

    // Whether the office is started natively on Wayland (GDK_BACKEND), its
    // windows then no X windows.
    static bool RunsNativelyOnWayland();

    // Presses the button ("Save", "Don’t Save", "Cancel") of the office's
    // save question once it shows, with the button's mnemonic as a user
    // does, in whichever face; false when no such question of this office
    // came within the seconds, or it did not go away.
    bool AnswerSaveQuestion(const std::string& button, int seconds) const;

    // A name no other test run uses at the same time (a pipe's, a window's).
    static std::string UniqueName(const std::string& stem);

    // The session the office was started in.
    pid_t Session() const { return m_session; }
    // The scratch folder; documents the test stores go here.
    const std::string& Folder() const { return m_folder; }
    // A file URL in the scratch folder.
    std::string FileUrl(const std::string& name) const;

    // The office processes (soffice.bin, oosplash) of this user that run on
    // this office's profile, wherever they were started from.
    std::set<pid_t> OfficeProcesses() const;
    // Those of OfficeProcesses() that are not in before.
    std::set<pid_t> NewOfficeProcesses(const std::set<pid_t>& before) const;
    // Waits up to seconds until no office process runs on the profile.
    bool WaitUntilEnded(int seconds) const;

private:
    bool RunsOnProfile(pid_t pid) const;
    void CheckFace() const;
    void EndSession();

    Profile m_profile;
    std::string m_folder;
    std::string m_profileArgument;
    std::string m_home;
    std::string m_controlPipe;
    pid_t m_session = 0;
    std::unique_ptr<TestOffice> m_control;
};

// A window of another program on the screen: velmora-test-bystander, a small
// X client that maps a window with the title and obeys a close request by
// ending. The destructor ends it if it still runs.
class Bystander {
public:
    explicit Bystander(const std::string& title);
    ~Bystander();
    Bystander(const Bystander&) = delete;
    Bystander& operator=(const Bystander&) = delete;

    unsigned long Window() const { return m_window; }
    // Still running: it got no close request and its window was not destroyed.
    bool Running();

private:
    pid_t m_pid = 0;
    int m_status = -1;
    unsigned long m_window = 0;
};

}  // namespace velmora::testing
