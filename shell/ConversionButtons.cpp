#include "ConversionButtons.h"

namespace velmora {

std::optional<ConversionMode> ConversionModeForButton(std::string_view name)
{
    if (name == "Button2")
        return ConversionMode::PriceWithVat;
    if (name == "Button3")
        return ConversionMode::PriceWithoutVat;
    if (name == "Button1")
        return ConversionMode::AmountInWords;
    return std::nullopt;
}

}  // namespace velmora
