/*
 * Lays a dialog out again from its own template resource, with a scale that can be larger than the
 * one the dialog manager used. LayOutFromTemplate first reads the whole template into a
 * DialogTemplate, then works out the scale, moves the controls and at last sizes the window around
 * the client area. TemplateReader walks the resource strictly in order, so every field has to be
 * read or skipped in its place. DialogUnitsToPixels uses the same scale for a single rectangle,
 * which keeps its results in line with the placed controls.
 */
#include "DesignLayout.h"

#include <cstring>
#include <vector>

namespace velmora::win32 {
namespace {

constexpr int kDesignBaseUnitX = 6;
constexpr int kDesignBaseUnitY = 13;

// Pixels of one axis: MulDiv(dialog units, numerator, denominator).
struct AxisScale {
    int numerator;
    int denominator;
    // MulDiv rounds to the nearest pixel and keeps a 64-bit product in between, so the fraction is
    // applied in one step.
    int Pixels(int dialogUnits) const { return MulDiv(dialogUnits, numerator, denominator); }
};

// The larger of the font's base unit and the design's at the DPI; a dialog
// unit is a quarter of the x unit and an eighth of the y unit.
AxisScale Axis(int fontUnit, int designUnit, int dpi, int unitsPerBase)
{
    // Both sides are multiplied by 96 to compare without a rounded division. With a font unit of
    // 12, a design unit of 13 and 96 DPI, 1152 is less than 1248, so the design's fraction
    // 1248/768 is taken and 8 dialog units become 13 pixels instead of 12.
    if (fontUnit * 96 >= designUnit * dpi)
        return {fontUnit, unitsPerBase};
    return {designUnit * dpi, unitsPerBase * 96};
}

struct Scale {
    AxisScale x;
    AxisScale y;
};

Scale LayoutScale(HWND dialog)
{
    // Four units across and eight down are exactly one base unit each way, so the mapped right and
    // bottom edges are the font's base units.
    RECT fontUnits{0, 0, 4, 8};
    MapDialogRect(dialog, &fontUnits);
    const UINT windowDpi = GetDpiForWindow(dialog);
    const int dpi = windowDpi ? static_cast<int>(windowDpi) : 96;
    return {Axis(fontUnits.right, kDesignBaseUnitX, dpi, 4), Axis(fontUnits.bottom, kDesignBaseUnitY, dpi, 8)};
}

RECT ToPixels(const Scale& scale, RECT units)
{
    // Edges are scaled, not widths and heights: two controls that share an edge in dialog units
    // share it in pixels too, with no gap from rounding.
    return {scale.x.Pixels(units.left), scale.y.Pixels(units.top), scale.x.Pixels(units.right),
            scale.y.Pixels(units.bottom)};
}

// A reader over a DIALOGEX resource: little-endian words, strings or
// ordinals, items aligned on double words from the template's start.
class TemplateReader {
public:
    TemplateReader(const BYTE* data, size_t size) : m_data(data), m_size(size) {}

    bool Ok() const { return m_ok; }

    template <typename T>
    T Read()
    {
        // A read past the end yields zero, leaves the position alone and clears m_ok, which
        // nothing sets again. Callers can therefore read several fields and test Ok() once.
        T value{};
        if (m_at + sizeof(T) > m_size) {
            m_ok = false;
            return value;
        }
        // Copied bytewise because a field need not lie at an address aligned for its type.
        std::memcpy(&value, m_data + m_at, sizeof(T));
        m_at += sizeof(T);
        return value;
    }

    void Skip(size_t bytes)
    {
        m_at += bytes;
        m_ok = m_ok && m_at <= m_size;
    }

    void SkipString()
    {
        // A failed read returns 0 as well, so the loop ends even when the terminator is missing.
        while (m_ok && Read<WORD>() != 0) {}
    }

    // A string, an ordinal (0xFFFF and a word) or nothing (0).
    void SkipStringOrOrdinal()
    {
        const WORD first = Read<WORD>();
        if (first == 0xFFFF)
            Skip(sizeof(WORD));
        else if (first != 0)
            SkipString();
    }

    // At offset 30 this skips 2 bytes; at 32 the outer remainder turns 4 into 0.
    void AlignToDoubleWord() { Skip((4 - m_at % 4) % 4); }

private:
    const BYTE* m_data;
    size_t m_size;
    size_t m_at = 0;
    bool m_ok = true;
};

struct TemplateItem {
    int id;
    RECT units;
};

struct DialogTemplate {
    DWORD style = 0;
    SIZE clientUnits{};
    std::vector<TemplateItem> items;
};

RECT ReadUnitsRect(TemplateReader& reader)
{
    const short x = reader.Read<short>();
    const short y = reader.Read<short>();
    const short cx = reader.Read<short>();
    const short cy = reader.Read<short>();
    // The template stores a size after the position; the rectangle holds right and bottom edges
    // instead.
    return {x, y, x + cx, y + cy};
}

bool ReadTemplate(int templateId, DialogTemplate& dialog)
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(templateId), RT_DIALOG);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (!data)
        return false;
    TemplateReader reader(data, SizeofResource(module, found));
    const WORD version = reader.Read<WORD>();
    const WORD signature = reader.Read<WORD>();
    // These two values mark the extended template format; a plain DIALOG resource has its fields
    // in another order and is turned down.
    if (version != 1 || signature != 0xFFFF)
        return false;
    reader.Skip(2 * sizeof(DWORD));  // help id, extended style
    dialog.style = reader.Read<DWORD>();
    const WORD count = reader.Read<WORD>();
    const RECT frame = ReadUnitsRect(reader);
    dialog.clientUnits = {frame.right - frame.left, frame.bottom - frame.top};
    reader.SkipStringOrOrdinal();  // menu
    reader.SkipStringOrOrdinal();  // class
    reader.SkipString();           // caption
    if (dialog.style & DS_SETFONT) {
        reader.Skip(2 * sizeof(WORD) + 2);  // points, weight, italic, character set
        reader.SkipString();
    }
    // A broken template stops the loop early; the items gathered so far are of no use then, as the
    // result is false.
    for (WORD i = 0; i < count && reader.Ok(); ++i) {
        reader.AlignToDoubleWord();
        reader.Skip(3 * sizeof(DWORD));  // help id, extended style, style
        const RECT units = ReadUnitsRect(reader);
        const auto id = static_cast<int>(reader.Read<DWORD>());
        reader.SkipStringOrOrdinal();  // class
        reader.SkipStringOrOrdinal();  // text
        // The word read here is the byte length of the item's creation data, which follows it.
        reader.Skip(reader.Read<WORD>());
        dialog.items.push_back({id, units});
    }
    return reader.Ok();
}

void SizeClientArea(HWND dialog, const DialogTemplate& form, const Scale& scale)
{
    RECT frame = ToPixels(scale, {0, 0, form.clientUnits.cx, form.clientUnits.cy});
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE));
    const auto extendedStyle = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE));
    const UINT dpi = GetDpiForWindow(dialog);
    // Grows the client rectangle by the frame and caption of the window's present styles; FALSE
    // means no room for a menu bar.
    AdjustWindowRectExForDpi(&frame, style, FALSE, extendedStyle, dpi ? dpi : 96);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT before{};
    GetWindowRect(dialog, &before);
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (!(form.style & DS_CENTER))
        flags |= SWP_NOMOVE;
    // The position keeps the centre: a window from 100 to 500 that becomes 300 wide starts at 150,
    // and its middle stays at 300. Without DS_CENTER the flag SWP_NOMOVE makes the position count
    // for nothing.
    SetWindowPos(dialog, nullptr, (before.left + before.right - width) / 2, (before.top + before.bottom - height) / 2,
                 width, height, flags);
}

}  // namespace

RECT DialogUnitsToPixels(HWND dialog, RECT dialogUnits)
{
    return ToPixels(LayoutScale(dialog), dialogUnits);
}

bool LayOutFromTemplate(HWND dialog, int templateId)
{
    DialogTemplate form;
    // Read completely before anything is moved, so a failure leaves the dialog as it was.
    if (!ReadTemplate(templateId, form))
        return false;
    const Scale scale = LayoutScale(dialog);
    for (const TemplateItem& item : form.items) {
        HWND control = GetDlgItem(dialog, item.id);
        if (!control)
            continue;
        const RECT place = ToPixels(scale, item.units);
        SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SizeClientArea(dialog, form, scale);
    return true;
}

}  // namespace velmora::win32
