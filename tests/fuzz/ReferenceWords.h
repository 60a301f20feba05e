#pragma once

#include <cstdint>
#include <string>

namespace velmora::fuzz {

// A whole number of rubles below 10^12 in Russian words with the agreeing
// form of "рубль", capitalised, as the phrase shows it: "Одна тысяча двести
// тридцать четыре рубля", "Ноль рублей".
std::string RublesInWords(uint64_t rubles);

}  // namespace velmora::fuzz
