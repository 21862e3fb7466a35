// The list's stored properties, and the life of its window.

#include "vlist/vlist_control.h"

#include "platform/gdi/text.h"
#include "platform/user/message_box.h"
#include "shared/control_module.h"
#include "shared/mouse_pointer.h"

namespace {

constexpr uint32_t kVersionWithReadAhead = PropExchange::Version(4, 1);

}  // namespace

CMXVListCtrl::CMXVListCtrl()
    : CMXBoundControl(ThisModule(), Class()),
      m_nAveCharWidth(GetTextMetrics(GetStockObject(SYSTEM_FONT)).tmAveCharWidth) {
    m_windowBorder = kVListBuiltIns.borderStyle;
}

// The version goes first, because ExchangeOwnProperties asks the form for it when it comes to
// ReadAheadCount.
void CMXVListCtrl::DoPropExchange(PropExchange& exchange) {
    exchange.ExchangeVersion(kStoredVersion);
    Control::DoPropExchange(exchange);
    ExchangeOwnProperties(exchange);
    if (exchange.IsLoading()) {
        // Loading writes the cache size straight into its field, so the cache has to be told of
        // its new limit here.
        m_rowCache.SetMaxCount(m_lCacheSize);
        InvalidateControl();
    }
    // Saving does these two as well.
    m_colWidths = ColumnWidths::Parse(m_strColWidths);
    m_nHeadingsEffect = static_cast<int16_t>(Effect::Plain);
}

void CMXVListCtrl::ExchangeOwnProperties(PropExchange& exchange) {
    using C = CMXVListCtrl;
    // An entry is either the id of a row in the property table or a function for what needs its
    // own handling, here the headings' font and a value that depends on the version. The length
    // must grow with the list: too small does not compile, too large leaves empty entries at the
    // end.
    static constexpr std::array<PropertyTable<C>::Stored, 18> kStored{
        kColHeadingsBackColor,
        kColHeadingsForeColor,
        +[](C& list, PropExchange& form) { form.Exchange("ColHeadingsFont", list.m_fontHeadings); },
        kBorderEffect,
        DISPID_BORDERSTYLE,
        kShadowColor,
        kMultiSelect,
        kColDelim,
        kCacheSize,
        kHScroll,
        kListCount,
        kListDataFields,
        kColWidths,
        kValueCol,
        kColHeadingsEffect,
        kToolTip,
        kMousePointer,
        +[](C& list, PropExchange& form) {
            if (form.GetVersion() >= kVersionWithReadAhead) {
                Properties().Find(kReadAheadCount).Exchange(list, form);
            } else {
                // A form of version 4.0, for instance, holds no such value, so the field gets its
                // default and keeps nothing from before.
                list.m_nReadAheadCount = kVListBuiltIns.readAheadCount;
            }
        },
    };
    Properties().Exchange(*this, exchange, kStored);
}

void CMXVListCtrl::Serialize(PropExchange& exchange) {
    CMXBoundControl::Serialize(exchange);
    // One path serves both directions. Saving writes these bytes and reads the same ones back;
    // loading replaces them, and bytes that cannot be read leave the widths as they were.
    Bytes widths = m_colWidths.ToBytes();
    exchange.Exchange("_ColWidthArray", widths);
    m_colWidths = ColumnWidths::FromBytes(widths).value_or(m_colWidths);
}

void CMXVListCtrl::OnClose() {
    // The reader's clone of the source's cursor is let go before the base class closes.
    m_reader.Reset();
    CMXBoundControl::OnClose();
}

void CMXVListCtrl::PreCreateWindow(CREATESTRUCT& description) {
    // Keeps the list's painting from running over its child windows.
    description.style |= WS_CLIPCHILDREN;
}

LRESULT CMXVListCtrl::WindowProc(const MSG& msg) {
    // Cases that break go on to the base class afterwards, as the scroll messages do; those that
    // return end here.
    switch (msg.message) {
        case WM_SETFONT:
            SetListFont(HFONT{msg.wParam});
            InvalidateList(true);
            return 0;
        case WM_GETFONT: return m_hListFont.value;
        case WM_VSCROLL: OnVScroll(msg.wParam, LOWORD(msg.lParam)); break;
        case WM_HSCROLL: OnHScroll(msg.wParam, LOWORD(msg.lParam)); break;
        case kDataEventMessage: OnDataEvent(static_cast<uint32_t>(msg.lParam)); return 0;
        default: break;
    }
    return CMXBoundControl::WindowProc(msg);
}

bool CMXVListCtrl::OnCreate() {
    if (!CMXBoundControl::OnCreate()) return false;
    ChooseFields();
    if (m_pListDataSource) DropFetchedRows();
    return true;
}

void CMXVListCtrl::OnDestroy() {
    m_tip.Hide();
    StopAutoScroll();
    m_focusFrameShown = false;
    m_vScroll = m_hScroll = {};
    CMXBoundControl::OnDestroy();
}

void CMXVListCtrl::OnSize(SIZE client) {
    CMXBoundControl::OnSize(client);
    if (InUserMode()) ComputeVisibleRows();
    PlaceVScroll();
    PlaceHScroll();
}

void CMXVListCtrl::OnFontChanged() {
    SetListFont(GetFontHandle());
    if (GetHwnd() && InUserMode()) ComputeVisibleRows();
    CMXBoundControl::OnFontChanged();
}

void CMXVListCtrl::SetListFont(HFONT font) {
    if (std::exchange(m_hListFont, font) == font) return;
    const int height = GetTextMetrics(font).tmHeight;
    // The usual height is in place before the message boxes open, because a message box runs its
    // own message loop and the list may be asked to paint meanwhile. The height therefore never
    // stays at 0.
    m_nItemHeight = height > 0 ? height : kUsualRowHeight;
    if (height > 0) return;
    MessageBox("", "item height 0");
    MessageBox("", "header height 0");
}

bool CMXVListCtrl::OnSetCursor(HWND window, int hitCode) {
    if (m_nMousePointer <= 0 || !IsOverClientArea(*this, window, hitCode) || !InUserMode())
        return CMXBoundControl::OnSetCursor(window, hitCode);
    // A custom pointer would need a picture, and the list has no property for one.
    if (m_nMousePointer > kLastSystemPointer) return false;
    // The arrow is tried only when the standard pointer could not be shown.
    return ShowCursorIfAny(StandardPointer(m_nMousePointer)) || ShowCursorIfAny(LoadCursor(IDC_ARROW));
}
