/*
 * Builds the Writer and Calc links for a test: the endpoint and the two callbacks are moved into
 * one DocumentSearch that both links are given, while the clipboard goes to the Writer link alone.
 */
#include "TestLinks.h"

#include "platform/office/libreoffice/CalcLink.h"
#include "platform/office/libreoffice/WriterLink.h"

namespace velmora::testing {

libreoffice::OfficeLinks TestLinks(
    Clipboard& clipboard, libreoffice::OfficeEndpoint endpoint,
    std::function<std::vector<uint64_t>()> windowProcesses,
    std::function<std::optional<std::size_t>(const std::vector<std::string>& titles)> chooseDocument)
{
    const libreoffice::DocumentSearch search{std::move(endpoint), std::move(windowProcesses),
                                             std::move(chooseDocument)};
    return {std::make_unique<libreoffice::WriterLink>(clipboard, search),
            std::make_unique<libreoffice::CalcLink>(search)};
}

}  // namespace velmora::testing
