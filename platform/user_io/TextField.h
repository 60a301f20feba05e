#pragma once

#include <string>

namespace velmora {

// A one-line text field of a window (the amount field Edit1).
class TextField {
public:
    virtual ~TextField() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace velmora
