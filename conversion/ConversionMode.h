#pragma once

namespace velmora {

enum class ConversionMode {
    AmountInWords,    // "Прописью": the amount of Edit1 in words
    PriceWithVat,     // "Цена вкл. НДС": the price of Edit2 already holds VAT
    PriceWithoutVat,  // "Цена": VAT is added to the price of Edit2
};

}  // namespace velmora
