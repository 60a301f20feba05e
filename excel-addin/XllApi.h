#pragma once

// The part of Excel's C API this add-in uses, declared from Microsoft's
// published description of the XLL interface (XLOPER12, the type and error
// codes, the function numbers and the callback Excel exports to add-ins).

#include <cstddef>
#include <cstdint>

namespace velmora::xll {

using XCHAR = wchar_t;  // UTF-16 on Windows
using RW12 = int32_t;
using COL12 = int32_t;
using IDSHEET = uintptr_t;

struct XLREF12 {
    RW12 rwFirst;
    RW12 rwLast;
    COL12 colFirst;
    COL12 colLast;
};

struct XMREF12 {
    uint16_t count;
    XLREF12 reftbl[1];
};

struct XLOPER12 {
    union {
        double num;
        XCHAR* str;  // the first character is the length, no terminator counted
        int xbool;
        int err;
        int w;
        struct {
            uint16_t count;  // always 1
            XLREF12 ref;
        } sref;
        struct {
            XMREF12* lpmref;
            IDSHEET idSheet;
        } mref;
        struct {
            XLOPER12* lparray;  // rows * columns values, row by row
            RW12 rows;
            COL12 columns;
        } array;
        struct {
            union {
                int level;
                int tbctrl;
                IDSHEET idSheet;
            } valflow;
            RW12 rw;
            COL12 col;
            uint8_t xlflow;
        } flow;
        struct {
            union {
                uint8_t* lpbData;
                void* hdata;
            } h;
            long cbData;
        } bigdata;
    } val;
    uint32_t xltype;
};

// The union holds a double, so it is 8-aligned and 24 bytes in 32-bit Excel
// too (the single reference's 20 bytes rounded up): the type word follows at 24.
static_assert(sizeof(XLOPER12) == 32 && offsetof(XLOPER12, xltype) == 24, "XLOPER12 as Excel lays it out");

// xltype: the kind of value, and two bits that say who frees its memory.
inline constexpr uint32_t xltypeNum = 0x0001;
inline constexpr uint32_t xltypeStr = 0x0002;
inline constexpr uint32_t xltypeBool = 0x0004;
inline constexpr uint32_t xltypeRef = 0x0008;
inline constexpr uint32_t xltypeErr = 0x0010;
inline constexpr uint32_t xltypeFlow = 0x0020;
inline constexpr uint32_t xltypeMulti = 0x0040;
inline constexpr uint32_t xltypeMissing = 0x0080;
inline constexpr uint32_t xltypeNil = 0x0100;
inline constexpr uint32_t xltypeSRef = 0x0400;
inline constexpr uint32_t xltypeInt = 0x0800;
inline constexpr uint32_t xlbitXLFree = 0x1000;   // Excel's memory: give it back with xlFree
inline constexpr uint32_t xlbitDLLFree = 0x4000;  // the add-in's memory: Excel calls xlAutoFree12
inline constexpr uint32_t xltypeBigData = xltypeStr | xltypeInt;
inline constexpr uint32_t kTypeBits = ~(xlbitXLFree | xlbitDLLFree);

// Error values (val.err of xltypeErr).
inline constexpr int xlerrNull = 0;
inline constexpr int xlerrDiv0 = 7;
inline constexpr int xlerrValue = 15;
inline constexpr int xlerrRef = 23;
inline constexpr int xlerrName = 29;
inline constexpr int xlerrNum = 36;
inline constexpr int xlerrNA = 42;

// Function numbers for the callback.
inline constexpr int xlSpecial = 0x4000;
inline constexpr int xlFree = 0 | xlSpecial;
inline constexpr int xlGetName = 9 | xlSpecial;
inline constexpr int xlfSetName = 88;
inline constexpr int xlfRegister = 149;

// Return codes of the callback.
inline constexpr int xlretSuccess = 0;
inline constexpr int xlretFailed = 32;

// The longest string an XLOPER12 holds, in UTF-16 units.
inline constexpr int kMaxStringLength = 32767;

// The callback Excel exports under this name from its own module:
// MdCallBack12(function, count, arguments, result), the stdcall convention.
inline constexpr const char* kCallbackName = "MdCallBack12";
using Excel12Callback = int(__stdcall*)(int function, int count, XLOPER12** arguments, XLOPER12* result);

}  // namespace velmora::xll
