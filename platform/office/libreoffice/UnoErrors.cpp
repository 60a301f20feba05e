/*
 * Rethrows the exception being handled and lets the first matching handler choose its result code.
 */
#include "UnoErrors.h"

#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/uno/Exception.hpp>

#include <exception>

namespace velmora::libreoffice {

using namespace automation;

HResult ResultOfCurrentException()
{
    // DisposedException is itself a css::uno::Exception, so its handler has to come first.
    try {
        throw;
    } catch (const css::lang::DisposedException&) {
        return kDisconnected;
    } catch (const css::uno::Exception&) {
        return kDispException;
    } catch (const std::exception&) {
        return kFail;
    }
}

}  // namespace velmora::libreoffice
