// The entry point the office's service manager calls to create the
// extension's two services.
#include "AmountCommand.h"
#include "AmountInWordsAddIn.h"

#include <cppuhelper/factory.hxx>
#include <cppuhelper/implementationentry.hxx>

namespace {

// The object inherits XInterface along several paths, so the cast to OWeakObject picks one of
// them. The returned reference keeps the new object alive.
css::uno::Reference<css::uno::XInterface> SAL_CALL
CreateAddIn(const css::uno::Reference<css::uno::XComponentContext>&)
{
    return static_cast<cppu::OWeakObject*>(new velmora::office::AmountInWordsAddIn);
}

// Unlike the add-in, the command is given the component context.
css::uno::Reference<css::uno::XInterface> SAL_CALL
CreateCommand(const css::uno::Reference<css::uno::XComponentContext>& context)
{
    return static_cast<cppu::OWeakObject*>(new velmora::office::AmountCommand(context));
}

// Each row ties a creating function to its implementation name and services. The row of nulls ends
// the table, since the helper is passed no count.
const cppu::ImplementationEntry kEntries[] = {
    {CreateAddIn, velmora::office::AmountInWordsAddIn::ImplementationName,
     velmora::office::AmountInWordsAddIn::ServiceNames, cppu::createSingleComponentFactory, nullptr, 0},
    {CreateCommand, velmora::office::AmountCommand::ImplementationName, velmora::office::AmountCommand::ServiceNames,
     cppu::createSingleComponentFactory, nullptr, 0},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

}  // namespace

// The loader finds this function by its unmangled name. The helper returns a factory for the row
// with the requested implementation name, or null if none has it.
extern "C" SAL_DLLPUBLIC_EXPORT void* SAL_CALL component_getFactory(const char* implementationName,
                                                                    void* serviceManager, void* registryKey)
{
    return cppu::component_getFactoryHelper(implementationName, serviceManager, registryKey, kEntries);
}
