#pragma once

#include "DispatchObject.h"

namespace velmora::libreoffice {

// The word processor's options. Writer has no option that typing replaces the
// selection: it always does, so ReplaceSelection reads true and a write of it
// changes nothing, both answered at once without asking the office.
class WriterOptions : public DispatchObject {
public:
    WriterOptions();

protected:
    bool AnswersWithoutOffice(automation::DispId /*id*/) const override { return true; }
    automation::HResult InvokeMember(automation::DispId id, automation::InvokeKind kind,
                                     const std::vector<automation::Variant>& args,
                                     automation::Variant* result) override;
};

}  // namespace velmora::libreoffice
