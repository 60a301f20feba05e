/*
 * Builds the error box text for an attach that failed, from the code it failed with.
 * HandledErrorCode gets that code inside a catch block, and the two message functions add a reason
 * line for the codes they know.
 */
#include "AttachFailureMessage.h"

#include "OfficeMessages.h"
#include "platform/automation/ResultCode.h"
#include "platform/runtime/OleErrors.h"

#include <exception>

namespace velmora {

namespace {

std::string WithReason(const char* firstLine, const char* reason)
{
    return reason == nullptr ? std::string(firstLine) : std::string(firstLine) + "\n" + reason;
}

const char* CommonReason(int32_t attachCode)
{
    switch (attachCode) {
    case automation::kTimedOut:
        return kOfficeDoesNotAnswerReason;
    case automation::kCannotMake:
        return kNoPipeFolderReason;
    default:
        return nullptr;
    }
}

}  // namespace

std::string NoWordDocumentMessage(int32_t attachCode)
{
    // kNoObject is sorted out here because its reason differs for each program; the other codes
    // share CommonReason.
    return WithReason(kNoWordDocumentMessage,
                      attachCode == automation::kNoObject ? kNoTextDocumentReason : CommonReason(attachCode));
}

std::string NoExcelDocumentMessage(int32_t attachCode)
{
    return WithReason(kNoExcelDocumentMessage,
                      attachCode == automation::kNoObject ? kNoSpreadsheetReason : CommonReason(attachCode));
}

int32_t HandledErrorCode()
{
    try {
        // Rethrows the current exception only to sort it by type. With no exception being handled,
        // a bare throw ends the program through std::terminate.
        throw;
    } catch (const EOleSysError& error) {
        return error.ErrorCode();
    } catch (...) {
        return 0;
    }
}

}  // namespace velmora
