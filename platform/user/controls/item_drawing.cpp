/*
 * Paints one row from its state bits: the highlight lies under the text and the focus rectangle
 * over it, so the order of the steps matters.
 */
#include "platform/user/controls/item_drawing.h"

#include "platform/gdi/text.h"
#include "platform/user/appearance.h"

void DrawPlainItem(const DRAWITEMSTRUCT& item, std::string_view text) {
    constexpr int kIndent = 2;
    const SavedDC saved{item.hDC};
    if (item.itemState & ODS_SELECTED) {
        FillRect(item.hDC, item.rcItem, GetSysColor(COLOR_HIGHLIGHT));
        if (!(item.itemState & ODS_DISABLED)) SetTextColor(item.hDC, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    // Centres the line: a row of 20 and a font of 16 leave 2 above.
    const POINT inset{kIndent, (item.rcItem.height() - GetTextMetrics(item.hDC).tmHeight) / 2};
    ExtTextOut(item.hDC, item.rcItem.origin() + inset, ETO_CLIPPED, item.rcItem, text);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, item.rcItem);
}
