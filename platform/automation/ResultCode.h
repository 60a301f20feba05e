#pragma once

#include <cstdint>

namespace velmora::automation {

// Automation result codes, with the values of OLE Automation. The names avoid
// the platform's macros so that this header also builds beside windows.h.
using HResult = int32_t;

inline constexpr HResult kOk = 0;                                             // S_OK
inline constexpr HResult kFalse = 1;                                          // S_FALSE
inline constexpr HResult kNotImplemented = static_cast<HResult>(0x80004001);  // E_NOTIMPL
inline constexpr HResult kNoInterface = static_cast<HResult>(0x80004002);     // E_NOINTERFACE
inline constexpr HResult kPointer = static_cast<HResult>(0x80004003);         // E_POINTER
inline constexpr HResult kFail = static_cast<HResult>(0x80004005);            // E_FAIL
inline constexpr HResult kUnexpected = static_cast<HResult>(0x8000FFFF);      // E_UNEXPECTED
inline constexpr HResult kMemberNotFound = static_cast<HResult>(0x80020003);  // DISP_E_MEMBERNOTFOUND
inline constexpr HResult kParamNotFound = static_cast<HResult>(0x80020004);   // DISP_E_PARAMNOTFOUND
inline constexpr HResult kTypeMismatch = static_cast<HResult>(0x80020005);    // DISP_E_TYPEMISMATCH
inline constexpr HResult kUnknownName = static_cast<HResult>(0x80020006);     // DISP_E_UNKNOWNNAME
inline constexpr HResult kDispException = static_cast<HResult>(0x80020009);   // DISP_E_EXCEPTION
inline constexpr HResult kBadParamCount = static_cast<HResult>(0x8002000E);   // DISP_E_BADPARAMCOUNT
inline constexpr HResult kDisconnected = static_cast<HResult>(0x80010108);    // RPC_E_DISCONNECTED
inline constexpr HResult kCallRejected = static_cast<HResult>(0x80010001);    // RPC_E_CALL_REJECTED
inline constexpr HResult kCallCancelled = static_cast<HResult>(0x80010002);   // RPC_E_CALL_CANCELED
inline constexpr HResult kServerBusy = static_cast<HResult>(0x8001010A);      // RPC_E_SERVERCALL_RETRYLATER
inline constexpr HResult kUnavailable = static_cast<HResult>(0x800401E3);     // MK_E_UNAVAILABLE

// Why an application could not be attached to, where more is known than that
// none runs: it runs but did not answer in time, it runs without a document
// of the wanted kind, or the private channel to it could not be made.
inline constexpr HResult kTimedOut = static_cast<HResult>(0x8001011F);    // RPC_E_TIMEOUT
inline constexpr HResult kNoObject = static_cast<HResult>(0x800401E5);    // MK_E_NOOBJECT
inline constexpr HResult kCannotMake = static_cast<HResult>(0x80070052);  // HRESULT_FROM_WIN32(ERROR_CANNOT_MAKE)

// Refusals of a write by the application, as it would refuse typing there:
// busy with an edit of its own (a cell being edited: kCallRejected above),
// the target is locked (a locked cell of a protected sheet), the document is
// read-only.
inline constexpr HResult kAccessDenied = static_cast<HResult>(0x80070005);  // E_ACCESSDENIED
inline constexpr HResult kReadOnly = static_cast<HResult>(0x80030005);      // STG_E_ACCESSDENIED

inline constexpr bool Failed(HResult code)
{
    return code < 0;
}

inline constexpr bool Succeeded(HResult code)
{
    return code >= 0;
}

}  // namespace velmora::automation
