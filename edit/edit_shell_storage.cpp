// The shared part of storing and resetting an edit.

#include "edit/common_keys.h"
#include "edit/edit_shell.h"
#include "shared/control_module.h"

namespace {

// The older block that is delivered as "Justification".
constexpr size_t kSizeMarkOffset = 4;
constexpr uint16_t kSizeMark = 70;
constexpr size_t kFlagsOffset = 6;

/// The bits of the older generation's flags word.
enum StyleFlag : uint16_t {
    kJustificationBits = 0x0003,
    kEolTabBit = 0x0008,
    kBorderEffectBits = 0x0030,
    kAutoScrollBit = 0x0100,
    kInsertBit = 0x0200,
    kModifiedBit = 0x0400,
    kFocusSelectBit = 0x1000,
    kReadOnlyBit = 0x2000,
    kErrorBeepBit = 0x4000,
    kBorderStyleBit = 0x8000,
};

}  // namespace

void CMXEditShell::DoPropExchange(PropExchange& exchange) {
    exchange.ExchangeVersion(kStoredVersion);
    Control::DoPropExchange(exchange);
    ExchangeCommonProps(exchange);
    ExchangeOwnProps(exchange);
    if (exchange.IsLoading()) SettleLoadedText();
}

void CMXEditShell::ExchangeCommonProps(PropExchange& exchange) {
    exchange.Exchange("AutoScroll", m_autoScroll, kEditBuiltIns.autoScroll);
    exchange.Exchange("BorderEffect", m_borderEffect, kEditBuiltIns.borderEffect);
    exchange.Exchange("DataProperty", m_dataProperty, kEditBuiltIns.storedDataProperty);
    exchange.Exchange("ReadOnly", m_readOnly, kEditBuiltIns.readOnly);
    exchange.Exchange("EOLTab", m_eolTab, kEditBuiltIns.eolTab);
    exchange.Exchange("ErrorBeep", m_errorBeep, kEditBuiltIns.errorBeep);
    exchange.Exchange("FocusSelect", m_focusSelect, kEditBuiltIns.focusSelect);
    exchange.Exchange("Insert", m_insert, kEditBuiltIns.insert);
    exchange.Exchange("Modified", m_entryModified);
    exchange.Exchange("HideSelection", m_hideSelection);
    ExchangeRawData(exchange);
    exchange.Exchange("Text", m_text);
    ExchangePositions(exchange);
    exchange.Exchange("MousePointer", m_mouse.pointer, kEditBuiltIns.mousePointer);
    if (exchange.IsConverting()) {
        ConvertOlderProps(exchange);
    } else {
        exchange.Exchange("Mask", m_mask);
        exchange.Exchange("Justification", m_justification, kEditBuiltIns.storedJustification);
    }
    exchange.Exchange("MouseIcon", m_mouse.icon);
    if (exchange.IsLoading()) ResetPositions();
}

void CMXEditShell::ConvertOlderProps(PropExchange& exchange) {
    exchange.Exchange("Mask", m_mask, "");
    Bytes block;
    exchange.Exchange("Justification", block);
    if (const auto flags = ReadAt<uint16_t>(block, kFlagsOffset)) {
        ApplyStyleFlags(*flags);
        m_entryModified = (*flags & kModifiedBit) != 0;
    }
    if (ReadAt<uint16_t>(block, kSizeMarkOffset) == kSizeMark) ConvertVBXBlock(block);
}

void CMXEditShell::ApplyStyleFlags(uint16_t flags) {
    constexpr std::array<int16_t, 4> kEffects{0, kPop, kDrop, kPop};
    m_justification = static_cast<int16_t>(flags & kJustificationBits);
    m_borderEffect = kEffects[(flags & kBorderEffectBits) >> std::countr_zero(unsigned{kBorderEffectBits})];
    m_borderStyle = flags & kBorderStyleBit ? 1 : 0;
    m_eolTab = (flags & kEolTabBit) != 0;
    m_autoScroll = (flags & kAutoScrollBit) != 0;
    m_insert = (flags & kInsertBit) != 0;
    m_focusSelect = (flags & kFocusSelectBit) != 0;
    m_readOnly = (flags & kReadOnlyBit) != 0;
    m_errorBeep = (flags & kErrorBeepBit) != 0;
}

void CMXEditShell::ExchangeBorderStyle(PropExchange& exchange) {
    if (!exchange.IsConverting()) {
        exchange.Exchange("BorderStyle", m_borderStyle, kEditBuiltIns.borderStyle);
        return;
    }
    exchange.ConvertOlderFont(GetFontHolder());
    int16_t unused = 0;
    if (!exchange.Exchange("BorderStyle", unused)) SetBorderStyle(kEditBuiltIns.borderStyle);
}

void CMXEditShell::ExchangeChar(PropExchange& exchange, std::string_view name, char& member, char defaultValue) {
    int16_t stored = static_cast<int8_t>(member);  // NOLINT(bugprone-signed-char-misuse)
    exchange.Exchange(name, stored, defaultValue);
    member = static_cast<char>(stored);
}

void CMXEditShell::ExchangeFillChar(PropExchange& exchange) {
    std::string text(1, m_fillChar);
    if (exchange.IsConverting()) {
        exchange.Exchange("FillChar", text, "");
    } else {
        ExchangeChar(exchange, "FillChar", text.front(), kEditBuiltIns.fillChar);
    }
    StoreFillChar(text);
}

void CMXEditShell::OnResetState() {
    Control::OnResetState();
    const CMXSettingsStore& settings = Settings();
    ApplySavedColorsAndFont(*this, settings);
    m_dataProperty = settings.ReadInt(
        IDS_KEY_DATAPROPERTY, HasValue() ? kEditBuiltIns.valueDataProperty : kEditBuiltIns.textDataProperty);
    ResetStyle(settings);
    m_hideSelection = settings.ReadInt(IDS_KEY_HIDESELECTION, kEditBuiltIns.hideSelection) != 0;
    m_mouse.pointer = settings.ReadInt(IDS_KEY_MOUSEPOINTER, kEditBuiltIns.mousePointer);

    m_entryModified = false;
    ReplaceRawData({});
    m_mask.clear();
    m_text.clear();
    ResetPositions();
    m_toolTip.clear();
    ResetOwnProps(settings);
    m_bDataChanged = false;
    // The reset starts with a load of nothing, but a new control was never stored: its first text is a change.
    m_keepsLoadedText = false;
}

/// From the separate keys if the section has them, else from the older generation's single key, else built in.
void CMXEditShell::ResetStyle(const CMXSettingsStore& settings) {
    const bool hasKeys = settings.HasKey(IDS_KEY_ERRORBEEP);
    if (!hasKeys && settings.HasKey(IDS_KEY_STYLEFLAGS))
        return ApplyStyleFlags(settings.ReadFlags(IDS_KEY_STYLEFLAGS, 0));

    const auto read = [&](int key, int16_t builtIn) { return hasKeys ? settings.ReadInt(key, builtIn) : builtIn; };
    const EngineType type = GetEngineType();
    m_autoScroll = read(IDS_KEY_AUTOSCROLL, kEditBuiltIns.autoScroll) != 0;
    m_borderEffect = read(IDS_KEY_BORDEREFFECT, kEditBuiltIns.borderEffect);
    m_borderStyle = read(IDS_KEY_BORDERSTYLE, kEditBuiltIns.borderStyle);
    m_readOnly = read(IDS_KEY_READONLY, kEditBuiltIns.readOnly) != 0;
    m_eolTab = read(IDS_KEY_EOLTAB, kEditBuiltIns.eolTab) != 0;
    m_errorBeep = read(IDS_KEY_ERRORBEEP, kEditBuiltIns.errorBeep) != 0;
    m_focusSelect = read(IDS_KEY_FOCUSSELECT, kEditBuiltIns.focusSelect) != 0;
    m_insert = read(IDS_KEY_INSERT, kEditBuiltIns.insert) != 0;
    m_justification = read(IDS_KEY_JUSTIFICATION, DefaultJustification(type));
}

void CMXEditShell::ResetPositions() {
    ResetEditingState();
    m_dataReadOnly = false;
    m_fillChar = kEditBuiltIns.fillChar;
}
