#pragma once

#include "FormatMoney.h"
#include "RubleWords.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace velmora {

// The phrase written piece by piece into one fixed buffer: no growth and no
// copy until the finished phrase is stored. (Sizing the stored text to the
// longest phrase first would fill it with zeros each time, which costs more
// than the one copy.) Writers that copy fixed blocks (the words) may touch
// kWordsWriteSlack bytes past their text.
class PhraseBuffer {
public:
    // The longest VAT phrase has about 420 bytes.
    static constexpr size_t kCapacity = 512;

    char* End() { return m_end; }
    void MoveEndTo(char* end) { m_end = end; }

    void Append(std::string_view text)
    {
        std::memcpy(m_end, text.data(), text.size());
        m_end += text.size();
    }

    // Stores the phrase written.
    void StoreIn(std::string& text) const { text.assign(m_text, static_cast<size_t>(m_end - m_text)); }

private:
    char m_text[kCapacity + kWordsWriteSlack];
    char* m_end = m_text;
};

}  // namespace velmora
