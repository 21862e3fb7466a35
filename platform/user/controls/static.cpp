/*
 * Shows a caption, an icon or a filled rectangle, chosen from the style at each painting, and lets
 * the mouse through. Text drawing and all other messages are left to CaptionedControl; the only
 * state added here is the icon from STM_SETICON.
 */
#include "platform/user/controls/static.h"

#include "platform/gdi/text.h"
#include "platform/user/appearance.h"
#include "platform/user/controls/captioned_control.h"
#include "platform/user/dialog_codes.h"

namespace {

class Static : public CaptionedControl {
    LRESULT OnMessage(const MSG& msg) override {
        switch (msg.message) {
            case WM_GETDLGCODE: return DLGC_STATIC;
            // Makes the search for the window under the pointer go on to the siblings beneath and
            // then to the parent.
            case WM_NCHITTEST: return HTTRANSPARENT;
            case STM_SETICON:
                m_icon = Icon{ImageFromArtwork(FromLParam<const Artwork>(msg.lParam))};
                Invalidate();
                return 0;
            default: return CaptionedControl::OnMessage(msg);
        }
    }

    void PaintOnFace(HDC dc, const RECT& client) const override {
        const uint32_t style = GetWindowStyle(hwnd());
        const unsigned format = DT_WORDBREAK | DT_EXPANDTABS | (style & SS_NOPREFIX ? DT_NOPREFIX : 0);
        // The type is a number in the low four bits, not a set of flags: SS_ICON, 0x3, also
        // contains the bit of SS_CENTER.
        switch (style & SS_TYPEMASK) {
            case SS_ICON: PaintIcon(dc, client); break;
            case SS_GRAYRECT: FillRect(dc, client, GetSysColor(COLOR_BTNSHADOW)); break;
            case SS_CENTER: DrawCaption(dc, client, format | DT_CENTER); break;
            default: DrawCaption(dc, client, format);
        }
    }

    /// Enlarged by the largest whole factor that fits.
    void PaintIcon(HDC dc, const RECT& client) const {
        if (!m_icon) return;
        const SIZE size = GetIconInfo(m_icon)->image.size();
        // A 32 by 32 icon in a client area of 100 by 70 gets min(3, 2) = 2. Where it does not fit
        // at all, the factor stays 1.
        const int factor = std::max(1, std::min(client.width() / size.cx, client.height() / size.cy));
        DrawIcon(dc, RECT::Of({size.cx * factor, size.cy * factor}), m_icon);
    }

    Icon m_icon;
};

}  // namespace

std::shared_ptr<WindowProcedure> MakeStatic() {
    return std::make_shared<Static>();
}
