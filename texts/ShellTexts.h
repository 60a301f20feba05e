/*
 * Keeps the Russian texts of the velmora program for its command line, its display and clipboard
 * failures and errors without a text. The help is complete and ends in a newline; the other texts
 * carry no line end of their own. All are constants except the message for an unreachable display,
 * which has to name the display and is therefore built at run time.
 */
#pragma once

#include <string>

namespace velmora {

// velmora --help, and the names of its options.
inline constexpr const char* kProgramHelp =
    "Использование: velmora [w] [--config-dir]\n"
    "Пишет суммы в рублях прописью и вычисляет НДС; фраза отправляется в текстовый\n"
    "процессор, в электронную таблицу или в буфер обмена.\n"
    "\n"
    "  w                 преобразовать сумму, выделенную в текстовом процессоре,\n"
    "                    не показывая окна\n"
    "  --config-dir      хранить Saved.dat в каталоге настроек\n"
    "                    ${XDG_CONFIG_HOME:-~/.config}/velmora (так запускает меню)\n"
    "  -h, --help        показать эту справку и выйти\n"
    "  -V, --version     показать версию и выйти\n"
    "\n"
    "Ставка НДС хранится в файле Saved.dat в текущем каталоге.\n"
    "Из командной строки и для пакетной работы: velmora-convert --help.\n";
inline constexpr const char* kHelpOptionName = "справка";
inline constexpr const char* kVersionOptionName = "версия";
inline constexpr const char* kConfigFolderOptionName = "настройки";

// Why the Linux window cannot open without an X server.
inline constexpr const char* kNoDisplayMessage =
    "velmora: окно не открыть: нет X-сервера (переменная DISPLAY не задана).";

// The display name goes in unquoted and unchanged: for :1 the message says X-сервер :1 недоступен.
inline std::string UnreachableDisplayMessage(const std::string& display)
{
    return "velmora: окно не открыть: X-сервер " + display + " недоступен.";
}

// The Windows clipboard's refusals.
inline constexpr const char* kClipboardOutOfMemoryMessage = "Недостаточно памяти для буфера обмена";
inline constexpr const char* kClipboardBusyMessage = "Буфер обмена занят другой программой";
inline constexpr const char* kClipboardRefusedTextMessage = "Буфер обмена не принял текст";

// An error that carries no text of its own.
inline constexpr const char* kUnknownErrorMessage = "Неизвестная ошибка";

}  // namespace velmora
