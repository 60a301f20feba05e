// The word processor's command on a selection that is no amount, in an office
// with windows under the test's own X server: the office's warning box shows
// the window's warning, and once it is answered the text is as it was and
// the document open.
#include "ExtensionOffice.h"
#include "texts/ConversionTexts.h"

#include <com/sun/star/accessibility/AccessibleRole.hpp>
#include <com/sun/star/accessibility/XAccessible.hpp>
#include <com/sun/star/accessibility/XAccessibleAction.hpp>
#include <com/sun/star/accessibility/XAccessibleContext.hpp>
#include <com/sun/star/awt/XExtendedToolkit.hpp>
#include <com/sun/star/awt/XMessageBox.hpp>
#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDispatchHelper.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace velmora::testing {
namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

// The names of the context and of everything below it, joined by new lines.
std::string AccessibleNames(const Reference<css::accessibility::XAccessibleContext>& context)
{
    if (!context.is())
        return {};
    std::string names = ToUtf8(context->getAccessibleName()) + "\n";
    for (sal_Int64 i = 0; i < context->getAccessibleChildCount(); ++i) {
        const Reference<css::accessibility::XAccessible> child = context->getAccessibleChild(i);
        if (child.is())
            names += AccessibleNames(child->getAccessibleContext());
    }
    return names;
}

Reference<css::accessibility::XAccessibleAction> FindButton(
    const Reference<css::accessibility::XAccessibleContext>& context, const char* name)
{
    if (!context.is())
        return {};
    if (context->getAccessibleRole() == css::accessibility::AccessibleRole::PUSH_BUTTON &&
        ToUtf8(context->getAccessibleName()) == name)
        return Reference<css::accessibility::XAccessibleAction>(context, UNO_QUERY);
    for (sal_Int64 i = 0; i < context->getAccessibleChildCount(); ++i) {
        const Reference<css::accessibility::XAccessible> child = context->getAccessibleChild(i);
        if (!child.is())
            continue;
        if (auto button = FindButton(child->getAccessibleContext(), name); button.is())
            return button;
    }
    return {};
}

struct ShownBox {
    bool found = false;
    std::string texts;  // the box's, or else the top windows' names seen last
};

// Waits up to the seconds for a message box captioned caption; reads its
// message and the names of its parts, and presses its OK button.
ShownBox AnswerBox(const Reference<css::uno::XComponentContext>& office, const char* caption, int seconds)
{
    Reference<css::awt::XExtendedToolkit> toolkit(
        office->getServiceManager()->createInstanceWithContext("com.sun.star.awt.Toolkit", office), UNO_QUERY_THROW);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::string seen;
    while (std::chrono::steady_clock::now() < deadline) {
        seen.clear();
        try {
            // The toolkit's list of top windows is marked deprecated, but it is the one way to
            // reach a dialog that has no frame.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
            for (sal_Int32 i = 0; i < toolkit->getTopWindowCount(); ++i) {
                const Reference<css::awt::XTopWindow> window = toolkit->getTopWindow(i);
#pragma GCC diagnostic pop
                const Reference<css::awt::XMessageBox> messageBox(window, UNO_QUERY);
                const Reference<css::accessibility::XAccessible> accessible(window, UNO_QUERY);
                if (accessible.is())
                    seen += "[" + ToUtf8(accessible->getAccessibleContext()->getAccessibleName()) + "] ";
                if (!messageBox.is() || !accessible.is() || ToUtf8(messageBox->getCaptionText()) != caption)
                    continue;
                const auto context = accessible->getAccessibleContext();
                ShownBox box{true, ToUtf8(messageBox->getMessageText()) + "\n" + AccessibleNames(context)};
                if (const auto ok = FindButton(context, "OK"); ok.is())
                    ok->doAccessibleAction(0);
                return box;
            }
        } catch (const css::uno::Exception&) {
            // A window went away while we looked; look again.
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {false, seen};
}

void ExpectTheWarningAndTheTextLeft(const Reference<css::uno::XComponentContext>& office)
{
    OfficeDocument document(office, "private:factory/swriter", true);
    const Reference<css::text::XText> text = document.Text()->getText();
    text->setString(FromUtf8("Сумма: 12a руб."));
    const Reference<css::text::XTextCursor> cursor = text->createTextCursor();
    cursor->gotoStart(false);
    cursor->goRight(7, false);
    cursor->goRight(3, true);
    const auto frame = document.Frame();
    Reference<css::view::XSelectionSupplier>(frame->getController(), UNO_QUERY_THROW)->select(css::uno::Any(cursor));

    // The command waits in its modal box until it is answered.
    std::atomic<bool> returned = false;
    std::thread command([&] {
        try {
            Reference<css::frame::XDispatchHelper> dispatcher(
                office->getServiceManager()->createInstanceWithContext("com.sun.star.frame.DispatchHelper", office),
                UNO_QUERY_THROW);
            dispatcher->executeDispatch(Reference<css::frame::XDispatchProvider>(frame, UNO_QUERY_THROW),
                                        "example.orlinex.velmora:AmountInWords", "", 0, {});
        } catch (const css::uno::Exception&) {
        }
        returned = true;
    });
    const ShownBox box = AnswerBox(office, kWarningCaption, 30);
    for (int i = 0; i < 100 && !returned; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!returned) {
        ADD_FAILURE() << "the command did not return once its box was answered; top windows: " << box.texts;
        command.detach();
        std::_Exit(1);  // the blocked call cannot be taken back
    }
    command.join();

    ASSERT_TRUE(box.found) << "no box captioned " << kWarningCaption;
    EXPECT_NE(box.texts.find(kInvalidInputMessage), std::string::npos) << box.texts;
    EXPECT_EQ(ToUtf8(text->getString()), "Сумма: 12a руб.");
    EXPECT_TRUE(Reference<css::frame::XModel>(document.Component(), UNO_QUERY_THROW)->getCurrentController().is());
}

TEST(AmountCommandWarning, ShowsTheWindowsWarningAndLeavesTheText)
{
    const char* pipe = std::getenv("VELMORA_TEST_OFFICE_PIPE");
    ASSERT_NE(pipe, nullptr) << "run the test through CTest";
    // The office's errors are UNO exceptions, which say nothing as unknown ones.
    try {
        ExpectTheWarningAndTheTextLeft(ConnectToOffice(pipe));
    } catch (const css::uno::Exception& error) {
        FAIL() << "the office failed a call: " << ToUtf8(error.Message);
    }
}

}  // namespace
}  // namespace velmora::testing
