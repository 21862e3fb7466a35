#pragma once

#include "platform/user/controls/system_control.h"

/// What statics and buttons share: they show their text on the face colour of a dialog.
class CaptionedControl : public SystemControl {
protected:
    LRESULT OnMessage(const MSG& msg) override;
    void Paint(HDC dc) final;
    virtual void PaintOnFace(HDC dc, const RECT& client) const = 0;

    /// Grayed while the window is disabled.
    void DrawCaption(HDC dc, const RECT& rect, unsigned format) const;
    SIZE MeasureCaption(HDC dc) const;
};
