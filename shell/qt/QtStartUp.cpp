#include "QtStartUp.h"

#include "HelpAndVersion.h"
#include "platform/posix/ConfigFolder.h"
#include "platform/window_services/SystemWindowServices.h"

#ifdef VELMORA_HAVE_CLIPBOARD_KEEPER
#include "platform/clipboard/x11/ClipboardKeeper.h"
#endif

#include <cstdio>

namespace velmora {
namespace {

// --help and --version answer without a display: no application object yet.
std::optional<int> AnswerFromCommandLine(int argc, char** argv)
{
    switch (ReadCommandLine(argc, argv)) {
    case CommandLineRequest::Help:
        std::fputs(HelpText().c_str(), stdout);
        break;
    case CommandLineRequest::Version:
        std::fputs(VersionText().c_str(), stdout);
        break;
    case CommandLineRequest::Run:
        return std::nullopt;
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

// Started from the menu, the program keeps "Saved.dat" in its folder of
// the user's configuration; when that cannot be, it says why and stays where
// it was started.
void EnterConfigFolderIfAsked(int argc, char** argv)
{
    if (!AsksForConfigFolder(argc, argv))
        return;
    const std::string problem = EnterConfigFolder(ConfigFolderPath());
    if (!problem.empty())
        std::fprintf(stderr, "velmora: каталог настроек недоступен (%s); Saved.dat - в текущем каталоге.\n",
                     problem.c_str());
}

}  // namespace

QtStart StartBeforeTheApplication(int argc, char** argv)
{
#ifdef VELMORA_HAVE_CLIPBOARD_KEEPER
    if (IsClipboardKeeperCall(argc, argv))
        return {RunClipboardKeeper()};
#endif
    if (const std::optional<int> status = AnswerFromCommandLine(argc, argv))
        return {status};
    EnterConfigFolderIfAsked(argc, argv);

    const DisplayEnvironment displayEnvironment = CurrentDisplayEnvironment(argc, argv);
    const PlatformStart platform = ChoosePlatformStart(displayEnvironment, X11ServerAnswers);
    if (platform == PlatformStart::NoX11Server) {
        std::fprintf(stderr, "%s\n", NoX11ServerMessage(displayEnvironment).c_str());
        return {1};
    }
    return {std::nullopt, platform};
}

}  // namespace velmora
