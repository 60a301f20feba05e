#pragma once

#include <optional>
#include <string_view>

namespace velmora {

enum class ConversionMode {
    AmountInWords,    // "Прописью": the amount of Edit1 in words
    PriceWithVat,     // "Цена вкл. НДС": the price of Edit2 already holds VAT
    PriceWithoutVat,  // "Цена": VAT is added to the price of Edit2
};

// The mode of the conversion button named name ("Button1", "Button2",
// "Button3", compared exactly); no mode for any other name.
std::optional<ConversionMode> ConversionModeForButton(std::string_view name);

}  // namespace velmora
