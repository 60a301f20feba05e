#pragma once

#include "delivery/Spreadsheet.h"
#include "delivery/WordProcessor.h"

#include <functional>
#include <memory>

namespace velmora {

// The office links a plugin makes, made when one of them first attaches:
// a window that delivers nothing never opens the plugin. Without links (the
// plugin could not be opened, or the program has none) nothing attaches and
// no office runs.
class PluginOfficeLinks {
public:
    struct Links {
        std::unique_ptr<WordProcessor> wordProcessor;
        std::unique_ptr<Spreadsheet> spreadsheet;
    };
    // Makes the links, once; empty ones when it cannot.
    using MakeLinks = std::function<Links()>;

    explicit PluginOfficeLinks(MakeLinks makeLinks);
    ~PluginOfficeLinks();
    PluginOfficeLinks(const PluginOfficeLinks&) = delete;
    PluginOfficeLinks& operator=(const PluginOfficeLinks&) = delete;

    WordProcessor& WordProcessorLink();
    Spreadsheet& SpreadsheetLink();

private:
    class WordProcessorProxy;
    class SpreadsheetProxy;

    // The links, made on the first call for them.
    Links& Made();

    MakeLinks m_makeLinks;
    bool m_made = false;
    Links m_links;
    std::unique_ptr<WordProcessorProxy> m_wordProcessor;
    std::unique_ptr<SpreadsheetProxy> m_spreadsheet;
};

}  // namespace velmora
