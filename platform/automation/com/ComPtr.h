#pragma once

#include <unknwn.h>

#include <utility>

namespace velmora::automation {

// Owns one reference to a COM interface and releases it when it goes.
template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    // Takes over a reference the caller already holds.
    explicit ComPtr(Interface* adopted) : m_pointer(adopted) {}
    ComPtr(const ComPtr& other) : m_pointer(other.m_pointer)
    {
        if (m_pointer)
            m_pointer->AddRef();
    }
    ComPtr(ComPtr&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        return *this;
    }
    ~ComPtr()
    {
        if (m_pointer)
            m_pointer->Release();
    }

    Interface* Get() const { return m_pointer; }
    Interface* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

    // For out parameters: drops what is held and gives the slot to fill.
    Interface** Receive()
    {
        *this = ComPtr();
        return &m_pointer;
    }

private:
    Interface* m_pointer = nullptr;
};

}  // namespace velmora::automation
