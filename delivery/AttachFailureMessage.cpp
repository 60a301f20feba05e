/*
 * Builds the message for a failed attach from a first line that depends on the program and, where
 * the failure has one, a reason on a second line.
 */
#include "AttachFailureMessage.h"

#include "texts/OfficeTexts.h"

namespace velmora {

namespace {

std::string WithReason(const char* firstLine, const char* reason)
{
    return reason == nullptr ? std::string(firstLine) : std::string(firstLine) + "\n" + reason;
}

// The caller passes the text for a missing document, the one reason that differs between Word and
// Excel. Null means there is nothing to add, and WithReason then gives the first line alone.
const char* Reason(AttachFailure failure, const char* noDocumentOfKind)
{
    switch (failure) {
    case AttachFailure::OfficeDoesNotAnswer:
        return kOfficeDoesNotAnswerReason;
    case AttachFailure::NoDocumentOfKind:
        return noDocumentOfKind;
    case AttachFailure::NoPipeFolder:
        return kNoPipeFolderReason;
    case AttachFailure::None:
    case AttachFailure::NotRunning:
        break;
    }
    return nullptr;
}

}  // namespace

std::string NoWordDocumentMessage(AttachFailure failure)
{
    return WithReason(kNoWordDocumentMessage, Reason(failure, kNoTextDocumentReason));
}

std::string NoExcelDocumentMessage(AttachFailure failure)
{
    return WithReason(kNoExcelDocumentMessage, Reason(failure, kNoSpreadsheetReason));
}

}  // namespace velmora
