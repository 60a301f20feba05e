/*
 * Drives a running LibreOffice over a UNO pipe on a test's behalf: it opens documents, fills them,
 * selects in them and reads the results back. State holds the remote context, the desktop and the
 * opened documents, and the editing calls act on a document opened last. Text and cells are read
 * live while the document is open, and from the ClosingRecorder attached at opening once the
 * office has closed it. The connection is shared by the whole process, one for each pipe. Loading,
 * activating and selecting can be moved to the office's main thread.
 */
#include "TestOffice.h"

#include <com/sun/star/accessibility/AccessibleRole.hpp>
#include <com/sun/star/accessibility/XAccessible.hpp>
#include <com/sun/star/accessibility/XAccessibleAction.hpp>
#include <com/sun/star/accessibility/XAccessibleContext.hpp>
#include <com/sun/star/awt/AsyncCallback.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/awt/SystemDependentXWindow.hpp>
#include <com/sun/star/awt/XCallback.hpp>
#include <com/sun/star/awt/XDialog.hpp>
#include <com/sun/star/awt/XExtendedToolkit.hpp>
#include <com/sun/star/awt/XSystemDependentWindowPeer.hpp>
#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/TerminationVetoException.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/frame/XTerminateListener.hpp>
#include <com/sun/star/lang/SystemDependent.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextFrame.hpp>
#include <com/sun/star/text/XTextFramesSupplier.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/text/XTextTablesSupplier.hpp>
#include <com/sun/star/uno/Sequence.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/XCloseListener.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <com/sun/star/util/XModifyBroadcaster.hpp>
#include <com/sun/star/util/XModifyListener.hpp>
#include <com/sun/star/util/XProtectable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <cppuhelper/implbase1.hxx>
#include <rtl/process.h>
#include <rtl/ref.hxx>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace velmora::testing {

std::string FromEnvironment(const char* name)
{
    // An empty variable counts as unset. The value is returned as a string of its own, because the
    // storage behind getenv may change with a later setenv, such as the one in LocalContext.
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        throw std::runtime_error(std::string(name) + " is not set: run the test through CTest");
    return value;
}

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using css::uno::UNO_SET_THROW;

namespace {

rtl::OUString FromUtf8(const std::string& text)
{
    // The length is passed along, so the conversion does not stop at a zero byte inside the text.
    return rtl::OUString(text.data(), static_cast<sal_Int32>(text.size()), RTL_TEXTENCODING_UTF8);
}

std::string ToUtf8(const rtl::OUString& text)
{
    rtl::OString utf8 = rtl::OUStringToOString(text, RTL_TEXTENCODING_UTF8);
    return std::string(utf8.getStr(), static_cast<size_t>(utf8.getLength()));
}

Reference<css::uno::XComponentContext> LocalContext()
{
    // The initializer runs once, on the first call, even when several threads come together. The
    // Reference it makes is never deleted, so nothing is released through it while the process
    // exits.
    static const auto* context = [] {
        // The bridge writes to the office's pipe with plain writes: an office
        // that went away would end the test with SIGPIPE instead of failing
        // the call.
        std::signal(SIGPIPE, SIG_IGN);
        // Must be set before the bootstrap call on the next line, which reads it to find the
        // office's types and services. The last argument, 1, replaces a value that the environment
        // already had.
        setenv("URE_BOOTSTRAP", "vnd.sun.star.pathname:" VELMORA_LIBREOFFICE_PROGRAM_DIR "/fundamentalrc", 1);
        return new Reference<css::uno::XComponentContext>(cppu::defaultBootstrap_InitialComponentContext());
    }();
    return *context;
}

Reference<css::uno::XComponentContext> ConnectContext(const std::string& pipe)
{
    Reference<css::uno::XComponentContext> local = LocalContext();
    // The resolver is a service of the local context: it runs in the test's process and makes the
    // bridge to the office from there.
    Reference<css::bridge::XUnoUrlResolver> resolver(
        local->getServiceManager()->createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local),
        UNO_QUERY_THROW);
    // For the pipe "p1" the address is "uno:pipe,name=p1;urp;StarOffice.ComponentContext". When
    // nobody listens there, resolve throws, and a null answer throws too because of
    // UNO_QUERY_THROW, so the caller gets a usable context or an exception.
    Reference<css::uno::XComponentContext> remote(
        resolver->resolve("uno:pipe,name=" + FromUtf8(pipe) + ";urp;StarOffice.ComponentContext"), UNO_QUERY_THROW);
    return remote;
}

// One connection per pipe for the whole test process, made once and kept
// while the office answers on it. A UNO bridge that ends while another one
// of this process (the backend's) talks to the same office now and then
// takes the next new bridge's first call down with it ("Binary URP bridge
// disposed during call"); the backend under test makes and ends its own,
// so the test's hands must not add more.
Reference<css::uno::XComponentContext> RemoteContext(const std::string& pipe)
{
    static std::mutex mutex;
    // Never destroyed: the UNO runtime tears itself down at exit first.
    static auto& connections = *new std::map<std::string, Reference<css::uno::XComponentContext>>;
    // Held while connecting as well, so that two threads that ask for the same pipe at once end up
    // with one bridge instead of two.
    std::lock_guard lock(mutex);
    if (auto kept = connections.find(pipe); kept != connections.end()) {
        try {
            // The result is not needed: the call goes over the bridge and throws when the other
            // end has gone, which tells a dead connection from one that can be used again.
            kept->second->getServiceManager();
            return kept->second;
        } catch (const css::uno::Exception&) {
            connections.erase(kept);  // that office has gone
        }
    }
    // Stored only after it succeeded. A failed attempt throws from here and leaves no entry
    // behind, so the next call tries afresh.
    Reference<css::uno::XComponentContext> remote = ConnectContext(pipe);
    connections[pipe] = remote;
    return remote;
}

Reference<css::frame::XDesktop> DesktopOf(const Reference<css::uno::XComponentContext>& remote)
{
    // A missing desktop service throws here, so callers need not check the result for null.
    return Reference<css::frame::XDesktop>(
        remote->getServiceManager()->createInstanceWithContext("com.sun.star.frame.Desktop", remote),
        UNO_QUERY_THROW);
}

// The push button of that name in the accessibility tree below context.
Reference<css::accessibility::XAccessibleAction> FindButton(
    const Reference<css::accessibility::XAccessibleContext>& context, const rtl::OUString& name)
{
    // Ends the recursion at a child without a context. The search goes depth first and returns the
    // first match, or an empty reference when there is none.
    if (!context.is())
        return {};
    if (context->getAccessibleRole() == css::accessibility::AccessibleRole::PUSH_BUTTON &&
        context->getAccessibleName() == name)
        return Reference<css::accessibility::XAccessibleAction>(context, UNO_QUERY);
    // The count is asked for again on each round, since the office may change its windows while
    // the tree is being walked.
    for (sal_Int64 i = 0; i < context->getAccessibleChildCount(); ++i) {
        Reference<css::accessibility::XAccessible> child = context->getAccessibleChild(i);
        if (!child.is())
            continue;
        if (auto button = FindButton(child->getAccessibleContext(), name); button.is())
            return button;
    }
    return {};
}

// Whether below context, leaving out the children of tables (a sheet has one
// for every cell), there is a text frame named after a cell ("Cell B2"),
// the editor of a cell being edited.
bool HasCellEditor(const Reference<css::accessibility::XAccessibleContext>& context, int depth)
{
    // The depth limit bounds the walk: the window itself is level 0, and whatever lies below level
    // 16 is not looked at.
    if (!context.is() || depth > 16)
        return false;
    const sal_Int16 role = context->getAccessibleRole();
    if (role == css::accessibility::AccessibleRole::TEXT_FRAME && context->getAccessibleName().startsWith("Cell "))
        return true;
    // Comes after the check for the editor and before the loop over the children, so a table is
    // itself looked at but its cells are not fetched one by one over the bridge.
    if (role == css::accessibility::AccessibleRole::TABLE)
        return false;
    for (sal_Int32 i = 0; i < context->getAccessibleChildCount(); ++i) {
        Reference<css::accessibility::XAccessible> child = context->getAccessibleChild(i);
        if (child.is() && HasCellEditor(child->getAccessibleContext(), depth + 1))
            return true;
    }
    return false;
}

// The characters of a text that are set in bold, in their order.
rtl::OUString BoldCharactersOf(const Reference<css::text::XText>& text)
{
    Reference<css::text::XTextCursor> cursor = text->createTextCursor();
    cursor->gotoStart(false);
    rtl::OUString bold;
    // Each round selects exactly one character, reads its weight and then collapses. In "abc" with
    // only the b in bold, the rounds add nothing, "b" and nothing, and the result is "b". The loop
    // ends when goRight can move no further.
    while (cursor->goRight(1, true)) {
        // Set to 0 in each round, so a character whose weight cannot be read as a float counts as
        // not bold instead of taking over the weight of the one before.
        float weight = 0;
        Reference<css::beans::XPropertySet>(cursor, UNO_QUERY_THROW)->getPropertyValue("CharWeight") >>= weight;
        if (weight >= css::awt::FontWeight::BOLD)
            bold += cursor->getString();
        // Without this the next goRight would extend the selection, and getString would return all
        // characters since the start instead of one.
        cursor->collapseToEnd();
    }
    return bold;
}

// The text of a text document's inset: the first cell of its first table,
// or else its first text frame; null when it has neither.
Reference<css::text::XText> InsetOf(const Reference<css::text::XTextDocument>& document)
{
    Reference<css::text::XTextTablesSupplier> tables(document, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> allTables(tables->getTextTables(), UNO_QUERY_THROW);
    // A table wins over a frame when the document has both. "A1" is the top left cell.
    if (allTables->getCount() > 0) {
        Reference<css::text::XTextTable> table(allTables->getByIndex(0), UNO_QUERY_THROW);
        return Reference<css::text::XText>(table->getCellByName("A1"), UNO_QUERY_THROW);
    }
    Reference<css::text::XTextFramesSupplier> frames(document, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> allFrames(frames->getTextFrames(), UNO_QUERY_THROW);
    if (allFrames->getCount() > 0) {
        Reference<css::text::XTextFrame> frame(allFrames->getByIndex(0), UNO_QUERY_THROW);
        return frame->getText();
    }
    return {};
}

// The X window of the document's frame (its container window's system
// handle).
unsigned long XWindowOf(const Reference<css::frame::XModel>& model)
{
    Reference<css::awt::XSystemDependentWindowPeer> peer(
        model->getCurrentController()->getFrame()->getContainerWindow(), UNO_QUERY_THROW);
    // rtl_getGlobalProcessId fills 16 bytes, so the sequence must have that length before its
    // array is handed over. The office is told with it which process asks for the handle.
    css::uno::Sequence<sal_Int8> processId(16);
    rtl_getGlobalProcessId(reinterpret_cast<sal_uInt8*>(processId.getArray()));
    css::awt::SystemDependentXWindow window;
    // The extraction fails when the returned Any does not hold a SystemDependentXWindow, for
    // example on a display that is not X11.
    if (!(peer->getWindowHandle(processId, css::lang::SystemDependent::SYSTEM_XWINDOW) >>= window))
        throw std::runtime_error("the document has no X window");
    return static_cast<unsigned long>(window.WindowHandle);
}

// Work that the office's main thread runs: the office calls notify() there,
// and the calls the work makes into the office meanwhile are nested in that
// call, so the office runs them on its main thread too.
class MainThreadWork : public cppu::WeakImplHelper1<css::awt::XCallback> {
public:
    explicit MainThreadWork(std::function<void()> work) : m_work(std::move(work)) {}

    void SAL_CALL notify(const css::uno::Any&) override
    {
        // Whatever the work throws is kept in the promise and not passed on to the office, which
        // called notify. The test's thread gets it again from the future.
        try {
            m_work();
            m_done.set_value();
        } catch (...) {
            m_done.set_exception(std::current_exception());
        }
    }

    // May be called once for each object, since a promise hands out its future a single time.
    std::future<void> Done() { return m_done.get_future(); }

private:
    std::function<void()> m_work;
    std::promise<void> m_done;
};

// What a document held when the office closed it: the text of a text
// document, the cells A1:J20 of a spreadsheet's first sheet (a text cell's
// value is a string, a number's a double).
class ClosingRecorder : public cppu::WeakImplHelper1<css::util::XCloseListener> {
public:
    void SAL_CALL queryClosing(const css::lang::EventObject& event, sal_Bool) override
    {
        // Held for the whole recording. The office's call arrives on a thread other than the
        // test's, and a reader that asks meanwhile waits until everything is recorded.
        std::lock_guard lock(mutex);
        // Read while the closing is still being asked about and the document answers calls. A text
        // document without a table or frame leaves finalInset empty.
        if (Reference<css::text::XTextDocument> text(event.Source, UNO_QUERY); text.is()) {
            finalText = text->getText()->getString();
            finalBold = BoldCharactersOf(text->getText());
            if (Reference<css::text::XText> inset = InsetOf(text); inset.is())
                finalInset = inset->getString();
        } else if (Reference<css::sheet::XSpreadsheetDocument> sheets(event.Source, UNO_QUERY); sheets.is()) {
            // A document that is neither text nor spreadsheet records no content and is only
            // marked as closed.
            Reference<css::container::XIndexAccess> all(sheets->getSheets(), UNO_QUERY_THROW);
            Reference<css::sheet::XSpreadsheet> first(all->getByIndex(0), UNO_QUERY_THROW);
            Reference<css::sheet::XCellRangeData> data(first->getCellRangeByName("A1:J20"), UNO_QUERY_THROW);
            // One call fetches the whole block of 20 rows with 10 columns, instead of 200 calls
            // for single cells.
            finalCells = data->getDataArray();
        }
        // Set last, after the content is in place: ClosedLast hands out the recorder only when
        // this is true.
        closed = true;
    }
    void SAL_CALL notifyClosing(const css::lang::EventObject&) override {}
    void SAL_CALL disposing(const css::lang::EventObject&) override {}

    std::mutex mutex;
    bool closed = false;
    rtl::OUString finalText;
    rtl::OUString finalBold;
    rtl::OUString finalInset;
    css::uno::Sequence<css::uno::Sequence<css::uno::Any>> finalCells;
};

// The value a cell ("B2") had when the spreadsheet closed.
css::uno::Any FinalCell(ClosingRecorder& recorder, const std::string& name)
{
    // Taken here, so the caller must not hold the recorder's mutex already: std::mutex cannot be
    // locked twice by the same thread.
    std::lock_guard lock(recorder.mutex);
    // The name is one capital letter and a row number. "B2" gives column 1 and row 1, "J20" gives
    // column 9 and row 19, the last cell recorded. "K1" gives column 10 and "A21" row 20, and both
    // are turned down below as not recorded.
    const int column = name.at(0) - 'A';
    const int row = std::stoi(name.substr(1)) - 1;
    // The row is checked first, because the column check already indexes the array with it.
    if (row >= recorder.finalCells.getLength() || column >= recorder.finalCells[row].getLength())
        throw std::logic_error("the cell " + name + " was not recorded");
    return recorder.finalCells[row][column];
}

// Refuses each request of the office to terminate and counts it. The count is atomic because the
// office's calls come in on another thread than the one that reads it.
class VetoingListener : public cppu::WeakImplHelper1<css::frame::XTerminateListener> {
public:
    void SAL_CALL queryTermination(const css::lang::EventObject&) override
    {
        // Counted before the throw, which is the refusal itself and leaves the method.
        ++requests;
        throw css::frame::TerminationVetoException();
    }
    void SAL_CALL notifyTermination(const css::lang::EventObject&) override {}
    void SAL_CALL disposing(const css::lang::EventObject&) override {}

    std::atomic<int> requests{0};
};

// Clears the document's modified flag whenever it is set, so that closing it
// asks nothing.
class Unmodifier : public cppu::WeakImplHelper1<css::util::XModifyListener> {
public:
    void SAL_CALL modified(const css::lang::EventObject& event) override
    {
        Reference<css::util::XModifiable> document(event.Source, UNO_QUERY);
        // Resetting the flag can itself be announced to modify listeners. The isModified check
        // ends that round, as the flag is then clear already.
        if (document.is() && document->isModified())
            document->setModified(false);
    }
    void SAL_CALL disposing(const css::lang::EventObject&) override {}
};

// Runs what with the office's exceptions turned into std::runtime_error, so
// that a failing call shows the office's message in the test's output (a UNO
// exception is no std::exception, and the test would only say it threw).
template <typename What>
decltype(auto) UnoErrorsAsRuntimeErrors(What&& what)
{
    // Only UNO exceptions are translated. A std::logic_error from Last or a std::runtime_error
    // from Select passes through unchanged.
    try {
        return what();
    } catch (const css::uno::Exception& error) {
        throw std::runtime_error("the office failed the test's call: " + ToUtf8(error.Message));
    }
}

}  // namespace

// What one TestOffice knows of its office. Its helpers let UNO exceptions through, and the public
// methods that call them translate these with UnoErrorsAsRuntimeErrors.
struct TestOffice::State {
    Reference<css::uno::XComponentContext> remote;
    Reference<css::frame::XDesktop> desktop;
    std::vector<Reference<css::frame::XModel>> documents;
    std::vector<rtl::Reference<ClosingRecorder>> recorders;
    // Whether a document is a text document, noted at opening. ClosedLast can then pick the right
    // kind without calling a document that may be closed.
    std::vector<bool> textKinds;
    rtl::Reference<VetoingListener> veto;
    rtl::Reference<Unmodifier> unmodifier;
    // Empty until BringOpenedDocumentsToTheFront sets it. While it is empty, no window is raised
    // and nothing waits for the current document.
    std::function<void(unsigned long)> bringToFront;
    bool onTheMainThread = false;

    // Runs the work on the office's main thread when asked to, else here.
    void Run(const std::function<void()>& work) const
    {
        if (!onTheMainThread) {
            work();
            return;
        }
        rtl::Reference<MainThreadWork> call = new MainThreadWork(work);
        // Taken before the callback is handed to the office, which may run it at any moment from
        // then on.
        std::future<void> done = call->Done();
        // Returns without waiting for the work, so the future is what tells when it has ended.
        css::awt::AsyncCallback::create(remote)->addCallback(call.get(), {});
        if (done.wait_for(std::chrono::seconds(120)) != std::future_status::ready)
            throw std::runtime_error("the office's main thread did not run the test's work within 120 s");
        // Throws here, on the test's thread, what the work threw on the office's call, so that
        // both ways through Run fail alike.
        done.get();
    }

    Reference<css::frame::XModel> Open(const rtl::OUString& url,
                                       const css::uno::Sequence<css::beans::PropertyValue>& arguments = {})
    {
        // "_blank" below asks for a new frame, so a document does not replace the one opened
        // before it.
        Reference<css::frame::XComponentLoader> loader(desktop, UNO_QUERY_THROW);
        Reference<css::frame::XModel> model;
        Run([&] {
            model.set(loader->loadComponentFromURL(url, "_blank", 0, arguments), UNO_QUERY_THROW);
            model->getCurrentController()->getFrame()->activate();
        });
        // Entered before the steps that follow. Should one of them throw, the destructor still
        // closes the document.
        documents.push_back(model);
        rtl::Reference<ClosingRecorder> recorder = new ClosingRecorder;
        // Attached right after loading, because the content can be recorded only by a listener
        // that is there when the office closes the document.
        Reference<css::util::XCloseBroadcaster>(model, UNO_QUERY_THROW)->addCloseListener(recorder.get());
        recorders.push_back(recorder);
        textKinds.push_back(Reference<css::text::XTextDocument>(model, UNO_QUERY).is());
        Reference<css::frame::XController> controller(model->getCurrentController(), UNO_SET_THROW);
        controller->getFrame()->activate();
        BringToTheFront(model);
        return model;
    }

    // As the user clicks into the document's window to work in it: the
    // office then calls it its current document.
    void BringToTheFront(const Reference<css::frame::XModel>& model) const
    {
        if (!bringToFront)
            return;
        // The callback gets the X window and does the raising. The wait afterwards is needed
        // because the office learns of the new focus on its own time, and a test that went on at
        // once could find another document current.
        bringToFront(XWindowOf(model));
        WaitUntilCurrent(model);
    }

    // The office follows the window focus to the document's frame; should it
    // not within seconds (a busy desktop), the frame is activated again, as
    // when it was opened, and the office gets as long again.
    void WaitUntilCurrent(const Reference<css::frame::XModel>& model) const
    {
        const Reference<css::uno::XInterface> wanted(model, UNO_QUERY);
        auto isCurrent = [&] {
            // Both sides are compared as XInterface, which is what identifies a UNO object. Two
            // references to other interfaces of the same document could differ as pointers.
            return Reference<css::uno::XInterface>(desktop->getCurrentComponent(), UNO_QUERY) == wanted;
        };
        // Two rounds of 10 s, so a desktop that never follows costs about 20 s before the
        // exception. The frame is activated after the second round too, and the check below the
        // loop gives that last activation its chance.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (std::chrono::steady_clock::now() < deadline) {
                if (isCurrent())
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            Run([&] { model->getCurrentController()->getFrame()->activate(); });
        }
        if (!isCurrent())
            throw std::runtime_error("the office did not make the opened document its current one");
    }

    // The document of that kind opened last.
    template <typename Kind>
    Reference<Kind> Last() const
    {
        // From the newest to the oldest, skipping other kinds. With a text document opened first
        // and a spreadsheet second, asking for a text document gives the first.
        for (auto document = documents.rbegin(); document != documents.rend(); ++document) {
            if (Reference<Kind> wanted(*document, UNO_QUERY); wanted.is())
                return wanted;
        }
        throw std::logic_error("no such document opened");
    }

    Reference<css::text::XText> Text() const { return Last<css::text::XTextDocument>()->getText(); }

    Reference<css::sheet::XSpreadsheet> FirstSheet() const
    {
        Reference<css::sheet::XSpreadsheetDocument> document = Last<css::sheet::XSpreadsheetDocument>();
        Reference<css::container::XIndexAccess> sheets(document->getSheets(), UNO_QUERY_THROW);
        return Reference<css::sheet::XSpreadsheet>(sheets->getByIndex(0), UNO_QUERY_THROW);
    }

    Reference<css::table::XCell> Cell(const std::string& name) const
    {
        Reference<css::table::XCellRange> range = FirstSheet()->getCellRangeByName(FromUtf8(name));
        // The position counts from the corner of the range and not of the sheet. For "B2" the
        // range is that one cell, so (0, 0) is B2.
        return range->getCellByPosition(0, 0);
    }

    // The recorder of the text document (or spreadsheet) opened last, once
    // the office closed it; null while it is open.
    ClosingRecorder* ClosedLast(bool text)
    {
        // The decrement in the condition makes the unsigned index run 2, 1, 0 for three documents
        // and lets the loop end at once for none.
        for (size_t i = documents.size(); i-- > 0;) {
            if (textKinds[i] != text)
                continue;
            // Released on return, so a caller that reads the recorded fields locks again. Only the
            // newest document of the kind counts: while it is open the result is null, even if an
            // older one has been closed.
            std::lock_guard lock(recorders[i]->mutex);
            return recorders[i]->closed ? recorders[i].get() : nullptr;
        }
        throw std::logic_error("no such document opened");
    }

    template <typename Kind>
    bool StillOpen()
    {
        const Reference<css::uno::XInterface> wanted(Last<Kind>(), UNO_QUERY);
        // Asks the office for its own list of open components, so a document that the program
        // under test or the user closed is missed there.
        Reference<css::container::XEnumeration> all = desktop->getComponents()->createEnumeration();
        while (all->hasMoreElements()) {
            if (Reference<css::uno::XInterface>(all->nextElement(), UNO_QUERY) == wanted)
                return true;
        }
        return false;
    }

    template <typename Kind>
    void Select(const css::uno::Any& what)
    {
        Reference<css::frame::XModel> document(Last<Kind>(), UNO_QUERY_THROW);
        Reference<css::view::XSelectionSupplier> view(document->getCurrentController(), UNO_QUERY_THROW);
        bool selected = false;
        // Writing the captured variable from another thread is in order here: Run returns only
        // after the work has ended, so the value is complete when it is checked.
        Run([&] { selected = view->select(what); });
        if (!selected)
            throw std::runtime_error("the office refused the selection");
        // Storing or another window may have taken the office's focus since
        // the document opened; the user selects in the window in front.
        BringToTheFront(document);
    }
};

bool TestOffice::Answers(const std::string& pipe)
{
    try {
        // Goes through the shared connection of RemoteContext, so a successful answer leaves a
        // bridge that the constructor can use for the same pipe in this process.
        return DesktopOf(RemoteContext(pipe)).is();
    } catch (const css::uno::Exception&) {
        return false;
    }
}

TestOffice::TestOffice(const std::string& pipe) : m_state(std::make_unique<State>())
{
    // A failure to connect or to get the desktop ends in one exception that names the pipe. No
    // half-made object remains, as the state belongs to a unique_ptr.
    try {
        m_state->remote = RemoteContext(pipe);
        m_state->desktop = DesktopOf(m_state->remote);
    } catch (const css::uno::Exception& error) {
        throw std::runtime_error("no office on the pipe " + pipe + ": " + ToUtf8(error.Message));
    }
}

TestOffice::~TestOffice()
{
    try {
        // The veto goes first and in a try block of its own, so that the office can terminate
        // again and a failure here does not keep the documents from being closed.
        if (m_state->veto.is())
            m_state->desktop->removeTerminateListener(m_state->veto.get());
    } catch (const css::uno::Exception&) {
        // The office may be gone already.
    }
    for (const Reference<css::frame::XModel>& document : m_state->documents) {
        // One try block for each document: a close that fails does not stop the loop, and no UNO
        // exception leaves the destructor.
        try {
            if (Reference<css::util::XCloseable> closeable(document, UNO_QUERY); closeable.is())
                closeable->close(true);
        } catch (const css::uno::Exception&) {
            // Closed already, or the office is gone.
        }
    }
}

void TestOffice::KeepLastDocumentUnmodified()
{
    return UnoErrorsAsRuntimeErrors([&] {
        // One listener serves all documents, since it takes the document from the event. A
        // document must have been opened before, as back() needs a filled vector.
        if (!m_state->unmodifier.is())
            m_state->unmodifier = new Unmodifier;
        Reference<css::util::XModifyBroadcaster>(m_state->documents.back(), UNO_QUERY_THROW)
            ->addModifyListener(m_state->unmodifier.get());
    });
}

void TestOffice::LeaveDocumentsOpen()
{
    // The destructor closes what is in this list, so emptying it leaves the windows to the office.
    // Until another document is opened, the calls that look for the last one throw
    // std::logic_error.
    m_state->documents.clear();
}

void TestOffice::NewTextDocument(const std::string& text)
{
    return UnoErrorsAsRuntimeErrors([&] {
        m_state->Open("private:factory/swriter");
        // Text() finds the document just opened, because Open has added it at the end. setString
        // replaces the whole text.
        m_state->Text()->setString(FromUtf8(text));
    });
}

void TestOffice::SelectText(int start, int length)
{
    return UnoErrorsAsRuntimeErrors([&] {
        Reference<css::text::XText> text = m_state->Text();
        Reference<css::text::XTextCursor> cursor = text->createTextCursor();
        cursor->gotoStart(false);
        // The first move only places the cursor, the second one extends the selection. In "Hello
        // world", start 6 and length 5 select "world". The numbers count characters, not UTF-8
        // bytes, and must fit the 16 bits that goRight takes.
        cursor->goRight(static_cast<sal_Int16>(start), false);
        cursor->goRight(static_cast<sal_Int16>(length), true);
        m_state->Select<css::text::XTextDocument>(
            css::uno::Any(Reference<css::text::XTextRange>(cursor, UNO_QUERY_THROW)));
    });
}

std::string TestOffice::DocumentText()
{
    return UnoErrorsAsRuntimeErrors([&] {
        // The recorder is asked first, because a document that the office has closed no longer
        // gives its text.
        if (ClosingRecorder* closed = m_state->ClosedLast(true)) {
            std::lock_guard lock(closed->mutex);
            return ToUtf8(closed->finalText);
        }
        return ToUtf8(m_state->Text()->getString());
    });
}

void TestOffice::NewTextDocumentWithInset(Inset inset, const std::string& text)
{
    return UnoErrorsAsRuntimeErrors([&] {
        Reference<css::frame::XModel> model = m_state->Open("private:factory/swriter");
        Reference<css::text::XText> body = m_state->Text();
        body->setString("Сумма:");
        Reference<css::lang::XMultiServiceFactory> factory(model, UNO_QUERY_THROW);
        Reference<css::text::XTextContent> content;
        if (inset == Inset::TableCell) {
            Reference<css::text::XTextTable> table(factory->createInstance("com.sun.star.text.TextTable"),
                                                   UNO_QUERY_THROW);
            // A new table gets its size before it is inserted into the text, here two rows and two
            // columns.
            table->initialize(2, 2);
            content.set(table, UNO_QUERY_THROW);
        } else {
            content.set(factory->createInstance("com.sun.star.text.TextFrame"), UNO_QUERY_THROW);
        }
        Reference<css::text::XTextCursor> cursor = body->createTextCursor();
        cursor->gotoEnd(false);
        // The same cursor object seen as a range, not a copy of its position: each gotoEnd below
        // moves this range as well.
        const Reference<css::text::XTextRange> end(cursor, UNO_QUERY_THROW);
        body->insertControlCharacter(end, css::text::ControlCharacter::PARAGRAPH_BREAK, false);
        body->insertTextContent(end, content, false);
        // The inset has been added meanwhile, so the cursor must go to the new end for the closing
        // line to stand behind it. The body is then "Сумма:", the inset and "Подпись", with text
        // on both sides.
        cursor->gotoEnd(false);
        body->insertString(end, "Подпись", false);
        // Filled last, since InsetOf finds the cell or the frame through the document and so only
        // once it has been inserted.
        InsetOf(Reference<css::text::XTextDocument>(model, UNO_QUERY_THROW))->setString(FromUtf8(text));
    });
}

void TestOffice::SelectInInset(int start, int length)
{
    return UnoErrorsAsRuntimeErrors([&] {
        // The text document opened last must have a table or a frame, since InsetOf gives null
        // without one. Start and length count from the beginning of the inset's text, not of the
        // body.
        Reference<css::text::XText> inset = InsetOf(m_state->Last<css::text::XTextDocument>());
        Reference<css::text::XTextCursor> cursor = inset->createTextCursor();
        cursor->gotoStart(false);
        cursor->goRight(static_cast<sal_Int16>(start), false);
        cursor->goRight(static_cast<sal_Int16>(length), true);
        m_state->Select<css::text::XTextDocument>(
            css::uno::Any(Reference<css::text::XTextRange>(cursor, UNO_QUERY_THROW)));
    });
}

std::string TestOffice::InsetText()
{
    return UnoErrorsAsRuntimeErrors([&] {
        if (ClosingRecorder* closed = m_state->ClosedLast(true)) {
            std::lock_guard lock(closed->mutex);
            return ToUtf8(closed->finalInset);
        }
        return ToUtf8(InsetOf(m_state->Last<css::text::XTextDocument>())->getString());
    });
}

void TestOffice::MakeBold(int start, int length)
{
    return UnoErrorsAsRuntimeErrors([&] {
        Reference<css::text::XTextCursor> cursor = m_state->Text()->createTextCursor();
        cursor->gotoStart(false);
        cursor->goRight(static_cast<sal_Int16>(start), false);
        cursor->goRight(static_cast<sal_Int16>(length), true);
        // Sets the weight through a cursor of its own, so the selection in the document's window
        // stays as it was.
        Reference<css::beans::XPropertySet>(cursor, UNO_QUERY_THROW)
            ->setPropertyValue("CharWeight", css::uno::Any(css::awt::FontWeight::BOLD));
    });
}

std::string TestOffice::BoldCharacters()
{
    return UnoErrorsAsRuntimeErrors([&] {
        if (ClosingRecorder* closed = m_state->ClosedLast(true)) {
            std::lock_guard lock(closed->mutex);
            return ToUtf8(closed->finalBold);
        }
        return ToUtf8(BoldCharactersOf(m_state->Text()));
    });
}

void TestOffice::NewSpreadsheet()
{
    return UnoErrorsAsRuntimeErrors([&] { m_state->Open("private:factory/scalc"); });
}

void TestOffice::SelectCells(const std::string& range)
{
    return UnoErrorsAsRuntimeErrors([&] {
        // Takes a single cell such as "B2" or a range such as "A1:B3", on the first sheet of the
        // spreadsheet opened last.
        m_state->Select<css::sheet::XSpreadsheetDocument>(
            css::uno::Any(m_state->FirstSheet()->getCellRangeByName(FromUtf8(range))));
    });
}

std::string TestOffice::CellText(const std::string& cell)
{
    return UnoErrorsAsRuntimeErrors([&] {
        if (ClosingRecorder* closed = m_state->ClosedLast(false)) {
            // Called without locking the recorder, as FinalCell does that itself.
            const css::uno::Any value = FinalCell(*closed, cell);
            rtl::OUString text;
            double number = 0;
            if (value >>= text)
                return ToUtf8(text);
            // A recorded number has lost its cell format: 12.5 becomes "12.500000", while the open
            // document gives the text as the cell shows it. A value that is neither string nor
            // number gives an empty string.
            return (value >>= number) ? std::to_string(number) : std::string();
        }
        return ToUtf8(Reference<css::text::XTextRange>(m_state->Cell(cell), UNO_QUERY_THROW)->getString());
    });
}

bool TestOffice::CellHoldsText(const std::string& cell)
{
    return UnoErrorsAsRuntimeErrors([&] {
        if (ClosingRecorder* closed = m_state->ClosedLast(false)) {
            rtl::OUString text;
            // A recorded number fails the extraction to a string, and an empty string does not
            // count as text either.
            return (FinalCell(*closed, cell) >>= text) && !text.isEmpty();
        }
        return m_state->Cell(cell)->getType() == css::table::CellContentType_TEXT;
    });
}

void TestOffice::ProtectFirstSheet()
{
    return UnoErrorsAsRuntimeErrors(
        [&] { Reference<css::util::XProtectable>(m_state->FirstSheet(), UNO_QUERY_THROW)->protect(""); });
}

void TestOffice::OpenReadOnly(const std::string& url)
{
    return UnoErrorsAsRuntimeErrors([&] {
        css::beans::PropertyValue readOnly;
        readOnly.Name = "ReadOnly";
        readOnly.Value <<= true;
        // Opened like the other documents, so it is recorded, closed at the end and found by the
        // calls that take the last document of its kind.
        m_state->Open(FromUtf8(url), css::uno::Sequence<css::beans::PropertyValue>(&readOnly, 1));
    });
}

unsigned long TestOffice::SpreadsheetWindow()
{
    return UnoErrorsAsRuntimeErrors([&] {
        // The same handle that the callback of BringOpenedDocumentsToTheFront gets for this
        // document.
        return XWindowOf(
            Reference<css::frame::XModel>(m_state->Last<css::sheet::XSpreadsheetDocument>(), UNO_QUERY_THROW));
    });
}

void TestOffice::OpenAndSelectOnTheMainThread()
{
    // Holds for all later loads, activations and selections, as nothing sets it back. Changes to
    // text and cells do not go through Run and are made directly.
    m_state->onTheMainThread = true;
}

void TestOffice::BringOpenedDocumentsToTheFront(std::function<void(unsigned long window)> bring)
{
    // Set this before opening documents: Open and Select look at it when they run, and documents
    // opened earlier are not raised now.
    m_state->bringToFront = std::move(bring);
}

bool TestOffice::CellEditorShown()
{
    return UnoErrorsAsRuntimeErrors([&] {
        Reference<css::frame::XModel> model(m_state->Last<css::sheet::XSpreadsheetDocument>(), UNO_QUERY_THROW);
        // The search starts at the frame's container window, so it covers the sheet view and
        // whatever else the window holds around it.
        Reference<css::accessibility::XAccessible> window(
            model->getCurrentController()->getFrame()->getContainerWindow(), UNO_QUERY_THROW);
        return HasCellEditor(window->getAccessibleContext(), 0);
    });
}

void TestOffice::StoreLastDocument(const std::string& url)
{
    return UnoErrorsAsRuntimeErrors([&] {
        Reference<css::frame::XStorable> storable(m_state->documents.back(), UNO_QUERY_THROW);
        // storeAsURL makes the address the document's own location, unlike storeToURL, which only
        // writes a copy.
        storable->storeAsURL(FromUtf8(url), {});
    });
}

bool TestOffice::TextDocumentOpen()
{
    return UnoErrorsAsRuntimeErrors([&] { return m_state->StillOpen<css::text::XTextDocument>(); });
}

bool TestOffice::SpreadsheetOpen()
{
    return UnoErrorsAsRuntimeErrors([&] { return m_state->StillOpen<css::sheet::XSpreadsheetDocument>(); });
}

int TestOffice::OpenDocuments()
{
    return UnoErrorsAsRuntimeErrors([&] {
        int count = 0;
        Reference<css::container::XEnumeration> all = m_state->desktop->getComponents()->createEnumeration();
        while (all->hasMoreElements()) {
            // Components without a model are not counted. Documents that others opened in the same
            // office are, since the list is the office's and not this object's.
            if (Reference<css::frame::XModel>(all->nextElement(), UNO_QUERY).is())
                ++count;
        }
        return count;
    });
}

std::string TestOffice::StoredText(const std::string& url)
{
    return UnoErrorsAsRuntimeErrors([&] {
        css::beans::PropertyValue hidden;
        // Loaded without a window, so that looking into the file does not take the focus from the
        // document under test.
        hidden.Name = "Hidden";
        hidden.Value <<= true;
        Reference<css::frame::XComponentLoader> loader(m_state->desktop, UNO_QUERY_THROW);
        Reference<css::text::XTextDocument> document(
            loader->loadComponentFromURL(FromUtf8(url), "_blank", 0,
                                         css::uno::Sequence<css::beans::PropertyValue>(&hidden, 1)),
            UNO_QUERY_THROW);
        // The text comes from the stored file, so changes not yet saved do not show. This document
        // is not entered in the state and has to be closed here.
        const std::string text = ToUtf8(document->getText()->getString());
        Reference<css::util::XCloseable>(document, UNO_QUERY_THROW)->close(true);
        return text;
    });
}

bool TestOffice::AnswerSaveQuestion(const std::string& button, int seconds)
{
    return UnoErrorsAsRuntimeErrors([&] {
        Reference<css::awt::XExtendedToolkit> toolkit(m_state->remote->getServiceManager()->createInstanceWithContext(
                                                          "com.sun.star.awt.Toolkit", m_state->remote),
                                                      UNO_QUERY_THROW);
        // The deadline is checked before each look: with 0 seconds the method returns false
        // without having looked once.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            // Inside the loop, so a window that goes away costs one look and not the whole wait.
            try {
                // The toolkit's list of top windows is marked deprecated, but it is the one
                // way to reach a dialog that has no frame.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
                for (sal_Int32 i = 0; i < toolkit->getTopWindowCount(); ++i) {
                    Reference<css::awt::XTopWindow> window = toolkit->getTopWindow(i);
#pragma GCC diagnostic pop
                    Reference<css::awt::XDialog> dialog(window, UNO_QUERY);
                    Reference<css::accessibility::XAccessible> accessible(window, UNO_QUERY);
                    // The order matters: the title is asked for only when the window is a dialog.
                    // The comparison is exact, so the office must run with its English interface.
                    if (!dialog.is() || !accessible.is() || dialog->getTitle() != "Save Document?")
                        continue;
                    // The button's name must match in full as well. If it is not there yet, the
                    // other windows are tried and then the next round.
                    if (auto action = FindButton(accessible->getAccessibleContext(), FromUtf8(button)); action.is()) {
                        // Action 0 is the press. The method returns right after it and does not
                        // wait for the dialog or the document to close.
                        action->doAccessibleAction(0);
                        return true;
                    }
                }
            } catch (const css::uno::Exception&) {
                // A window went away while we looked; look again.
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    });
}

void TestOffice::VetoTermination()
{
    return UnoErrorsAsRuntimeErrors([&] {
        // A second call adds nothing. The listener would otherwise be registered twice, and one
        // request to terminate could be counted twice.
        if (!m_state->veto.is()) {
            m_state->veto = new VetoingListener;
            m_state->desktop->addTerminateListener(m_state->veto.get());
        }
    });
}

int TestOffice::TerminationRequests() const
{
    // Before VetoTermination there is no listener, and the answer is 0 whatever the office was
    // asked.
    return m_state->veto.is() ? m_state->veto->requests.load() : 0;
}

}  // namespace velmora::testing
