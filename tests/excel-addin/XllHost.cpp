/*
 * Plays Excel for one add-in: it loads the module, calls its exports by name and answers what the
 * module asks through MdCallBack12, which passes each request to the host in g_host. Arguments
 * travel as HostValue copies that own the memory their XLOPER12 points to. Results are copied out
 * first and then given back through xlAutoFree12. Strings the host hands out stay in its own list
 * until xlFree returns them, and Callback changes its records under g_hostLock, since add-in
 * functions may run on several threads.
 */
#include "XllHost.h"

#include "excel-addin/XllStrings.h"

#include <windows.h>

#include <algorithm>
#include <mutex>

namespace velmora::xll::test {
namespace {

XllHost* g_host = nullptr;  // the host the callback serves; one at a time
// Not recursive, and Callback holds it from start to end, so code that already holds it must not
// call into the add-in in a way that calls back.
std::mutex g_hostLock;

using WorksheetFunction = XLOPER12*(__stdcall*)(XLOPER12*, XLOPER12*, XLOPER12*);
using InfoFunction = XLOPER12*(__stdcall*)(XLOPER12*);
using FreeFunction = void(__stdcall*)(XLOPER12*);
using OpenFunction = int(__stdcall*)();

// Goes through void (*)(), which GCC's -Wcast-function-type accepts as matching any function type.
// A null address stays null, so callers test the result before calling it.
template <typename Function>
Function As(void* address)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

// The text is counted, not terminated: unit 0 holds the length and the characters follow, so {3,
// 'a', 'b', 'c'} gives "abc". The count is taken as unsigned 16-bit.
std::string TextOf(const XLOPER12& value)
{
    if (value.val.str == nullptr)
        return {};
    return Utf16ToUtf8(
        std::u16string(value.val.str + 1, value.val.str + 1 + static_cast<uint16_t>(value.val.str[0])));
}

std::string Describe(const XLOPER12& value)
{
    // The mask drops the memory flags, so a string is recognised whoever owns it.
    switch (value.xltype & kTypeBits) {
    case xltypeStr:
        return TextOf(value);
    case xltypeNum:
        // The fraction is cut off, which suits the whole numbers expected here: 1.0 gives "#1",
        // and so would 1.9.
        return "#" + std::to_string(static_cast<long long>(value.val.num));
    case xltypeMissing:
        return "";
    default:
        return "?type " + std::to_string(value.xltype);
    }
}

// The x87 control word belongs to the running thread, so calls on several threads can each set and
// restore their own.
uint16_t ControlWord()
{
    uint16_t word;
    __asm__ __volatile__("fnstcw %0" : "=m"(word));
    return word;
}

void SetControlWord(uint16_t word)
{
    __asm__ __volatile__("fldcw %0" : : "m"(word));
}

// Microsoft's run time: 53-bit mantissa, rounding to nearest, every exception masked.
constexpr uint16_t kMicrosoftControlWord = 0x027f;

}  // namespace

HostValue HostValue::Number(double value)
{
    HostValue v;
    v.m_value.xltype = xltypeNum;
    v.m_value.val.num = value;
    return v;
}

// The length goes into one 16-bit unit ahead of the characters, so a text must not exceed 65535
// units.
HostValue HostValue::Text(std::u16string_view text)
{
    HostValue v;
    v.m_value.xltype = xltypeStr;
    v.m_counted.assign(1, static_cast<char16_t>(text.size()));
    v.m_counted += text;
    // Only after the last append, because growing the string can move its buffer.
    v.Link();
    return v;
}

HostValue HostValue::Missing()
{
    HostValue v;
    v.m_value.xltype = xltypeMissing;
    return v;
}

// An empty cell, which is a different type from an argument left out (Missing).
HostValue HostValue::Empty()
{
    HostValue v;
    v.m_value.xltype = xltypeNil;
    return v;
}

HostValue HostValue::Error(int error)
{
    HostValue v;
    v.m_value.xltype = xltypeErr;
    v.m_value.val.err = error;
    return v;
}

HostValue HostValue::Boolean(bool value)
{
    HostValue v;
    v.m_value.xltype = xltypeBool;
    v.m_value.val.xbool = value ? 1 : 0;
    return v;
}

// The caller gives rows * columns cells, row after row, as Excel lays out an array: two cells side
// by side are 1 row and 2 columns. The count is not checked against the list.
HostValue HostValue::Range(std::vector<HostValue> cells, int rows, int columns)
{
    HostValue v;
    v.m_value.xltype = xltypeMulti;
    v.m_value.val.array.rows = rows;
    v.m_value.val.array.columns = columns;
    v.m_cells = std::move(cells);
    v.Link();
    return v;
}

// Copying m_value alone would leave its pointer in the other object's buffers, so Link points it
// at this copy's own. As the class declares no move constructor, moves and vector growth come
// through here too.
HostValue::HostValue(const HostValue& other)
    : m_value(other.m_value), m_counted(other.m_counted), m_cells(other.m_cells)
{
    Link();
}

// Derives the pointers in m_value from the buffers this object owns; it has to run after any
// change to them.
void HostValue::Link()
{
    if ((m_value.xltype & kTypeBits) == xltypeStr)
        m_value.val.str = reinterpret_cast<XCHAR*>(m_counted.data());
    if ((m_value.xltype & kTypeBits) == xltypeMulti) {
        // The array holds flat copies of the cells' XLOPER12 values. Texts in them still belong to
        // m_cells, which must therefore live unchanged as long as the array.
        m_array.clear();
        for (HostValue& cell : m_cells)
            m_array.push_back(*cell.get());
        // Taken after the loop, since push_back may move the array.
        m_value.val.array.lparray = m_array.data();
    }
}

// The pointer is good only while this HostValue exists.
XLOPER12* HostValue::get()
{
    return &m_value;
}

XllHost::XllHost(const std::string& unixPath)
{
    // For example "/a/b.xll" becomes "Z:\a\b.xll".
    std::string windowsPath = "Z:" + unixPath;
    std::replace(windowsPath.begin(), windowsPath.end(), '/', '\\');
    m_path = Utf8ToUtf16(windowsPath);
    // Held while the module loads, and Callback needs the same lock, so the add-in must not call
    // back from its load code.
    std::lock_guard lock(g_hostLock);
    g_host = this;
    // On Windows wchar_t has 16 bits, as char16_t has. A failed load leaves null, which Loaded
    // reports and FindExport answers with null addresses.
    m_module = LoadLibraryW(reinterpret_cast<const wchar_t*>(m_path.c_str()));
    // Looked up once, before any thread calls; the calls only read the list.
    for (const char* name : {"xlAutoOpen", "xlAutoClose", "xlAutoFree12", "xlAddInManagerInfo12", "AmountInWordsXl",
                             "AmountInWordsRuXl"})
        m_exports.emplace_back(name, FindExport(name));
}

XllHost::~XllHost()
{
    // Unloaded before the lock is taken and while g_host is still set, so a call back during
    // unloading still finds its host. The destructor does not call xlAutoClose; that is up to
    // Close.
    if (m_module != nullptr)
        FreeLibrary(static_cast<HMODULE>(m_module));
    std::lock_guard lock(g_hostLock);
    // Whatever the add-in did not return with xlFree is released here.
    for (XCHAR* text : m_handedOut)
        delete[] text;
    g_host = nullptr;
}

void* XllHost::FindExport(const std::string& name) const
{
    // The list does not change after construction, so threads can search it without a lock. A
    // listed name that was not exported returns its stored null; only unlisted names reach
    // GetProcAddress.
    for (const auto& [known, address] : m_exports)
        if (known == name)
            return address;
    return m_module == nullptr
               ? nullptr
               : reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(m_module), name.c_str()));
}

int XllHost::Open()
{
    const auto open = As<OpenFunction>(FindExport("xlAutoOpen"));
    // -1 means that the export is missing; other values come from the add-in itself.
    return open == nullptr ? -1 : open();
}

int XllHost::Close()
{
    // xlAutoClose has the same signature as xlAutoOpen, hence the shared type. The module stays
    // loaded afterwards.
    const auto close = As<OpenFunction>(FindExport("xlAutoClose"));
    return close == nullptr ? -1 : close();
}

int XllHost::OutstandingStrings() const
{
    std::lock_guard lock(g_hostLock);
    return static_cast<int>(m_handedOut.size());
}

FunctionResult XllHost::Read(XLOPER12* result)
{
    FunctionResult read;
    if (result == nullptr)
        return read;
    // Kept with its flag bits, so a test can tell a plain error value from one marked for freeing.
    read.type = result->xltype;
    read.dllFree = (result->xltype & xlbitDLLFree) != 0;
    if ((result->xltype & kTypeBits) == xltypeStr)
        read.text = TextOf(*result);
    if ((result->xltype & kTypeBits) == xltypeErr)
        read.error = result->val.err;
    // Comes last: after it the result and its text may be gone.
    FreeResult(result);
    return read;
}

// Excel copies the value, then gives the add-in's memory back.
void XllHost::FreeResult(XLOPER12* result)
{
    // Without the flag the add-in has not asked for the value back, so xlAutoFree12 is not called.
    if (result == nullptr || (result->xltype & xlbitDLLFree) == 0)
        return;
    const auto free = As<FreeFunction>(FindExport("xlAutoFree12"));
    if (free != nullptr)
        free(result);
}

size_t XllHost::CallCopyingText(const std::string& procedure, HostValue amount, HostValue mode, HostValue rate)
{
    const auto function = As<WorksheetFunction>(FindExport(procedure));
    if (function == nullptr)
        return 0;
    XLOPER12* result = function(amount.get(), mode.get(), rate.get());
    size_t length = 0;
    if (result != nullptr && (result->xltype & kTypeBits) == xltypeStr && result->val.str != nullptr) {
        length = static_cast<uint16_t>(result->val.str[0]);
        // The characters start after the length unit, hence + 1.
        const std::u16string copy(reinterpret_cast<const char16_t*>(result->val.str) + 1, length);
        length = copy.size();
    }
    FreeResult(result);
    return length;
}

FunctionResult XllHost::Call(const std::string& procedure, HostValue amount, HostValue mode, HostValue rate,
                             bool* controlWordKept)
{
    const auto function = As<WorksheetFunction>(FindExport(procedure));
    if (function == nullptr)
        return {};
    const uint16_t before = ControlWord();
    SetControlWord(kMicrosoftControlWord);
    XLOPER12* result = function(amount.get(), mode.get(), rate.get());
    const uint16_t after = ControlWord();
    // Restored before Read, so the host's own work and the freeing run under the caller's setting.
    SetControlWord(before);
    if (controlWordKept != nullptr)
        *controlWordKept = after == kMicrosoftControlWord;
    return Read(result);
}

FunctionResult XllHost::AddInManagerInfo(HostValue action)
{
    const auto info = As<InfoFunction>(FindExport("xlAddInManagerInfo12"));
    if (info == nullptr)
        return {};
    return Read(info(action.get()));
}

int XllHost::Callback(int function, int count, XLOPER12** arguments, XLOPER12* result)
{
    std::lock_guard lock(g_hostLock);
    switch (function) {
    case xlGetName: {
        // Asks about the calling module itself, so it takes no arguments but needs somewhere to
        // put the name.
        if (count != 0 || result == nullptr)
            return xlretFailed;
        // A new buffer for each request, one unit longer than the path for its length; there is no
        // terminator.
        auto* counted = new XCHAR[m_path.size() + 1];
        counted[0] = static_cast<XCHAR>(m_path.size());
        std::copy(m_path.begin(), m_path.end(), counted + 1);
        m_handedOut.push_back(counted);
        result->xltype = xltypeStr;
        result->val.str = counted;
        return xlretSuccess;
    }
    case xlFree:
        for (int i = 0; i < count; ++i) {
            XLOPER12* value = arguments[i];
            if ((value->xltype & kTypeBits) != xltypeStr)
                continue;
            // Strings are recognised by address. One the host did not hand out is not deleted, and
            // since the pointer is cleared below, freeing the same value twice finds nothing the
            // second time.
            const auto found = std::find(m_handedOut.begin(), m_handedOut.end(), value->val.str);
            if (found != m_handedOut.end()) {
                delete[] * found;
                m_handedOut.erase(found);
            }
            value->val.str = nullptr;
        }
        return xlretSuccess;
    case xlfRegister: {
        RecordedRegistration registration;
        // Turned into texts at once, because the arguments are the add-in's memory and need not
        // outlast the call.
        for (int i = 0; i < count; ++i)
            registration.arguments.push_back(Describe(*arguments[i]));
        m_registrations.push_back(std::move(registration));
        if (result != nullptr) {
            // The registration id is a number that rises by one with each call, starting at 1.
            result->xltype = xltypeNum;
            result->val.num = m_nextId++;
        }
        return xlretSuccess;
    }
    case xlfSetName:
        // Only the form with a name and no value, which deletes the name, is accepted. A refused
        // call is not counted as unknown.
        if (count != 1 || (arguments[0]->xltype & kTypeBits) != xltypeStr)
            return xlretFailed;
        m_deletedNames.push_back(TextOf(*arguments[0]));
        return xlretSuccess;
    default:
        ++m_unknownCalls;
        return xlretFailed;
    }
}

}  // namespace velmora::xll::test

// What Excel exports to its add-ins; found by them with GetProcAddress on
// the process's main module.
extern "C" __declspec(dllexport) int __stdcall MdCallBack12(int function, int count,
                                                            velmora::xll::XLOPER12** arguments,
                                                            velmora::xll::XLOPER12* result)
{
    // Without a living host the add-in gets a failure code, not a crash.
    velmora::xll::test::XllHost* host = velmora::xll::test::g_host;
    return host == nullptr ? velmora::xll::xlretFailed : host->Callback(function, count, arguments, result);
}
