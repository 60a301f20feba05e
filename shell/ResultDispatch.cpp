#include "shell/ResultDispatch.h"

namespace velmora {
namespace {

// Runs the delivery the result code asks for. False when the delivery could
// not attach to its application: the click handler then ends at once.
bool Deliver(int code, DispatchContext& context)
{
    switch (code) {
    case kResultToWord:
        return context.deliveries.DeliverToWord(context.state.ResultText) == DeliveryResult::Completed;
    case kResultToExcel:
        return context.deliveries.DeliverToExcel(context.state.ResultText) == DeliveryResult::Completed;
    case kResultToClipboard:
        context.clipboard.SetText(context.state.ResultText);
        return true;
    default:
        return true;
    }
}

}  // namespace

void DispatchResult(DispatchContext& context)
{
    UMainState& state = context.state;
    state.LastResultText = state.ResultText;
    context.edit1.SetText(state.ResultText);

    const int code = context.dialog.ShowModal(state.ResultText);
    if (!Deliver(code, context)) {
        context.edit1.SetText(state.RublesText);
        return;
    }

    context.edit1.SetText(state.RublesText);
    state.WordsText.clear();
    state.ResultText.clear();
}

}  // namespace velmora
