#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Why an office program could not be attached to, where more is known than
// that none runs.
enum class AttachFailure {
    None,                 // attached
    NotRunning,           // none runs (or it gave no application object)
    OfficeDoesNotAnswer,  // it runs but did not answer in time
    NoDocumentOfKind,     // it runs without a current document of the wanted kind
    NoPipeFolder,         // the private channel to it could not be made
};

// What the office refused, as it refuses the user's own typing there.
enum class Refusal {
    CellBeingEdited,
    ProtectedCell,
    ReadOnlyDocument,
};

// The outcome of one operation on an office link. The link says what
// happened; the delivery decides what the user is shown.
struct CallOutcome {
    enum class Kind {
        Done,         // done (or an optional step of it quietly not taken)
        Refused,      // refused as typing would be; nothing was written
        GivenUp,      // the user gave the call up while the office kept it waiting
        ReadFailed,   // a read the operation needs failed
        NoObject,     // a read the operation needs gave no object
        WriteFailed,  // the write itself failed for another reason; nothing was written
    };

    Kind kind = Kind::Done;
    Refusal refusal = Refusal::ReadOnlyDocument;  // for Refused
    // For Refused: the user first gave up waiting on the call (the failed
    // call is reported before the refusal).
    bool givenUpFirst = false;
    // The call that failed, "Selection.TypeText", "Application.ActiveCell".
    std::string member;
    // How it failed, as the report shows it after "не удался: " (or after
    // "не дал объекта: "): the office's error number and what it said.
    std::string failure;
    // The office's own error number, 0 when it has none.
    int32_t code = 0;

    bool Succeeded() const { return kind == Kind::Done; }
};

}  // namespace velmora
