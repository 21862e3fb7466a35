// The shared part of storing and resetting an edit.

#include "edit/common_keys.h"
#include "edit/edit_shell.h"
#include "shared/control_module.h"

namespace {

constexpr DISPID Id(CMXEditShell::Shared member) {
    return static_cast<DISPID>(member);
}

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
    using Stored = PropertyTable<CMXEditShell>::Stored;
    using enum Shared;
    static constexpr std::array<Stored, 13> kStored{
        Id(kAutoScroll),
        Id(kBorderEffect),
        Id(kDataProperty),
        Id(kReadOnly),
        Id(kEOLTab),
        Id(kErrorBeep),
        Id(kFocusSelect),
        Id(kInsert),
        +[](CMXEditShell& edit, PropExchange& form) { edit.ExchangeModified(form); },
        Id(kHideSelection),
        +[](CMXEditShell& edit, PropExchange& form) { edit.ExchangeEntry(form); },
        Id(kMousePointer),
        +[](CMXEditShell& edit, PropExchange& form) { edit.ExchangeMaskAndJustification(form); },
    };
    Properties().Exchange(*this, exchange, kStored);
    exchange.Exchange(RowOf(Shared::kMouseIcon).name(), m_mouse.icon);
    if (exchange.IsLoading()) ResetPositions();
}

void CMXEditShell::ExchangeMaskAndJustification(PropExchange& exchange) {
    if (exchange.IsConverting()) return ConvertOlderProps(exchange);
    exchange.Exchange(kMaskProperty, m_mask);
    RowOf(Shared::kJustification).Exchange(*this, exchange);
}

void CMXEditShell::ConvertOlderProps(PropExchange& exchange) {
    exchange.Exchange(kMaskProperty, m_mask, "");
    Bytes block;
    exchange.Exchange(RowOf(Shared::kJustification).storedName(), block);
    if (const auto flags = ReadAt<uint16_t>(block, kFlagsOffset)) {
        ApplyStyleFlags(*flags);
        SetEntryModified((*flags & kModifiedBit) != 0);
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
    const PropertyRow<CMXEditShell>& row = RowOf(Shared::kBorderStyle);
    if (!exchange.IsConverting()) return row.Exchange(*this, exchange);
    exchange.ConvertOlderFont(GetFontHolder());
    int16_t unused = 0;
    if (!exchange.Exchange(row.storedName(), unused)) SetBorderStyle(kEditBuiltIns.borderStyle);
}

void CMXEditShell::ExchangeChar(PropExchange& exchange, std::string_view name, char& member, char defaultValue) {
    int16_t stored = static_cast<int8_t>(member);  // NOLINT(bugprone-signed-char-misuse)
    exchange.Exchange(name, stored, defaultValue);
    member = static_cast<char>(stored);
}

void CMXEditShell::ExchangeFillChar(PropExchange& exchange) {
    std::string text(1, m_fillChar);
    if (exchange.IsConverting()) {
        exchange.Exchange(kFillCharProperty, text, "");
    } else {
        ExchangeChar(exchange, kFillCharProperty, text.front(), kEditBuiltIns.fillChar);
    }
    StoreFillChar(text);
}

void CMXEditShell::OnResetState() {
    Control::OnResetState();
    const CMXSettingsStore& settings = Settings();
    ApplySavedColorsAndFont(*this, settings);
    m_dataProperty = settings.ReadInt(RowOf(Shared::kDataProperty).savedKey(),
                                      BuiltInOfKind(Shared::kDataProperty, GetEngineType()));
    ResetStyle(settings);
    Properties().ReadSaved(*this, settings);

    SetEntryModified(false);
    UpdateRawData({}, Reporting::Nothing);
    m_mask.clear();
    m_text.clear();
    ResetPositions();
    m_toolTip.clear();
    ResetOwnProps(settings);
    m_bDataChanged = false;
    // The reset starts with a load of nothing, but a new control was never stored: its first text is a change.
    m_keepsLoadedText = false;
}

int16_t CMXEditShell::BuiltInOfKind(Shared member, EngineType type) {
    if (member == Shared::kJustification) return DefaultJustification(type);
    return type == EngineType::Text ? kEditBuiltIns.textDataProperty : kEditBuiltIns.valueDataProperty;
}

/// From the separate keys if the section has them, else from the older generation's single key, else built in.
void CMXEditShell::ResetStyle(const CMXSettingsStore& settings) {
    using enum Shared;
    // The rows that the single key holds, besides Justification, whose built-in value depends on the kind of edit.
    static constexpr std::array kStyleRows{kAutoScroll, kBorderEffect, kBorderStyle, kReadOnly,
                                           kEOLTab,     kErrorBeep,    kFocusSelect, kInsert};
    const bool hasKeys = settings.HasKey(RowOf(kErrorBeep).savedKey());
    if (!hasKeys && settings.HasKey(IDS_KEY_STYLEFLAGS))
        return ApplyStyleFlags(settings.ReadFlags(IDS_KEY_STYLEFLAGS, 0));

    for (const Shared member : kStyleRows) {
        if (hasKeys) {
            RowOf(member).ReadSaved(*this, settings);
        } else {
            RowOf(member).Reset(*this);
        }
    }
    const int16_t justification = BuiltInOfKind(kJustification, GetEngineType());
    m_justification = hasKeys ? settings.ReadInt(RowOf(kJustification).savedKey(), justification) : justification;
}

void CMXEditShell::ResetPositions() {
    ResetEditingState();
    m_dataReadOnly = false;
    m_fillChar = kEditBuiltIns.fillChar;
}
