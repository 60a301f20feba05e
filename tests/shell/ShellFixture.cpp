/*
 * Gives a shell test a temporary working directory and, on request, a main window over doubles:
 * SetUp enters the directory, "Saved.dat" has to be written before CreateWindow to be read by it,
 * and TearDown goes back.
 */
#include "ShellFixture.h"

#include <QDir>
#include <QFile>

namespace velmora::testing {

void ShellFixture::SetUp()
{
    ASSERT_TRUE(directory.isValid());
    previousDirectory = QDir::currentPath();
    QDir::setCurrent(directory.path());
}

void ShellFixture::TearDown()
{
    // Destroyed first, while the temporary directory is still the current one.
    window.reset();
    QDir::setCurrent(previousDirectory);
}

void ShellFixture::CreateWindow()
{
    window = std::make_unique<TFMain>(state, dialogs, clipboard);
    window->Logic().SetResultDialog(resultDialog);
    window->Logic().SetWindowServices(&windowServices);
    resultDialog.readEdit1 = [this] { return Field("Edit1")->text().toStdString(); };
}

void ShellFixture::WriteSettingsFile(const char* content)
{
    QFile file(directory.filePath("Saved.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

std::string ShellFixture::SettingsFileContent() const
{
    QFile file(directory.filePath("Saved.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

}  // namespace velmora::testing
