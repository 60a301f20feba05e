/*
 * Hands work to the office as a UNO callback and waits for the result through a promise and its
 * future. The reference-counted callback owns both the work and the promise, so a call that
 * arrives after the waiter has given up still finds them alive.
 */
#include "OfficeMainThread.h"

#include <com/sun/star/awt/AsyncCallback.hpp>
#include <com/sun/star/awt/XCallback.hpp>
#include <cppuhelper/implbase1.hxx>
#include <rtl/ref.hxx>

#include <chrono>
#include <future>
#include <utility>

namespace velmora::libreoffice {

namespace {

class MainThreadWork : public cppu::WeakImplHelper1<css::awt::XCallback> {
public:
    explicit MainThreadWork(std::function<bool()> work) : m_work(std::move(work)) {}

    void SAL_CALL notify(const css::uno::Any&) override
    {
        bool done = false;
        try {
            done = m_work();
        } catch (const css::uno::Exception&) {
            // The office refused, or went away.
        }
        // Set after a UNO exception too: with the promise left unset, the waiter would go on
        // polling until the link breaks.
        m_done.set_value(done);
    }

    std::future<bool> Done() { return m_done.get_future(); }

private:
    std::function<bool()> m_work;
    std::promise<bool> m_done;
};

}  // namespace

bool RunOnTheOfficeMainThread(UnoBridge& link, std::function<bool()> work)
{
    const rtl::Reference<MainThreadWork> call = new MainThreadWork(std::move(work));
    std::future<bool> done = call->Done();
    try {
        css::awt::AsyncCallback::create(link.Context())->addCallback(call.get(), {});
    } catch (const css::uno::Exception&) {
        return false;
    }
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        if (link.Broken())
            return false;
    }
    return done.get();
}

}  // namespace velmora::libreoffice
