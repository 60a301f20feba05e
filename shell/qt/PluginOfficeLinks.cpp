#include "PluginOfficeLinks.h"

namespace velmora {

namespace {

CallOutcome NothingAttached()
{
    CallOutcome outcome;
    outcome.kind = CallOutcome::Kind::NoObject;
    return outcome;
}

}  // namespace

class PluginOfficeLinks::WordProcessorProxy : public WordProcessor {
public:
    explicit WordProcessorProxy(PluginOfficeLinks& links) : m_links(links) {}

    AttachFailure Attach() override
    {
        // The one call here that may make the links. A null link is reported as an office that is
        // not running, so callers need no separate case for a missing plugin.
        WordProcessor* link = m_links.Made().wordProcessor.get();
        return link ? link->Attach() : AttachFailure::NotRunning;
    }
    bool IsAttached() const override { return Loaded() && Link().IsAttached(); }
    CallOutcome CutSelection() override { return Loaded() ? Link().CutSelection() : NothingAttached(); }
    CallOutcome MakeTypingReplaceSelection() override
    {
        return Loaded() ? Link().MakeTypingReplaceSelection() : NothingAttached();
    }
    CallOutcome TypeText(const std::string& text) override
    {
        return Loaded() ? Link().TypeText(text) : NothingAttached();
    }
    bool UndoLastAction() override { return Loaded() && Link().UndoLastAction(); }
    void AskToQuitAndRelease() override
    {
        if (Loaded())
            Link().AskToQuitAndRelease();
    }

private:
    // Reads the stored links directly and not through Made, so that a mere question such as
    // IsAttached does not load the plugin. Link may be called only after this has returned true.
    bool Loaded() const { return m_links.m_links.wordProcessor != nullptr; }
    WordProcessor& Link() const { return *m_links.m_links.wordProcessor; }

    PluginOfficeLinks& m_links;
};

class PluginOfficeLinks::SpreadsheetProxy : public Spreadsheet {
public:
    explicit SpreadsheetProxy(PluginOfficeLinks& links) : m_links(links) {}

    AttachFailure Attach() override
    {
        Spreadsheet* link = m_links.Made().spreadsheet.get();
        return link ? link->Attach() : AttachFailure::NotRunning;
    }
    bool IsAttached() const override { return Loaded() && Link().IsAttached(); }
    CallOutcome WriteActiveCell(const std::string& text) override
    {
        return Loaded() ? Link().WriteActiveCell(text) : NothingAttached();
    }
    // 0 stands for no window.
    WindowId DocumentWindow() override { return Loaded() ? Link().DocumentWindow() : 0; }
    void AskToQuitAndRelease() override
    {
        if (Loaded())
            Link().AskToQuitAndRelease();
    }

private:
    bool Loaded() const { return m_links.m_links.spreadsheet != nullptr; }
    Spreadsheet& Link() const { return *m_links.m_links.spreadsheet; }

    PluginOfficeLinks& m_links;
};

PluginOfficeLinks::PluginOfficeLinks(MakeLinks makeLinks)
    : m_makeLinks(std::move(makeLinks)),
      m_wordProcessor(std::make_unique<WordProcessorProxy>(*this)),
      m_spreadsheet(std::make_unique<SpreadsheetProxy>(*this))
{
}

PluginOfficeLinks::~PluginOfficeLinks() = default;

WordProcessor& PluginOfficeLinks::WordProcessorLink()
{
    return *m_wordProcessor;
}

Spreadsheet& PluginOfficeLinks::SpreadsheetLink()
{
    return *m_spreadsheet;
}

PluginOfficeLinks::Links& PluginOfficeLinks::Made()
{
    if (!m_made) {
        // Set before the recipe runs, so a failure is remembered: if Writer's attach gets empty
        // links, Calc's attach does not try again.
        m_made = true;
        if (m_makeLinks)
            m_links = m_makeLinks();
    }
    return m_links;
}

}  // namespace velmora
