// What a list keeps in the container's storage, and the saved defaults that a new one starts with.

#include "checklist/list_control.h"
#include "shared/control_module.h"
#include "shared/saved_defaults.h"

namespace {

std::string_view StoredName(DISPID id) {
    return ThisList().properties().Find(id).storedName();
}

// Puts the prefix before each stored name, so "Font" gives "FontBold" and "ItemFont" gives
// "ItemFontBold". These names are the storage format: a changed suffix would no longer find values
// that were stored earlier. The default name is a parameter because the two fonts take it from
// different places, while the other defaults come from a fresh FontValues.
void StoreFontValues(PropExchange& exchange, const std::string& prefix, FontValues& font,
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
    value = ReadSavedValue(ThisModule().GetSettings(), key, value);
}

// The values are read one by one, so a settings file that holds only a size changes the size and
// leaves the rest of the font alone.
void ReadSavedFont(const FontKeys& keys, FontValues& font) {
    ReadSaved(keys.bold, font.bold);
    ReadSaved(keys.italic, font.italic);
    ReadSaved(keys.name, font.name);
    ReadSaved(keys.size, font.size);
    ReadSaved(keys.strikethrough, font.strikethru);
    ReadSaved(keys.underline, font.underline);
}

}  // namespace

// The version goes ahead of everything else. A derived list calls this before it exchanges its own
// values.
void CMXListCtrl::DoPropExchange(PropExchange& exchange) {
    exchange.ExchangeVersion(kStoredVersion);
    Control::DoPropExchange(exchange);
}

void CMXListCtrl::ExchangeBorderAndContents(CMXListCtrl& list, PropExchange& exchange) {
    const Row& borderStyle = ThisList().properties().Find(kBorderStyle);
    // A conversion takes only the font and the border style. It leaves before Contents, so
    // m_contents and the items are not touched here.
    if (exchange.IsConverting()) {
        exchange.ConvertOlderFont(list.GetFontHolder());
        int16_t style = 1;
        exchange.Exchange(borderStyle.storedName(), style);
        list.SetBorderStyle(style);
        return;
    }
    borderStyle.Exchange(list, exchange);
    exchange.Exchange(StoredName(ThisList().contentsId), list.m_contents, kListBuiltIns.contents);
    // Loading fills m_contents directly and not through SetContents, so the items have to be built
    // from it here. Saving leaves them as they are.
    if (exchange.IsLoading()) list.RebuildItems();
}

void CMXListCtrl::ExchangeMouseIcon(CMXListCtrl& list, PropExchange& exchange) {
    exchange.Exchange(StoredName(ThisList().mouseIconId), list.m_mouseIcon);
}

void CMXListCtrl::ExchangeFontValues(CMXListCtrl& list, PropExchange& exchange) {
    StoreFontValues(exchange, "Font", list.m_fontValues, ThisList().defaultFontName);
}

void CMXListCtrl::ExchangeItemFontValues(CMXListCtrl& list, PropExchange& exchange) {
    StoreFontValues(exchange, "ItemFont", list.m_itemFontValues, DefaultItemFont().name);
}

// Has to follow the exchange of the list index, since it corrects the value that this has just
// loaded. Saving changes nothing.
void CMXListCtrl::KeepLoadedListIndexInReach(CMXListCtrl& list, PropExchange& exchange) {
    if (exchange.IsLoading()) list.KeepListIndexInReach();
}

void CMXListCtrl::ExchangeItemFont(CMXListCtrl& list, PropExchange& exchange) {
    exchange.Exchange(StoredName(kItemFont), list.m_itemFont, DefaultItemFont());
}

// Below -1 an index would be neither no item nor an item, and the arrows would go on from there. An index past the
// items stays, for Contents that come later.
void CMXListCtrl::KeepListIndexInReach() {
    // So -5 becomes -1, while -1, 0 and 7 stay as they are, even if there are only three items.
    m_listIndex = std::max(m_listIndex, kNoItem);
}

void CMXListCtrl::OnResetState() {
    Control::OnResetState();
    ReadSavedDefaults();
    // Set after the saved defaults, so a new list starts with the container's name for it whatever
    // they hold.
    m_frameCaption = AmbientDisplayName();
}

void CMXListCtrl::ReadSavedDefaults() {
    const SettingsKeys& keys = ThisList().keys;
    const CMXSettingsStore& settings = ThisModule().GetSettings();
    ThisList().properties().ReadSaved(*this, settings);
    // The table may just have read a list index from the settings, which can hold any number.
    KeepListIndexInReach();
    // The table's rows for the item font are marked readByHand, so their keys are read here.
    ReadSavedFont(keys.font, m_fontValues);
    ReadSavedFont(keys.itemFont, m_itemFontValues);
    ApplySavedFont(*this, settings, keys.font);
}
