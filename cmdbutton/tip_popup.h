#pragma once

#include "platform/framework/window.h"

/// The little yellow window that shows a button's ToolTip. It goes with the object, or with its owner.
class CMXTipPopupWnd : public Window {
public:
    CMXTipPopupWnd();

    /// Shows it below the cursor, moved onto the screen where need be, without activating it.
    void Create(HWND owner, std::string_view text, POINT cursor);

private:
    void OnPaint() override;
    int SpaceWidth() const;

    Font m_font;
};
