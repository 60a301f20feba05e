/*
 * Turns result codes into text for messages and errors. ResultCodeText looks the code up in a
 * fixed table through ResultCodeDescription and falls back to ResultCodeNumbers, so its text is
 * never empty. OleSysErrorFor puts that text and the code itself into the error object, which it
 * returns rather than throws.
 */
#include "ResultCodeText.h"

#include <array>
#include <cstdio>
#include <utility>

namespace velmora::automation {

namespace {

// The texts the system gives for the codes the link meets, in the Russian
// of the settings the program is made for.
constexpr std::array<std::pair<HResult, const char*>, 19> kDescriptions{{
    {kOk, "Операция успешно завершена"},
    {kNotImplemented, "Не реализовано"},
    {kNoInterface, "Такой интерфейс не поддерживается"},
    {kPointer, "Недопустимый указатель"},
    {kFail, "Неопознанная ошибка"},
    {kUnexpected, "Разрушительный сбой"},
    {kMemberNotFound, "Член группы не найден"},
    {kParamNotFound, "Параметр не найден"},
    {kTypeMismatch, "Несоответствие типов"},
    {kUnknownName, "Неизвестное имя"},
    {kDispException, "Исключение"},
    {kBadParamCount, "Недопустимое число параметров"},
    {kDisconnected, "Вызванный объект отключен от клиентов"},
    {kCallRejected, "Вызов отклонен вызываемым объектом"},
    {kCallCancelled, "Вызов отменен"},
    {kServerBusy, "Приложение занято"},
    {kUnavailable, "Операция недоступна"},
    {kAccessDenied, "Отказано в доступе"},
    {kReadOnly, "Отказано в доступе"},
}};

}  // namespace

std::string ResultCodeDescription(HResult code)
{
    // A linear search over 19 entries; an unlisted code falls through to the empty string that
    // ResultCodeText tests for.
    for (const auto& [known, text] : kDescriptions) {
        if (known == code)
            return text;
    }
    return {};
}

std::string ResultCodeNumbers(HResult code)
{
    // The longest text is 24 characters, such as "0x80004005 (-2147467259)", plus the terminator,
    // so 40 bytes never truncate it.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "0x%08X (%d)", static_cast<unsigned>(code), static_cast<int>(code));
    return buffer;
}

std::string ResultCodeText(HResult code)
{
    std::string description = ResultCodeDescription(code);
    return description.empty() ? ResultCodeNumbers(code) : description;
}

EOleSysError OleSysErrorFor(HResult code)
{
    return EOleSysError(ResultCodeText(code), code);
}

}  // namespace velmora::automation
