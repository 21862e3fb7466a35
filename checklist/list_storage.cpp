// What a list keeps in the container's storage, and the saved defaults that a new one starts with.

#include "checklist/list_control.h"
#include "shared/control_module.h"
#include "shared/saved_defaults.h"

namespace {

void ExchangeFontValues(PropExchange& exchange, const std::string& prefix, FontValues& font,
                        std::string_view defaultName) {
    const FontValues builtIn;
    exchange.Exchange(prefix + "Bold", font.bold, builtIn.bold);
    exchange.Exchange(prefix + "Italic", font.italic, builtIn.italic);
    exchange.Exchange(prefix + "Name", font.name, std::string{defaultName});
    exchange.Exchange(prefix + "Size", font.size, builtIn.size);
    exchange.Exchange(prefix + "Strikethru", font.strikethru, builtIn.strikethru);
    exchange.Exchange(prefix + "Underline", font.underline, builtIn.underline);
}

/// A value without a key stays as it is.
void ReadSaved(int key, auto& value) {
    using T = std::remove_reference_t<decltype(value)>;
    const CMXSettingsStore& settings = ThisModule().GetSettings();
    if constexpr (std::same_as<T, std::string>) {
        value = settings.ReadCString(key, value);
    } else if constexpr (std::same_as<T, float>) {
        value = settings.ReadFloat(key, value);
    } else if constexpr (std::same_as<T, OLE_COLOR>) {
        value = settings.ReadColor(key, value);
    } else {
        value = T{settings.ReadInt(key, value)};
    }
}

void ReadSavedFont(const FontKeys& keys, FontValues& font) {
    ReadSaved(keys.bold, font.bold);
    ReadSaved(keys.italic, font.italic);
    ReadSaved(keys.name, font.name);
    ReadSaved(keys.size, font.size);
    ReadSaved(keys.strikethrough, font.strikethru);
    ReadSaved(keys.underline, font.underline);
}

}  // namespace

void CMXListCtrl::DoPropExchange(PropExchange& exchange) {
    exchange.ExchangeVersion(kStoredVersion);
    Control::DoPropExchange(exchange);
}

void CMXListCtrl::ExchangeBorderAndContents(PropExchange& exchange) {
    if (exchange.IsConverting()) {
        exchange.ConvertOlderFont(GetFontHolder());
        int16_t style = 1;
        exchange.Exchange("BorderStyle", style);
        SetBorderStyle(style);
        return;
    }
    exchange.Exchange("BorderStyle", m_borderStyle, kListBuiltIns.borderStyle);
    exchange.Exchange("Contents", m_contents, kListBuiltIns.contents);
    if (exchange.IsLoading()) RebuildItems();
}

void CMXListCtrl::ExchangePointer(PropExchange& exchange) {
    exchange.Exchange("MousePointer", m_mousePointer, kListBuiltIns.mousePointer);
    exchange.Exchange("MouseIcon", m_mouseIcon);
}

void CMXListCtrl::ExchangeLook(PropExchange& exchange) {
    exchange.Exchange("Caption", m_frameCaption, std::string{ThisList().defaultCaption});
    ExchangeFontValues(exchange, "Font", m_fontValues, ThisList().defaultFontName);
    const ListBuiltIns& builtIn = kListBuiltIns;
    exchange.Exchange("ShadowColor", m_shadowColor, builtIn.shadowColor);
    exchange.Exchange("ItemForeColor", m_itemForeColor, builtIn.itemForeColor);
    ExchangeFontValues(exchange, "ItemFont", m_itemFontValues, DefaultItemFont().name);
    exchange.Exchange("ThreeD", m_threeD, builtIn.threeD);
    exchange.Exchange("BorderEffect", m_borderEffect, builtIn.borderEffect);
    exchange.Exchange("LeftMargin", m_leftMargin, builtIn.leftMargin);
    exchange.Exchange("TopMargin", m_topMargin, builtIn.topMargin);
    exchange.Exchange("Spacing", m_spacing, builtIn.spacing);
    exchange.Exchange("ListIndex", m_listIndex, kNoItem);
    if (exchange.IsLoading()) KeepListIndexInReach();
    exchange.Exchange("Alignment", m_alignment, builtIn.alignment);
    exchange.Exchange("ItemAlignment", m_itemAlignment, builtIn.itemAlignment);
    exchange.Exchange("ItemGap", m_itemGap, builtIn.itemGap);
}

void CMXListCtrl::ExchangeTipAndItemFont(PropExchange& exchange) {
    exchange.Exchange("ToolTip", m_toolTip, kListBuiltIns.toolTip);
    exchange.Exchange("ItemFont", m_itemFont, DefaultItemFont());
}

// Below -1 an index would be neither no item nor an item, and the arrows would go on from there. An index past the
// items stays, for Contents that come later.
void CMXListCtrl::KeepListIndexInReach() {
    m_listIndex = std::max(m_listIndex, kNoItem);
}

void CMXListCtrl::OnResetState() {
    Control::OnResetState();
    ReadSavedDefaults();
    m_frameCaption = AmbientDisplayName();
}

void CMXListCtrl::ReadSavedDefaults() {
    const SettingsKeys& keys = ThisList().keys;
    ReadSaved(IDS_KEY_BORDERSTYLE, m_borderStyle);
    ReadSavedFont(keys.font, m_fontValues);
    ReadSaved(keys.shadowColor, m_shadowColor);
    ReadSaved(keys.itemForeColor, m_itemForeColor);
    ReadSavedFont(keys.itemFont, m_itemFontValues);
    ReadSaved(keys.threeD, m_threeD);
    ReadSaved(keys.borderEffect, m_borderEffect);
    ReadSaved(keys.leftMargin, m_leftMargin);
    ReadSaved(keys.topMargin, m_topMargin);
    ReadSaved(keys.spacing, m_spacing);
    ReadSaved(keys.listIndex, m_listIndex);
    KeepListIndexInReach();
    ReadSaved(keys.alignment, m_alignment);
    ReadSaved(keys.itemAlignment, m_itemAlignment);
    ReadSaved(keys.itemGap, m_itemGap);
    ReadSaved(IDS_KEY_MOUSEPOINTER, m_mousePointer);
    ApplySavedFont(*this, ThisModule().GetSettings(), keys.font);
}
