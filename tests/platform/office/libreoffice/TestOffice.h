#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velmora::testing {

// A setting the office fixture gives the test binary in its environment (the
// pipe, the profile); throws std::runtime_error when it is missing.
std::string FromEnvironment(const char* name);

// The test's own hands on the office the fixture started: it opens documents,
// selects as a user would and reads the result back, over its own UNO
// connection. Texts are UTF-8.
class TestOffice {
public:
    // Whether an office's desktop answers on the pipe now.
    static bool Answers(const std::string& pipe);

    // Connects; throws std::runtime_error when the office does not answer.
    explicit TestOffice(const std::string& pipe);
    // Closes every document opened here and removes the termination veto.
    ~TestOffice();

    // A new text document holding the text; it becomes the current document.
    void NewTextDocument(const std::string& text);
    // Selects length characters from start (UTF-16 code units) of the text
    // document opened last; length 0 puts the caret there.
    void SelectText(int start, int length);
    // Once the office closed the document: its text then.
    std::string DocumentText();
    // A new text document whose text holds an inset, a table (the text
    // goes into its first cell) or a text frame (into the frame), between two
    // paragraphs of running text; it becomes the current document.
    enum class Inset { TableCell, Frame };
    void NewTextDocumentWithInset(Inset inset, const std::string& text);
    // Selects length characters from start in the inset of the text document
    // opened last.
    void SelectInInset(int start, int length);
    // The inset's text; once the office closed the document, its text then.
    std::string InsetText();
    // Makes length characters from start bold.
    void MakeBold(int start, int length);
    // The characters of the text document that are bold, in order; once the
    // office closed the document, those it had then.
    std::string BoldCharacters();

    // A new spreadsheet; it becomes the current document.
    void NewSpreadsheet();
    // Selects a cell or a range of the first sheet of the spreadsheet opened
    // last, by name ("B2", "B2:C3").
    void SelectCells(const std::string& range);
    // Once the office closed the spreadsheet: the cell then (A1:J20 only).
    std::string CellText(const std::string& cell);
    bool CellHoldsText(const std::string& cell);

    // Protects the first sheet of the spreadsheet opened last, without a
    // password; its cells are locked, as new cells are.
    void ProtectFirstSheet();
    // Opens the document stored at the file URL read-only, as the office's
    // "Open read-only" does; it becomes the current document.
    void OpenReadOnly(const std::string& url);
    // The X window of the frame of the spreadsheet opened last.
    unsigned long SpreadsheetWindow();
    // Whether the spreadsheet opened last shows a cell's editor (the user
    // edits a cell), as its window's accessibility tells.
    bool CellEditorShown();

    // Stores the document opened last (of either kind) at the file URL; it
    // stays open, unmodified.
    void StoreLastDocument(const std::string& url);
    // Whether the text document or the spreadsheet opened last is still open.
    bool TextDocumentOpen();
    bool SpreadsheetOpen();
    // How many documents of any kind the office holds.
    int OpenDocuments();
    // The text of the text document stored at the file URL, read without a
    // window.
    std::string StoredText(const std::string& url);

    // Presses the button (by its name, "Save", "Don’t Save", "Cancel") of the
    // office's save question once it shows, through the dialog's
    // accessibility; false when no such question came within the seconds.
    // It sees only a question that is a window of the office's own toolkit
    // (the gen face): the GTK face shows a native one. On a desktop with a
    // window manager, DesktopOffice::AnswerSaveQuestion answers in any face.
    bool AnswerSaveQuestion(const std::string& button, int seconds);

    // From now on the document opened last never stays modified: whatever
    // changes it, closing it brings no save question.
    void KeepLastDocumentUnmodified();

    // From now on documents are opened and selected in on the office's main
    // thread, as the office does when the user opens and selects. Called from
    // another thread (as every call over UNO is) the GTK face asks the
    // clipboard what it holds in a main loop of its own on that thread, which
    // now and then never sees the answer: the office then hangs for good.
    void OpenAndSelectOnTheMainThread();

    // From now on every document opened here is brought to the front with
    // bring(X window of its frame), as a user clicks into the window to work
    // in it, and opening waits (up to 10 s, then activates its frame again)
    // until the office calls it the current document. Without it a document is only activated inside the
    // office, and on a desktop the window manager may still give the focus,
    // and with it the office's current document, to a window opened before.
    void BringOpenedDocumentsToTheFront(std::function<void(unsigned long window)> bring);

    // The documents opened here stay open when this ends.
    void LeaveDocumentsOpen();

    // From now on the office refuses to end; every request is counted.
    void VetoTermination();
    int TerminationRequests() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace velmora::testing
