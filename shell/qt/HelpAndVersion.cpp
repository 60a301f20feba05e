/*
 * Sorts a command line into run, help or version and supplies the texts for the last two.
 * ReadCommandLine first rules out the word mode, then lets Qt's parser look at the arguments,
 * which needs no application object; a failed parse ends as Run. Nothing is printed here.
 */
#include "HelpAndVersion.h"

#include "BuildInfo.h"
#include "ConfigFolder.h"
#include "shell/StartUp.h"
#include "texts/ShellTexts.h"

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
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString::fromUtf8(kHelpOptionName));
    const QCommandLineOption version({QStringLiteral("V"), QStringLiteral("version")},
                                     QString::fromUtf8(kVersionOptionName));
    // Qt's option names carry no leading dashes, so the constant's first two characters are
    // skipped. Registering the option keeps a line that also holds --help from failing to parse.
    const QCommandLineOption configFolder(QString::fromLatin1(kConfigFolderOption + 2),
                                          QString::fromUtf8(kConfigFolderOptionName));
    QCommandLineParser parser;
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(configFolder);
    // An unknown option or a stray argument is not an error here: such a
    // command line has always just started the window.
    if (!parser.parse(Arguments(argc, argv)))
        return CommandLineRequest::Run;
    // Help wins when both are set: -V -h gives Help.
    if (parser.isSet(help))
        return CommandLineRequest::Help;
    if (parser.isSet(version))
        return CommandLineRequest::Version;
    return CommandLineRequest::Run;
}

std::string HelpText()
{
    return kProgramHelp;
}

std::string VersionText()
{
    return "velmora " VELMORA_VERSION_SHORT "\n";
}

}  // namespace velmora
