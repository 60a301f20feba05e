#pragma once

// A stand-in for Excel as an .xll sees it: the host exports the callback
// MdCallBack12, loads the add-in with LoadLibrary, opens it, records what it
// registers, calls its functions and hands their results back through
// xlAutoFree12, as Excel's documentation describes.
#include "excel-addin/XllApi.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::xll::test {

// One xlfRegister call, its arguments as UTF-8 texts (numbers as "#1" and so
// on, a missing argument as "").
struct RecordedRegistration {
    std::vector<std::string> arguments;
};

// What a worksheet function gave back: a text or an error code, and whether
// the add-in asked to free it (xlbitDLLFree).
struct FunctionResult {
    std::optional<std::string> text;
    std::optional<int> error;
    bool dllFree = false;
    uint32_t type = 0;
};

// A value handed to a function, with the memory its text or array needs.
class HostValue {
public:
    static HostValue Number(double value);
    static HostValue Text(std::u16string_view text);
    static HostValue Missing();
    static HostValue Empty();
    static HostValue Error(int error);
    static HostValue Boolean(bool value);
    static HostValue Range(std::vector<HostValue> cells, int rows, int columns);

    HostValue(const HostValue& other);
    HostValue& operator=(const HostValue&) = delete;
    XLOPER12* get();

private:
    HostValue() = default;
    void Link();
    XLOPER12 m_value{};
    std::u16string m_counted;
    std::vector<HostValue> m_cells;
    std::vector<XLOPER12> m_array;
};

class XllHost {
public:
    // Loads the add-in (a Unix path, reached through Wine's drive Z:).
    explicit XllHost(const std::string& unixPath);
    ~XllHost();
    XllHost(const XllHost&) = delete;
    XllHost& operator=(const XllHost&) = delete;

    bool Loaded() const { return m_module != nullptr; }
    std::u16string ModulePath() const { return m_path; }

    // xlAutoOpen's result; the registrations it made are recorded.
    int Open();
    int Close();
    const std::vector<RecordedRegistration>& Registrations() const { return m_registrations; }
    // The names deleted with xlfSetName (a name and no value).
    const std::vector<std::string>& DeletedNames() const { return m_deletedNames; }
    // Strings the host handed out (xlGetName) that the add-in has not given
    // back with xlFree.
    int OutstandingStrings() const;
    // Callback calls with a function number the host does not know.
    int UnknownCalls() const { return m_unknownCalls; }

    // Calls an export registered as a function of three values; the result is
    // read and then freed as Excel frees it. The x87 unit is set to a 53-bit
    // mantissa during the call, as Microsoft's run time leaves it in Excel;
    // controlWordKept says whether the add-in gave it back unchanged.
    FunctionResult Call(const std::string& procedure, HostValue amount, HostValue mode, HostValue rate,
                        bool* controlWordKept = nullptr);
    // The same call with only what Excel itself does with the result: its
    // text copied as it is and the add-in's memory freed. Returns the text's
    // length in UTF-16 units (0 for anything else), for the benchmark.
    size_t CallCopyingText(const std::string& procedure, HostValue amount, HostValue mode, HostValue rate);
    // xlAddInManagerInfo12 for the given action.
    FunctionResult AddInManagerInfo(HostValue action);

    // The callback's work, for MdCallBack12.
    int Callback(int function, int count, XLOPER12** arguments, XLOPER12* result);

private:
    FunctionResult Read(XLOPER12* result);
    void FreeResult(XLOPER12* result);
    void* FindExport(const std::string& name) const;
    void* m_module = nullptr;
    // The add-in's exports, looked up once as Excel keeps what it registered.
    std::vector<std::pair<std::string, void*>> m_exports;
    std::u16string m_path;
    std::vector<RecordedRegistration> m_registrations;
    std::vector<std::string> m_deletedNames;
    std::vector<XCHAR*> m_handedOut;
    int m_unknownCalls = 0;
    double m_nextId = 1;
};

}  // namespace velmora::xll::test
