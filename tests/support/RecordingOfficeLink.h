#pragma once

#include "delivery/CallOutcome.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmora::testing {

// What the two office link doubles share: every call recorded by name, in
// order ("Attach", "TypeText", "AskToQuitAndRelease" ...), the texts they
// were given, and the outcome any call is to give (Done unless told).
struct RecordingOfficeLink {
    std::vector<std::string> calls;
    std::vector<std::string> texts;
    // The outcome of a call by name; a call not named here is done.
    std::map<std::string, CallOutcome> outcomes;
    // What the link answers Attach with.
    AttachFailure attachFailure = AttachFailure::None;
    // Run when the named call is made, before it returns (the cut putting the
    // selection on the clipboard, say).
    std::map<std::string, std::function<void()>> effects;
    bool attached = false;

    CallOutcome Record(const std::string& call)
    {
        calls.push_back(call);
        if (const auto effect = effects.find(call); effect != effects.end())
            effect->second();
        const auto outcome = outcomes.find(call);
        return outcome == outcomes.end() ? CallOutcome{} : outcome->second;
    }

    AttachFailure RecordAttach()
    {
        Record("Attach");
        if (attachFailure == AttachFailure::None)
            attached = true;
        return attachFailure;
    }

    void RecordQuit()
    {
        Record("AskToQuitAndRelease");
        attached = false;
    }
};

// An outcome of the kind named, for the call named: what a link would
// report, with the failure text a report shows.
inline CallOutcome Outcome(CallOutcome::Kind kind, std::string member = {}, std::string failure = {},
                           int32_t code = 0)
{
    CallOutcome outcome;
    outcome.kind = kind;
    outcome.member = std::move(member);
    outcome.failure = std::move(failure);
    outcome.code = code;
    return outcome;
}

inline CallOutcome RefusedOutcome(Refusal refusal, bool givenUpFirst = false, std::string member = {},
                                  std::string failure = {})
{
    CallOutcome outcome = Outcome(CallOutcome::Kind::Refused, std::move(member), std::move(failure));
    outcome.refusal = refusal;
    outcome.givenUpFirst = givenUpFirst;
    return outcome;
}

}  // namespace velmora::testing
