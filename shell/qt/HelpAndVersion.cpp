#include "HelpAndVersion.h"

#include "BuildInfo.h"
#include "platform/posix/ConfigFolder.h"
#include "shell/StartUp.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace velmora {
namespace {

QStringList Arguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace

CommandLineRequest ReadCommandLine(int argc, char** argv)
{
    if (AsksForWordMode(ArgumentText(argc, argv)))
        return CommandLineRequest::Run;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("справка"));
    const QCommandLineOption version({QStringLiteral("V"), QStringLiteral("version")}, QStringLiteral("версия"));
    const QCommandLineOption configFolder(QString::fromLatin1(kConfigFolderOption + 2), QStringLiteral("настройки"));
    QCommandLineParser parser;
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(configFolder);
    // An unknown option or a stray argument is not an error here: such a
    // command line has always just started the window.
    if (!parser.parse(Arguments(argc, argv)))
        return CommandLineRequest::Run;
    if (parser.isSet(help))
        return CommandLineRequest::Help;
    if (parser.isSet(version))
        return CommandLineRequest::Version;
    return CommandLineRequest::Run;
}

std::string HelpText()
{
    return "Использование: velmora [w] [--config-dir]\n"
           "Пишет суммы в рублях прописью и вычисляет НДС; фраза отправляется в текстовый\n"
           "процессор, в электронную таблицу или в буфер обмена.\n"
           "\n"
           "  w                 преобразовать сумму, выделенную в текстовом процессоре,\n"
           "                    не показывая окна\n"
           "  --config-dir      хранить Saved.dat в каталоге настроек\n"
           "                    ${XDG_CONFIG_HOME:-~/.config}/velmora (так запускает меню)\n"
           "  -h, --help        показать эту справку и выйти\n"
           "  -V, --version     показать версию и выйти\n"
           "\n"
           "Ставка НДС хранится в файле Saved.dat в текущем каталоге.\n"
           "Из командной строки и для пакетной работы: velmora-convert --help.\n";
}

std::string VersionText()
{
    return "velmora " VELMORA_VERSION_SHORT "\n";
}

}  // namespace velmora
