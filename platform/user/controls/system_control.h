#pragma once

#include <optional>

#include "platform/gdi/drawing.h"
#include "platform/user/windows.h"

/// What the procedures of the system's controls share: a font, painting, and the ways of talking to the parent.
/// The object outlives a message during which its window is destroyed.
class SystemControl : public WindowProcedure {
public:
    LRESULT HandleMessage(const MSG& msg) override;

protected:
    /// An override passes on what it does not handle.
    virtual LRESULT OnMessage(const MSG& msg);
    /// Paints the whole client area, with the font selected and a transparent text background.
    virtual void Paint(HDC dc) = 0;
    virtual void OnFontChanged() {}

    HWND hwnd() const { return m_hwnd; }
    /// Null for the system font.
    HFONT font() const { return m_font; }
    int lineHeight() const;
    bool HasStyle(uint32_t style) const { return (GetWindowStyle(m_hwnd) & style) != 0; }
    void Invalidate() const;

    /// Sends the parent WM_COMMAND.
    void Notify(uint16_t code) const;
    /// Lets the parent choose the text colour and the background through WM_CTLCOLOR, and fills the rectangle.
    void FillBackground(HDC dc, const RECT& rect, uint16_t kind, int usualColor) const;

private:
    HWND m_hwnd;
    HFONT m_font;
};
