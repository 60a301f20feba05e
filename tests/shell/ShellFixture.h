#pragma once

#include "shell/TFMain.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velmora::testing {

// Answers the result dialog with a fixed code and notes what Edit1 showed
// while it was open.
class FakeResultDialog : public ResultDialog {
public:
    int ShowModal(const std::string& phrase) override
    {
        shown.push_back(phrase);
        edit1WhileOpen = edit1 ? edit1->text().toStdString() : "";
        return code;
    }
    int code = kResultCancel;
    const QLineEdit* edit1 = nullptr;
    std::vector<std::string> shown;
    std::string edit1WhileOpen;
};

class CountingWindowServices : public WindowServices {
public:
    WindowId NextWindowBelow(WindowId) override { return 0; }
    std::string Caption(WindowId, size_t) override { return {}; }
    void CloseAndWait(WindowId) override {}
    void SendKeyEvent(uint8_t, KeyEventKind) override {}
    void Beep() override { ++beeps; }
    int beeps = 0;
};

// A main window in a fresh working directory, with every collaborator
// recorded or scripted.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window; FormCreate reads "Saved.dat" of the working directory.
    void CreateWindow();
    void WriteSettingsFile(const char* content);
    std::string SettingsFileContent() const;

    QLineEdit* Field(const char* name) const { return window->findChild<QLineEdit*>(name); }
    QPushButton* Button(const char* name) const { return window->findChild<QPushButton*>(name); }
    QToolButton* ToolButton(const char* name) const { return window->findChild<QToolButton*>(name); }

    QTemporaryDir directory;
    QString previousDirectory;
    UMainState state;
    ScriptedDialogs dialogs;
    RecordingClipboard clipboard;
    FakeResultDialog resultDialog;
    CountingWindowServices windowServices;
    std::unique_ptr<TFMain> window;
};

}  // namespace velmora::testing
