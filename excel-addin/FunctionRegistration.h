#pragma once

#include <array>
#include <string_view>

namespace velmora::xll {

// What Excel is told of one worksheet function (xlfRegister's arguments).
struct FunctionRegistration {
    std::string_view procedure;  // the export Excel calls
    std::string_view typeText;   // return and argument types; "$" marks it thread-safe
    std::string_view functionText;
    std::string_view argumentText;
    std::string_view category;
    std::string_view functionHelp;
    std::string_view argumentHelp[3];
};

// AMOUNTINWORDS and СУММАПРОПИСЬЮ, one function under two names, each its own export.
inline constexpr std::string_view kEnglishProcedure = "AmountInWordsXl";
inline constexpr std::string_view kRussianProcedure = "AmountInWordsRuXl";

// The two registrations, with the Russian descriptions of the function wizard.
const std::array<FunctionRegistration, 2>& FunctionRegistrations();

// Registers both functions with Excel for the add-in file at the given path
// (UTF-16). Returns whether Excel accepted both.
bool RegisterFunctions(std::u16string_view modulePath);

// Deletes the hidden names that registering defined (one per function
// name), so that the function wizard no longer lists the functions once the
// add-in is closed; Excel unregisters the functions themselves.
void DeleteFunctionNames();

}  // namespace velmora::xll
