/*
 * Manages the mouse pointer, the user mode and the painting of a control built on a system window.
 * SetMousePointer and DoPropExchange set the pointer number, which ChooseCursor turns into a
 * cursor whenever OnSetCursor finds the mouse over the client area. The user mode is a cached
 * copy, refreshed from the ambient property at the points where it may have changed.
 */
#include "controlbase/cvx_control.h"

#include "controlbase/no_drop_cursor.h"
#include "platform/kernel/system.h"
#include "shared/mouse_pointer.h"

namespace {

constexpr int16_t kDefaultPointer = 0;
constexpr int16_t kArrowHourglassPointer = 13;
constexpr int16_t kArrowQuestionPointer = 14;
constexpr int16_t kSizeAllPointer = 15;
constexpr int16_t kCustomPointer = 99;

}  // namespace

EnumInfo DescribeMousePointers() {
    // The position gives the value, so the order matters: _vxSizeAll comes sixteenth and gets 15,
    // matching kSizeAllPointer. The custom value lies outside the run and is added by itself.
    std::vector<EnumConstant> constants =
        CountedFromZero({"_vxDefault", "_vxArrow", "_vxCross", "_vxIBeam", "_vxIcon", "_vxSize", "_vxSizeNESW",
                         "_vxSizeNS", "_vxSizeNWSE", "_vxSizeEW", "_vxUpArrow", "_vxHourglass", "_vxNoDrop",
                         "_vxArrowHourglass", "_vxArrowQuestion", "_vxSizeAll"});
    constants.push_back({"_vxCustom", kCustomPointer});
    return {.name = "enumMousePointer", .constants = std::move(constants), .hidden = true};
}

void CvxOleControl::SetMousePointer(DISPID id, int16_t pointer) {
    // Brings the number into 0 to 15 or 99: 40 becomes 99 and -3 becomes 0.
    m_nMousePointer = pointer > kSizeAllPointer ? kCustomPointer : std::max(pointer, kDefaultPointer);
    // With the mouse already over the client area, the message is sent by hand so that the new
    // shape shows without waiting for a mouse move.
    if (m_bUserMode && Send(WM_NCHITTEST, 0, PackPoint(GetCursorPos())) == HTCLIENT)
        Send(WM_SETCURSOR, GetHwnd().value, MAKELONG(HTCLIENT, WM_MOUSEMOVE));
    BoundPropertyChanged(id);
    SetModifiedFlag();
}

void CvxOleControl::SetMouseIcon(DISPID id, const Ref<IPicture>& picture) {
    // Checked before anything is stored, so a refused picture leaves the old icon.
    if (!IsIconOrNothing(picture)) throw OleError{CTL_E_INVALIDPICTURE};
    m_mouseIcon.SetPicture(picture);
    BoundPropertyChanged(id);
    SetModifiedFlag();
}

void CvxOleControl::DoPropExchange(PropExchange& exchange) {
    m_bUserMode = AmbientUserMode();
    Control::DoPropExchange(exchange);
    if (PersistsFont() && exchange.IsConverting()) exchange.ConvertOlderFont(GetFontHolder());
    if (!PersistsMousePointer()) return;
    exchange.Exchange("MousePointer", m_nMousePointer, kDefaultPointer);
    // A stored number below zero is raised to the default. One above 15 stays as it is, and
    // ChooseCursor treats it as custom.
    m_nMousePointer = std::max(m_nMousePointer, kDefaultPointer);
    exchange.Exchange("MouseIcon", m_mouseIcon);
}

void CvxOleControl::OnAmbientPropertyChange(DISPID id) {
    // DISPID_UNKNOWN means that any number of ambient properties may have changed, so the mode is
    // read again then too.
    if (id == DISPID_AMBIENT_USERMODE || id == DISPID_UNKNOWN) m_bUserMode = AmbientUserMode();
    Control::OnAmbientPropertyChange(id);
}

LRESULT CvxOleControl::WindowProc(const MSG& msg) {
    return msg.message == OCM_BASE + WM_CTLCOLOR ? OnOcmCtlColor(msg) : Control::WindowProc(msg);
}

bool CvxOleControl::OnSetCursor(HWND window, int hitCode) {
    // Outside the client area, or when the pointer number yields no cursor, the base class
    // decides.
    return (IsOverClientArea(*this, window, hitCode) && ShowCursorIfAny(ChooseCursor())) ||
           Control::OnSetCursor(window, hitCode);
}

HCURSOR CvxOleControl::ChooseCursor() const {
    switch (m_nMousePointer) {
        case kNoDropPointer: return NoDropCursor();
        case kArrowHourglassPointer:
        case kArrowQuestionPointer: return LoadCursor(IDC_ARROW);
        case kSizeAllPointer: return LoadCursor(IDC_SIZE);
        default:
            return m_nMousePointer > kSizeAllPointer ? CursorFromIcon(m_mouseIcon)
                                                     : StandardPointer(m_nMousePointer);
    }
}

void CvxOleControl::DrawControlWindow(HDC dc, const RECT& bounds) {
    // The window does the painting, so it must exist even if the control has not been shown yet.
    CreateControlWindow();
    if (!GetHwnd()) return;
    const SavedDC saved{dc};
    // Maps the window's client area onto the bounds; SavedDC puts the caller's mapping back on
    // return.
    SetMapping(dc, GetClientRect(GetHwnd()), bounds);
    CallWindowProc(HasNewLook() ? MSG{GetHwnd(), WM_PRINT, dc.value, PRF_CLIENT | PRF_CHILDREN}
                                : MSG{GetHwnd(), WM_PAINT, dc.value});
}
