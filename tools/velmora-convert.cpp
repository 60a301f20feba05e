#include "ConvertCommand.h"
#include "settings/SettingsFile.h"
#include "texts/ConvertCommandTexts.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The settings file's warnings go to standard error; nothing is asked.
class StderrDialogs : public velmora::UserDialogs {
public:
    void ShowMessage(const std::string& text, const std::string&, velmora::MessageIcon) override
    {
        std::fputs(velmora::SettingsFileReport(velmora::kSettingsFileName, text).c_str(), stderr);
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
};

// The rate the window would start with in this directory; the file is only read.
float StoredRate()
{
    float rate = 18.0f;
    StderrDialogs dialogs;
    velmora::LoadSettings(rate, dialogs);
    return rate;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    velmora::ConvertCommandIo io{stdin, stdout, stderr, StoredRate};
    const int status = velmora::RunConvertCommand(arguments, io);
    // A failed write already said so; a close can fail on its own too.
    if (std::fclose(stdout) != 0 && status != 2) {
        std::fputs(velmora::kConvertCommandWriteFailed, stderr);
        return 2;
    }
    return status;
}
