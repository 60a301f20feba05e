/*
 * Builds the Writer and Calc links from one document search, so both pick among the running
 * offices by the same window order and question.
 */
#include "OfficeLinks.h"

#include "CalcLink.h"
#include "WriterLink.h"

namespace velmora::libreoffice {

OfficeLinks MakeOfficeLinks(Clipboard& clipboard, std::function<std::vector<uint64_t>()> windowProcesses,
                            ChooseDocument chooseDocument)
{
    const DocumentSearch search{{}, std::move(windowProcesses), std::move(chooseDocument)};
    return {std::make_unique<WriterLink>(clipboard, search), std::make_unique<CalcLink>(search)};
}

}  // namespace velmora::libreoffice
