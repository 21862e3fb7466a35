#pragma once

#include "platform/framework/control.h"
#include "platform/user/input.h"

/// The lowest base of a control that subclasses a system window: the mouse pointer, the user mode, and the routing
/// of that window's colour messages.
class CvxOleControl : public Control {
public:
    int16_t GetMousePointer() const { return m_nMousePointer; }
    /// `id` is the number of the derived control's property, here and below.
    void SetMousePointer(DISPID id, int16_t pointer);
    Ref<IPicture> GetMouseIcon() const { return m_mouseIcon.object(); }
    void SetMouseIcon(DISPID id, const Ref<IPicture>& picture);

    /// As last read: at each exchange, and when the container says that it has changed.
    bool InUserMode() const { return m_bUserMode; }

protected:
    using Control::Control;

    /// Whether the font of an older property set is converted.
    virtual bool PersistsFont() const { return false; }
    /// Whether MousePointer and MouseIcon are stored.
    virtual bool PersistsMousePointer() const { return false; }

    void DoPropExchange(PropExchange& exchange) override;
    void OnAmbientPropertyChange(DISPID id) override;
    LRESULT WindowProc(const MSG& msg) override;
    bool OnSetCursor(HWND window, int hitCode) override;

    /// Lets the subclassed window paint itself, stretched over the bounds.
    void DrawControlWindow(HDC dc, const RECT& bounds);

private:
    LRESULT OnOcmCtlColor(const MSG& msg) const { return Send(WM_CTLCOLOR, msg.wParam, msg.lParam); }
    HCURSOR ChooseCursor() const;

    PictureHolder m_mouseIcon;
    int16_t m_nMousePointer = 0;
    bool m_bUserMode = AmbientUserMode();
};

/// The values of MousePointer, for the type library.
EnumInfo DescribeMousePointers();
