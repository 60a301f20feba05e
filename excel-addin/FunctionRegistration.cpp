/*
 * Builds the argument lists of Excel's xlfRegister and sends them through CallExcel, one call for
 * each exported function name. The texts are kept as UTF-8 views in a table built once; Register
 * turns them into counted UTF-16 strings that live until its call is over. Closing the add-in
 * walks the same table to delete the names, so a function added there is covered both ways.
 */
#include "FunctionRegistration.h"

#include "ExcelCallback.h"
#include "ReturnValues.h"
#include "XllStrings.h"
#include "texts/AddInDescriptions.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora::xll {
namespace {

// Values, references read (Q) for the result and the three arguments; "$":
// safe to call from several threads at once.
constexpr std::string_view kTypeText = "QQQQ$";
// Excel takes the macro type as a number: 1 is a function for use in cells, 2 would be a command.
constexpr double kWorksheetFunction = 1;

// A string argument that frees itself.
class StringArgument {
public:
    // The XLOPER12 points into the buffer that m_text owns, so it may be used only while this
    // object lives. The type carries no xlbitDLLFree, because the destructor frees the characters.
    explicit StringArgument(std::u16string_view text) : m_text(NewCountedString(text))
    {
        m_value.val.str = m_text.get();
        m_value.xltype = xltypeStr;
    }
    XLOPER12* get() { return &m_value; }

private:
    std::unique_ptr<XCHAR[]> m_text;
    XLOPER12 m_value{};
};

// "сумма,режим,ставка": the argument names the wizard and the formula bar show.
const std::string& ArgumentNames()
{
    static const std::string names = [] {
        std::string joined;
        for (const office::ArgumentTexts& argument : office::FunctionTextsFor("ru").arguments)
            joined.append(joined.empty() ? "" : ",").append(argument.name);
        return joined;
    }();
    return names;
}

// Excel's function wizard drops the last two characters of the last
// argument's help: two spaces are what it drops.
const std::string& LastArgumentHelp()
{
    static const std::string padded = std::string(office::FunctionTextsFor("ru").arguments[2].description) + "  ";
    return padded;
}

// The result holds views, not copies. ArgumentNames and LastArgumentHelp therefore return
// references to static strings; a temporary string here would leave the table pointing at freed
// memory.
FunctionRegistration RegistrationFor(std::string_view procedure, std::string_view name)
{
    const office::FunctionTexts& texts = office::FunctionTextsFor("ru");
    return {procedure,
            kTypeText,
            name,
            ArgumentNames(),
            office::kExcelFunctionCategory,
            texts.description,
            {texts.arguments[0].description, texts.arguments[1].description, LastArgumentHelp()}};
}

bool Register(std::u16string_view modulePath, const FunctionRegistration& registration)
{
    // Pointers to the arguments are taken while this vector is still growing. Each argument sits
    // behind its own unique_ptr, so its XLOPER12 stays put when the vector reallocates.
    std::vector<std::unique_ptr<StringArgument>> strings;
    const auto text = [&](std::string_view utf8) {
        strings.push_back(std::make_unique<StringArgument>(Utf8ToUtf16(utf8)));
        return strings.back()->get();
    };
    XLOPER12 macroType{};
    macroType.val.num = kWorksheetFunction;
    macroType.xltype = xltypeNum;
    // Fills the places of the shortcut key and the help topic, so that the help texts after them
    // keep their positions.
    XLOPER12 none{};
    none.xltype = xltypeMissing;
    strings.push_back(std::make_unique<StringArgument>(modulePath));
    XLOPER12* module = strings.back()->get();

    XLOPER12 result{};
    const int status = CallExcel(xlfRegister, &result,
                                 {module, text(registration.procedure), text(registration.typeText),
                                  text(registration.functionText), text(registration.argumentText), &macroType,
                                  text(registration.category), &none, &none, text(registration.functionHelp),
                                  text(registration.argumentHelp[0]), text(registration.argumentHelp[1]),
                                  text(registration.argumentHelp[2])});
    // Status tells only whether the call itself ran. Excel reports an accepted registration by a
    // number, the register id, and a refused one by an error value, so both are checked.
    const bool registered = status == xlretSuccess && (result.xltype & kTypeBits) == xltypeNum;
    CallExcel(xlFree, nullptr, {&result});
    return registered;
}

}  // namespace

const std::array<FunctionRegistration, 2>& FunctionRegistrations()
{
    static const std::array<FunctionRegistration, 2> registrations = {
        RegistrationFor(kEnglishProcedure, office::kEnglishFunctionName),
        RegistrationFor(kRussianProcedure, office::kRussianFunctionName)};
    return registrations;
}

void DeleteFunctionNames()
{
    for (const FunctionRegistration& registration : FunctionRegistrations()) {
        StringArgument name(Utf8ToUtf16(registration.functionText));
        // Called with a name and no value, xlfSetName deletes the name.
        CallExcel(xlfSetName, nullptr, {name.get()});
    }
}

bool RegisterFunctions(std::u16string_view modulePath)
{
    bool all = true;
    // Register stands to the left of && so that the second function is still registered when the
    // first was refused.
    for (const FunctionRegistration& registration : FunctionRegistrations())
        all = Register(modulePath, registration) && all;
    return all;
}

}  // namespace velmora::xll
