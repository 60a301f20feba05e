#include "RubleWords.h"

#include "WordTables.h"
#include "platform/runtime/Exceptions.h"

namespace velmora {
namespace {

constexpr size_t kPaddedLength = 12;
constexpr size_t kLongestWords = 272;  // bytes: four longest groups and the three group names

const words::GroupNames& NamesOf(GroupCode code)
{
    switch (code) {
    case GroupCode::Billions:
        return words::kBillions;
    case GroupCode::Millions:
        return words::kMillions;
    case GroupCode::Thousands:
        return words::kThousands;
    case GroupCode::Units:
        break;
    }
    return words::kNoName;
}

// The strict parse of a one-character digit text; -1 for anything else.
int DigitOf(std::string_view text)
{
    if (text.size() != 1 || text[0] < '0' || text[0] > '9')
        return -1;
    return text[0] - '0';
}

std::string_view RubleWordFor(int units, bool teen)
{
    if (teen || units == 0 || units >= 5)
        return words::kRublesPlural;
    return units == 1 ? words::kRubleSingular : words::kRublesFew;
}

}  // namespace

bool TryGroupToWords(std::string_view hundreds, std::string_view tens, GroupCode code, std::string_view units,
                     UMainState& state)
{
    if (hundreds == "0" && tens == "0" && units == "0") {
        state.RubleWord = words::kRublesPlural;
        return true;
    }
    const int h = DigitOf(hundreds);
    const int t = DigitOf(tens);
    const int u = DigitOf(units);
    if (h < 0 || t < 0 || u < 0)
        return false;

    std::string_view unitsWord = words::kUnits[u];
    std::string_view tensWord = words::kTens[t];
    if (t == 1) {
        unitsWord = words::kTeens[u];
        tensWord = {};
    }
    const words::GroupNames& names = NamesOf(code);
    std::string_view name = u == 1 ? names.singular : (u >= 2 && u <= 4) ? names.few : names.plural;
    const int lastTwo = t * 10 + u;
    const bool teen = lastTwo >= 10 && lastTwo <= 20;
    if (teen)
        name = names.plural;
    if (code == GroupCode::Thousands && !teen) {
        if (u == 1)
            unitsWord = words::kFeminineOne;
        else if (u == 2)
            unitsWord = words::kFeminineTwo;
    }
    if (code == GroupCode::Units)
        state.RubleWord = RubleWordFor(u, teen);

    state.WordsText.append(words::kHundreds[h]);
    state.WordsText.append(tensWord);
    state.WordsText.append(unitsWord);
    state.WordsText.append(name);
    return true;
}

void GroupToWords(std::string_view hundreds, std::string_view tens, GroupCode code, std::string_view units,
                  UMainState& state)
{
    if (!TryGroupToWords(hundreds, tens, code, units, state))
        throw EConvertError("«" + std::string(hundreds) + std::string(tens) + std::string(units) +
                            "» не является группой цифр");
}

bool TryWriteRublesInWords(std::string_view wholeRubles, UMainState& state, std::string& padded)
{
    padded.assign(wholeRubles.size() < kPaddedLength ? kPaddedLength - wholeRubles.size() : 0, '0');
    padded.append(wholeRubles);
    state.WordsText.clear();
    state.WordsText.reserve(kLongestWords);
    constexpr GroupCode kOrder[4] = {GroupCode::Billions, GroupCode::Millions, GroupCode::Thousands,
                                     GroupCode::Units};
    const std::string_view text = padded;
    for (size_t group = 0; group < 4; ++group) {
        const size_t first = group * 3;
        if (!TryGroupToWords(text.substr(first, 1), text.substr(first + 1, 1), kOrder[group],
                             text.substr(first + 2, 1), state))
            return false;
    }
    if (state.WordsText.empty())
        state.WordsText = words::kZero;
    else
        state.WordsText = CapitaliseFirstLetter(std::move(state.WordsText));
    return true;
}

std::string WriteRublesInWords(std::string_view wholeRubles, UMainState& state)
{
    std::string padded;
    if (!TryWriteRublesInWords(wholeRubles, state, padded))
        throw EConvertError("«" + std::string(wholeRubles) + "» не является целым числом рублей");
    return padded;
}

std::string CapitaliseFirstLetter(std::string text)
{
    if (text.empty())
        return text;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(0) >= 'a' && byte(0) <= 'z') {
        text[0] = static_cast<char>(byte(0) - 'a' + 'A');
    } else if (text.size() >= 2 && byte(0) == 0xD0 && byte(1) >= 0xB0 && byte(1) <= 0xBF) {
        text[1] = static_cast<char>(byte(1) - 0x20);  // а..п -> А..П
    } else if (text.size() >= 2 && byte(0) == 0xD1 && byte(1) >= 0x80 && byte(1) <= 0x8F) {
        text[0] = static_cast<char>(0xD0);  // р..я -> Р..Я
        text[1] = static_cast<char>(byte(1) + 0x20);
    } else if (text.size() >= 2 && byte(0) == 0xD1 && byte(1) == 0x91) {
        text[0] = static_cast<char>(0xD0);  // ё -> Ё
        text[1] = static_cast<char>(0x81);
    }
    return text;
}

}  // namespace velmora
