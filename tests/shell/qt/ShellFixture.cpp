#include "ShellFixture.h"

#include <QFile>
#include <QWindow>

namespace velmora::testing {

void ShellFixture::TearDown()
{
    // The session was given the window's View(), so it goes first. GoogleTest calls this before a
    // derived fixture's members are destroyed, so dialogs kept there still exist.
    session.reset();
    window.reset();
}

void ShellFixture::CreateWindow()
{
    session = std::make_unique<Session>(
        SessionParts{state, *windowDialogs, clipboard, windowServices, &windowServices, wordProcessor, spreadsheet},
        [this](MainWindowHandlers& handlers) {
            window = std::make_unique<TFMain>(handlers);
            return SessionWindow{window->View(), resultDialog};
        });
    resultDialog.readEdit1 = [this] { return Field("Edit1")->text().toStdString(); };
}

void ShellFixture::WriteSettingsFile(const char* content)
{
    QFile file(QString::fromStdString((directory.Path() / "Saved.dat").string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

std::string ShellFixture::SettingsFileContent() const
{
    QFile file(QString::fromStdString((directory.Path() / "Saved.dat").string()));
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

bool ShellFixture::WindowStaysOnTop() const
{
    // The handle is null until the native window is created; that counts as not on top.
    const QWindow* handle = window->windowHandle();
    return handle && handle->flags().testFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace velmora::testing
