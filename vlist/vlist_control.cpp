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

void CMXVListCtrl::DoPropExchange(PropExchange& exchange) {
    exchange.ExchangeVersion(kStoredVersion);
    Control::DoPropExchange(exchange);
    ExchangeOwnProperties(exchange);
    if (exchange.IsLoading()) {
        m_rowCache.SetMaxCount(m_lCacheSize);
        InvalidateControl();
    }
    // Saving does these two as well.
    m_colWidths = ColumnWidths::Parse(m_strColWidths);
    m_nHeadingsEffect = static_cast<int16_t>(Effect::Plain);
}

void CMXVListCtrl::ExchangeOwnProperties(PropExchange& exchange) {
    const VListBuiltIns& builtIn = kVListBuiltIns;
    exchange.Exchange("ColHeadingsBackColor", m_clrHeadingsBack, builtIn.headingsBackColor);
    exchange.Exchange("ColHeadingsForeColor", m_clrHeadingsFore, builtIn.headingsForeColor);
    exchange.Exchange("ColHeadingsFont", m_fontHeadings);
    exchange.Exchange("BorderEffect", m_nBorderEffect, builtIn.borderEffect);
    exchange.Exchange("BorderStyle", m_windowBorder, builtIn.borderStyle);
    exchange.Exchange("ShadowColor", m_clrShadow);
    exchange.Exchange("MultiSelect", m_nMultiSelect);
    exchange.Exchange("ColDelim", m_strColDelim);
    exchange.Exchange("CacheSize", m_lCacheSize);
    exchange.Exchange("HScroll", m_bHScroll);
    exchange.Exchange("ListCount", m_lListCount);
    exchange.Exchange("ListDataFields", m_strListDataFields, builtIn.listDataFields);
    exchange.Exchange("ColWidths", m_strColWidths, builtIn.colWidths);
    exchange.Exchange("ValueCol", m_nValueCol, builtIn.valueCol);
    exchange.Exchange("ColHeadingsEffect", m_nHeadingsEffect, builtIn.headingsEffect);
    exchange.Exchange("ToolTip", m_strToolTip, builtIn.toolTip);
    exchange.Exchange("MousePointer", m_nMousePointer, builtIn.mousePointer);
    if (exchange.GetVersion() >= kVersionWithReadAhead) {
        exchange.Exchange("ReadAheadCount", m_nReadAheadCount, builtIn.readAheadCount);
    } else {
        m_nReadAheadCount = builtIn.readAheadCount;
    }
}

void CMXVListCtrl::Serialize(PropExchange& exchange) {
    CMXBoundControl::Serialize(exchange);
    Bytes widths = m_colWidths.ToBytes();
    exchange.Exchange("_ColWidthArray", widths);
    m_colWidths = ColumnWidths::FromBytes(widths).value_or(m_colWidths);
}

void CMXVListCtrl::OnClose() {
    m_reader.Reset();
    CMXBoundControl::OnClose();
}

void CMXVListCtrl::PreCreateWindow(CREATESTRUCT& description) {
    description.style |= WS_CLIPCHILDREN;
}

LRESULT CMXVListCtrl::WindowProc(const MSG& msg) {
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
    return ShowCursorIfAny(StandardPointer(m_nMousePointer)) || ShowCursorIfAny(LoadCursor(IDC_ARROW));
}
