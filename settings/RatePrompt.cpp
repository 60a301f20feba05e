#include "RatePrompt.h"

#include "VatRateText.h"
#include "texts/SettingsTexts.h"
#include "texts/WarningTexts.h"

namespace velmora {

void RunRatePrompt(float& rate, UserDialogs& dialogs)
{
    const float rateBefore = rate;
    for (;;) {
        const std::optional<std::string> text = dialogs.InputBox(kRatePromptCaption, kRatePromptLine,
                                                                 RateDefaultText(rate));
        if (!text) {
            rate = rateBefore;
            return;
        }
        const RateTextResult parsed = ParseRateText(*text);
        if (parsed.error == RateTextError::NotANumber || parsed.error == RateTextError::OutOfRange) {
            dialogs.ShowMessage(RateTextErrorMessage(parsed.error), kWarningCaption, MessageIcon::Warning);
            continue;
        }
        rate = parsed.rate;
        if (rate > 0.0f)
            return;
        dialogs.ShowMessage(kRateNotPositiveMessage, kWarningCaption, MessageIcon::Warning);
    }
}

}  // namespace velmora
