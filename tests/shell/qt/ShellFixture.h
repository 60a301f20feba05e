#pragma once

#include "shell/Session.h"
#include "shell/qt/TFMain.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/RecordingWordProcessor.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedResultDialog.h"
#include "tests/support/TempDirectory.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace velmora::testing {

// A main window in a fresh working directory, with every collaborator
// recorded or scripted.
class ShellFixture : public ::testing::Test {
protected:
    template <typename Link>
    static Link NotRunning()
    {
        Link link;
        link.attachFailure = AttachFailure::NotRunning;
        return link;
    }

    void TearDown() override;

    // Creates the window through the session, which then reads "Saved.dat"
    // of the working directory (ReadSavedRate).
    void CreateWindow();
    void WriteSettingsFile(const char* content);
    std::string SettingsFileContent() const;

    QLineEdit* Field(const char* name) const { return window->findChild<QLineEdit*>(name); }
    QPushButton* Button(const char* name) const { return window->findChild<QPushButton*>(name); }
    QToolButton* ToolButton(const char* name) const { return window->findChild<QToolButton*>(name); }
    // Whether the window system was asked to keep the window above the others.
    bool WindowStaysOnTop() const;

    // The working directory while the test runs.
    TempDirectory directory;
    UMainState state;
    ScriptedDialogs dialogs;
    // The dialogs the window is created with.
    UserDialogs* windowDialogs = &dialogs;
    RecordingClipboard clipboard;
    ScriptedResultDialog resultDialog;
    RecordingWindowServices windowServices;
    // The office links: no office runs unless a test says otherwise.
    RecordingWordProcessor wordProcessor = NotRunning<RecordingWordProcessor>();
    RecordingSpreadsheet spreadsheet = NotRunning<RecordingSpreadsheet>();
    std::unique_ptr<TFMain> window;
    // The window's logic and the rest of the program, made with the window.
    std::unique_ptr<Session> session;
};

}  // namespace velmora::testing
