/*
 * Supplies the Russian wording that velmora-convert writes: its help, the reports of failed reads
 * and writes, and small functions that build the reports naming an option, a value or an amount.
 * Each report begins with the program's name and ends with its own newline, because Print writes a
 * text exactly as given. The functions return a new std::string, so the views passed in need to
 * live only for the call. std::string has no operator+ for a string_view before C++26, hence the
 * explicit conversions.
 */
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// velmora-convert's help (--help).
inline constexpr const char* kConvertCommandHelp =
    "Использование: velmora-convert [--mode РЕЖИМ] [--rate СТАВКА] [СУММА...]\n"
    "\n"
    "Записывает суммы в рублях прописью, как окно Velmora, по одной фразе в строке.\n"
    "\n"
    "  --mode amount-in-words    сумма прописью (по умолчанию)\n"
    "  --mode price-with-vat     цена уже включает НДС: выделить НДС\n"
    "  --mode price-without-vat  цена без НДС: начислить НДС\n"
    "  --rate СТАВКА             ставка НДС в процентах, с десятичной запятой или точкой\n"
    "                            (например 18 или 18,5); без неё берётся ставка из файла\n"
    "                            Saved.dat в текущем каталоге, как её прочло бы окно\n"
    "                            (нет файла - 18); файл не изменяется\n"
    "  -h, --help                эта справка\n"
    "  -V, --version             версия программы\n"
    "  --                        конец параметров: дальше только суммы, и сумма может\n"
    "                            начинаться с «-»\n"
    "\n"
    "Без СУММЫ суммы читаются из стандартного ввода, по одной в строке; точка читается\n"
    "как десятичная запятая. Для отвергнутой суммы выводится пустая строка, а причина -\n"
    "в поток ошибок с номером строки или аргумента. Сумма длиннее 65536 байт отвергается.\n"
    "\n"
    "Код завершения: 0 - все суммы преобразованы, 1 - какая-то сумма отвергнута,\n"
    "2 - ошибка в параметрах, ошибка чтения ввода или записи вывода.\n";

// velmora-convert's reports on standard error.
inline constexpr const char* kConvertCommandReadFailed = "velmora-convert: ошибка чтения стандартного ввода.\n";
inline constexpr const char* kConvertCommandWriteFailed =
    "velmora-convert: ошибка записи: результат не выведен полностью.\n";

// ReadOptions passes the whole argument, so for --colour=red the quoted text includes =red.
inline std::string UnknownOptionReport(std::string_view option)
{
    return "velmora-convert: неизвестный параметр «" + std::string(option) + "». Справка: velmora-convert --help\n";
}

inline std::string MissingValueReport(std::string_view option)
{
    return "velmora-convert: после " + std::string(option) + " нужно значение.\n";
}

// The listed modes repeat the names ModeNamed accepts; a new mode has to be added in both places
// and in the help.
inline std::string UnknownModeReport(std::string_view mode)
{
    return "velmora-convert: неизвестный режим «" + std::string(mode) +
           "»: допустимы amount-in-words, price-with-vat, price-without-vat.\n";
}

// The rate is quoted as typed, before its full stop becomes a comma: 1x.5 stays 1x.5 in the
// report.
inline std::string RefusedRateReport(std::string_view rate, std::string_view reason)
{
    return "velmora-convert: ставка НДС «" + std::string(rate) + "»: " + std::string(reason) + "\n";
}

// Where a refused amount came from: "строка 3", "аргумент 2".
inline constexpr const char* kAmountFromLine = "строка";
// The number after this word counts amounts only: in --rate 18 5 x the refused x is argument 2,
// not 4.
inline constexpr const char* kAmountFromArgument = "аргумент";

inline std::string RefusedAmountReport(const char* place, size_t number, std::string_view reason)
{
    return "velmora-convert: " + std::string(place) + " " + std::to_string(number) + ": " + std::string(reason) +
           "\n";
}

// A warning of the settings file, read for the stored rate.
inline std::string SettingsFileReport(std::string_view fileName, std::string_view warning)
{
    return "velmora-convert: " + std::string(fileName) + ": " + std::string(warning) + "\n";
}

}  // namespace velmora
