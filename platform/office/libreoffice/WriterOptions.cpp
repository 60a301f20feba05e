/*
 * Answers reads and writes of ReplaceSelection with a fixed true, keeping no state.
 */
#include "WriterOptions.h"

namespace velmora::libreoffice {

using namespace automation;

namespace {

enum : DispId { kReplaceSelection = 1 };

}  // namespace

WriterOptions::WriterOptions() : DispatchObject({{u"ReplaceSelection", kReplaceSelection, MemberKind::Property}}) {}

HResult WriterOptions::InvokeMember(DispId id, InvokeKind kind, const std::vector<Variant>& args, Variant* result)
{
    if (id != kReplaceSelection)
        return kMemberNotFound;
    // Writing false also returns kOk, yet the next read still gives true; a value that is not Bool
    // gets kTypeMismatch.
    if (kind == InvokeKind::PropertyPut)
        return args.front().type == Variant::Type::Bool ? kOk : kTypeMismatch;
    if (result != nullptr)
        *result = Variant::FromBool(true);
    return kOk;
}

}  // namespace velmora::libreoffice
