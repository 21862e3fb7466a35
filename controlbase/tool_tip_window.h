#pragma once

#include "platform/framework/window.h"

/// A popup that shows a control's ToolTip once the mouse has rested over the control. The control only relays its
/// messages; the window's own timer decides when to show and to hide.
class CMXToolTipWnd : public Window {
public:
    /// Makes the window if there is none, and sizes it to the text.
    bool Create(const Window& owner, std::string_view text);
    void Close();

    /// For every message of the owner's window, and of the windows that belong to it.
    void RelayEvent(const MSG& msg);

private:
    void OnDestroy() override;
    void OnTimer(uint16_t id) override;
    void OnPaint() override;

    void NoteMouseMove(HWND window);
    bool IsOverOwner(POINT cursor) const;
    bool IsOverOwnersPopup(POINT cursor) const;
    void ShowNear(POINT cursor);
    void Hide();
    void StopPolling();

    std::string m_strText;
    RECT m_rect;
    const Window* m_pOwner = nullptr;
    /// The window that last saw the mouse move. An open list lies outside its owner's rectangle.
    HWND m_hovered;
    int64_t m_dwRestStart = 0;
    HFONT m_hFont = GetStockObject(ANSI_VAR_FONT);
    /// The tip has been shown or dismissed during this stay of the mouse.
    bool m_bDone = false;
    uint16_t m_nTimer = 0;
};
