/*
 * Turns a ruble count into Russian words by table lookup: the number is split into four groups of
 * three digits, and WriteRublesInWords writes the ready text and the name of each group that is
 * not zero, billions first. The group texts are built at compile time from the word tables, with
 * masculine units. Writing copies a whole fixed-size block and then moves on by the word's real
 * length, so bytes past the returned end are scrap that the next write covers or the buffer's
 * slack takes. Lengths are bytes of UTF-8.
 */
#include "RubleWords.h"

#include "DecimalDigits.h"
#include "WordTables.h"

#include <array>
#include <cstring>

namespace velmora {
namespace {

// The groups of the whole rubles, each with its name.
enum class GroupCode : int {
    // The numbers index nothing here: the codes are compared and switched on, and the order of
    // writing comes from kGroupOrder.
    Millions = 0,
    Thousands = 1,
    Units = 2,
    Billions = 4,
};

// "четырнадцать " takes 25 bytes: twelve letters of two bytes and the blank.
constexpr size_t kWordBlock = 32;  // more than the longest word

// A word of the tables in a block of fixed size, so that writing it is one
// copy of known length.
struct PaddedWord {
    char text[kWordBlock] = {};
    size_t size = 0;
};

constexpr PaddedWord Padded(std::string_view word)
{
    PaddedWord padded;
    // For the constexpr tables below this runs at compile time, where a word longer than the block
    // stops the build.
    for (size_t i = 0; i < word.size(); ++i)
        padded.text[i] = word[i];
    padded.size = word.size();
    return padded;
}

constexpr std::array<PaddedWord, 10> PaddedTable(const std::string_view (&words)[10])
{
    std::array<PaddedWord, 10> table;
    for (size_t i = 0; i < 10; ++i)
        table[i] = Padded(words[i]);
    return table;
}

struct PaddedNames {
    PaddedWord plural;
    PaddedWord singular;
    PaddedWord few;
};

constexpr PaddedNames PaddedGroupNames(const words::GroupNames& names)
{
    return {Padded(names.plural), Padded(names.singular), Padded(names.few)};
}

constexpr auto kUnits = PaddedTable(words::kUnits);
constexpr auto kHundreds = PaddedTable(words::kHundreds);
constexpr auto kTens = PaddedTable(words::kTens);
constexpr auto kTeens = PaddedTable(words::kTeens);
constexpr PaddedWord kNothing = Padded("");
constexpr PaddedWord kFeminineOne = Padded(words::kFeminineOne);
constexpr PaddedWord kFeminineTwo = Padded(words::kFeminineTwo);
constexpr PaddedWord kZero = Padded(words::kZero);
constexpr PaddedNames kBillions = PaddedGroupNames(words::kBillions);
constexpr PaddedNames kMillions = PaddedGroupNames(words::kMillions);
constexpr PaddedNames kThousands = PaddedGroupNames(words::kThousands);
constexpr PaddedNames kNoName = PaddedGroupNames(words::kNoName);

// In bytes: 4 · (19 + 23 + 13) = 220 for the groups and 21 + 19 + 11 = 51 for the names give 271.
// A changed word that alters this sum needs a new constant in the header.
static_assert(kLongestRublesInWords == 4 * (kHundreds[9].size + kTens[8].size + kUnits[8].size) +
                                           kBillions.plural.size + kMillions.plural.size + kThousands.plural.size);

constexpr const PaddedNames& NamesOf(GroupCode code)
{
    switch (code) {
    case GroupCode::Billions:
        return kBillions;
    case GroupCode::Millions:
        return kMillions;
    case GroupCode::Thousands:
        return kThousands;
    // The units group goes through the same naming step as the others; its empty names move the
    // end on by 0 bytes.
    case GroupCode::Units:
        break;
    }
    return kNoName;
}

// The form of the group name and of the ruble word that agree with a group.
enum class Form : uint8_t { Plural, Singular, Few };

constexpr const PaddedWord& NameIn(const PaddedNames& names, Form form)
{
    return form == Form::Singular ? names.singular : form == Form::Few ? names.few : names.plural;
}

// The views point at string literals, so the one handed to the caller stays valid.
constexpr std::string_view RubleWordIn(Form form)
{
    return form == Form::Singular ? words::kRubleSingular
           : form == Form::Few    ? words::kRublesFew
                                  : words::kRublesPlural;
}

// The words of one group that is not "000", in the order they are written,
// and the form its name (and, for the units, the ruble word) takes.
struct GroupWords {
    const PaddedWord* hundreds;
    const PaddedWord* tens;
    const PaddedWord* units;
    Form form;
};

constexpr GroupWords WordsOfGroup(int h, int t, int u, GroupCode code)
{
    GroupWords words{&kHundreds[h], &kTens[t], &kUnits[u], Form::Plural};
    // From 10 to 19 one word stands for both digits: 12 takes kTeens[2] as its units word and
    // nothing for the tens.
    if (t == 1) {
        words.units = &kTeens[u];
        words.tens = &kNothing;
    }
    words.form = u == 1 ? Form::Singular : (u >= 2 && u <= 4) ? Form::Few : Form::Plural;
    const int lastTwo = t * 10 + u;
    // 11 to 14 take the plural in spite of their last digit: "одиннадцать миллионов", but
    // "двадцать один миллион".
    const bool teen = lastTwo >= 10 && lastTwo <= 20;
    if (teen)
        words.form = Form::Plural;
    if (code == GroupCode::Thousands && !teen) {
        if (u == 1)
            words.units = &kFeminineOne;
        else if (u == 2)
            words.units = &kFeminineTwo;
    }
    return words;
}

char* Write(char* out, const PaddedWord& word)
{
    // Copies all 32 bytes whatever the word's length: a copy of constant size needs no loop over
    // the word.
    std::memcpy(out, word.text, sizeof word.text);
    return out + word.size;
}

// The hundreds, tens and units words of every group value, as the millions
// group writes them, in one block each; the thousands differ only in the
// units word, which follows the hundreds and tens.
struct GroupText {
    // 61 bytes of text and three of one byte make 64. The longest text, that of 888 for one, takes
    // 55.
    char text[kWordsWriteSlack - 3] = {};
    uint8_t size = 0;
    uint8_t hundredsAndTensSize = 0;
    Form form = Form::Plural;
};
static_assert(sizeof(GroupText) == kWordsWriteSlack);
static_assert(kWordBlock <= kWordsWriteSlack);

constexpr std::array<GroupText, 1000> kGroupTexts = [] {
    std::array<GroupText, 1000> table;
    // Entry 0 stays empty; WriteRublesInWords skips the groups that are 0.
    for (int value = 1; value < 1000; ++value) {
        const GroupWords words = WordsOfGroup(value / 100, value / 10 % 10, value % 10, GroupCode::Millions);
        GroupText& group = table[static_cast<size_t>(value)];
        size_t size = 0;
        for (const PaddedWord* word : {words.hundreds, words.tens, words.units}) {
            for (size_t i = 0; i < word->size; ++i)
                group.text[size++] = word->text[i];
            // Compares addresses, not texts, so the empty kNothing in the tens place of a teen
            // still marks where the hundreds end.
            if (word == words.tens)
                group.hundredsAndTensSize = static_cast<uint8_t>(size);
        }
        group.size = static_cast<uint8_t>(size);
        group.form = words.form;
    }
    return table;
}();

// Writes one group that is not 0 with its name; returns the end.
char* WriteGroup(char* out, unsigned value, GroupCode code, Form& form)
{
    const GroupText& group = kGroupTexts[value];
    std::memcpy(out, group.text, sizeof group.text);
    form = group.form;
    const unsigned units = value % 10;
    // For 21 thousands the block holds "двадцать один "; "одна " goes over it from byte 17, which
    // gives "двадцать одна тысяча ". A tens digit of 1 is left out because 11 and 12 have a teen
    // word with no gender.
    if (code == GroupCode::Thousands && (units == 1 || units == 2) && value / 10 % 10 != 1)
        out = Write(out + group.hundredsAndTensSize, units == 1 ? kFeminineOne : kFeminineTwo);
    else
        out += group.size;
    return Write(out, NameIn(NamesOf(code), form));
}

// Keeps the length in bytes, so an end worked out before the call still holds. Text that starts
// with anything but a to z, а to я or ё is left as it is.
void CapitaliseInPlace(char* text, size_t size)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    if (size == 0)
        return;
    if (byte(0) >= 'a' && byte(0) <= 'z') {
        text[0] = static_cast<char>(byte(0) - 'a' + 'A');
    } else if (size >= 2 && byte(0) == 0xD0 && byte(1) >= 0xB0 && byte(1) <= 0xBF) {
        text[1] = static_cast<char>(byte(1) - 0x20);  // а..п -> А..П
    } else if (size >= 2 && byte(0) == 0xD1 && byte(1) >= 0x80 && byte(1) <= 0x8F) {
        // Both bytes change here because the small letters start with D1 and their capitals with
        // D0: т is D1 82 and Т is D0 A2.
        text[0] = static_cast<char>(0xD0);  // р..я -> Р..Я
        text[1] = static_cast<char>(byte(1) + 0x20);
    } else if (size >= 2 && byte(0) == 0xD1 && byte(1) == 0x91) {
        text[0] = static_cast<char>(0xD0);  // ё -> Ё
        text[1] = static_cast<char>(0x81);
    }
}

constexpr GroupCode kGroupOrder[4] = {GroupCode::Billions, GroupCode::Millions, GroupCode::Thousands,
                                      GroupCode::Units};

}  // namespace

char* WriteRublesInWords(uint64_t rubles, char* out, std::string_view& rubleWord)
{
    char* const start = out;
    const digits::FourGroups groups = digits::GroupsOf(rubles);
    Form form = Form::Plural;
    for (size_t i = 0; i < 3; ++i) {
        if (groups.group[i] != 0)
            out = WriteGroup(out, groups.group[i], kGroupOrder[i], form);
    }
    // Drops the form left by the higher groups: 21 000 ends in a singular thousands group, yet its
    // ruble word is "рублей".
    form = Form::Plural;
    if (groups.group[3] != 0)
        out = WriteGroup(out, groups.group[3], GroupCode::Units, form);
    rubleWord = RubleWordIn(form);
    // No group was written, so the number is 0; kZero is capitalised already.
    if (out == start)
        return Write(out, kZero);
    CapitaliseInPlace(start, static_cast<size_t>(out - start));
    return out;
}

std::string CapitaliseFirstLetter(std::string text)
{
    CapitaliseInPlace(text.data(), text.size());
    return text;
}

}  // namespace velmora
