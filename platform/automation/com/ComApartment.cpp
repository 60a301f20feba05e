/*
 * Ties COM initialisation to an object's lifetime; S_FALSE (already initialised) also needs its
 * CoUninitialize.
 */
#include "ComApartment.h"

#include <objbase.h>

namespace velmora::automation {

ComApartment::ComApartment() : m_status(CoInitialize(nullptr)) {}

ComApartment::~ComApartment()
{
    if (Succeeded(m_status))
        CoUninitialize();
}

}  // namespace velmora::automation
