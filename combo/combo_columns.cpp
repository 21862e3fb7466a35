// The widths of the columns, and how an item is shown in them.

#include "combo/combo_ctrl.h"
#include "platform/gdi/text.h"

namespace {

constexpr int kCellGap = 2;

size_t CheckedColumn(int16_t column) {
    if (column < 0) throw OleError{CTL_E_INVALIDPROPERTYARRAYINDEX};
    return column;
}

}  // namespace

int16_t CMXComboBoxCtrl::GetColWidth(int16_t column) const {
    return EffectiveWidth(CheckedColumn(column));
}

void CMXComboBoxCtrl::SetColWidth(int16_t column, int16_t width) {
    if (!m_colWidths.Set(CheckedColumn(column), width)) return;
    m_strColWidths = m_colWidths.ToString();
    if (m_nStyle == kSimpleCombo) InvalidateControl();
}

int16_t CMXComboBoxCtrl::EffectiveWidth(size_t column) const {
    if (!m_pListDataSource || column >= m_fieldMaxLengths.size()) return m_colWidths.Get(column);
    const int64_t longest = int64_t{m_fieldMaxLengths[column]} * m_nAveCharWidth / m_nMaxCharWidth;
    return m_colWidths.Get(column, Saturate<int16_t>(longest + 1));
}

std::string_view CMXComboBoxCtrl::TextForEditField(std::string_view item) const {
    if (m_nTextDisplay == kAllVisible) return item;
    for (size_t column = 0; const std::string_view text : Split(item, delimiter())) {
        if (EffectiveWidth(column++) != 0) return text;
    }
    return item;
}

void CMXComboBoxCtrl::DrawItem(const DRAWITEMSTRUCT& item) const {
    const HDC dc = item.hDC;
    const SavedDC saved{dc};
    if ((item.itemState & ODS_SELECTED) || (m_nHighlight != kNoItem && m_nHighlight == item.itemID)) {
        FillRect(dc, item.rcItem, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        FillRect(dc, item.rcItem, m_brushBack);
        SetTextColor(dc, TranslateColor(m_foreColor));
    }
    if (item.itemState & ODS_DISABLED) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, GetFontHandle());
    DrawColumns(dc, item.rcItem, ItemText(item.itemID).value_or(""));
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, item.rcItem);
}

void CMXComboBoxCtrl::DrawColumns(HDC dc, const RECT& rect, std::string_view text) const {
    // Nothing but its height tells a drop-down list's selection field from a row.
    const bool firstOnly =
        m_nStyle == kDropdownList && m_nTextDisplay != kAllVisible && rect.height() > RowHeight();
    RECT cell = rect;
    cell.left += kCellGap;
    for (size_t column = 0; const std::string_view cellText : Split(text, delimiter())) {
        const int64_t width = int64_t{EffectiveWidth(column++)} * m_nMaxCharWidth;
        if (width == 0) continue;
        cell.right = firstOnly ? rect.right : static_cast<int>(std::min<int64_t>(cell.left + width, rect.right));
        ExtTextOut(dc, cell.origin(), ETO_CLIPPED, cell, cellText);
        cell.left = cell.right + kCellGap;
        if (cell.left >= rect.right) break;
    }
}
