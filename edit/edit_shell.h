#pragma once

#include "edit/adb_helper.h"
#include "edit/engine/edit_engine.h"
#include "edit/pointer_choice.h"
#include "resources/edit/strings.h"
#include "shared/property_table.h"
#include "shared/settings_store.h"

/// What the six edits have in common around the engine: their shared properties, their window's messages, and the
/// shared part of storing and resetting. An edit adds the engine's hooks and its own members.
class CMXEditShell : public ADBHelper, public CMXEditEngine {
public:
    /// The rows of the members that every edit has. Each control gives them numbers of its own; these only tell
    /// them apart in the family's table.
    enum class Shared : DISPID {
        kAutoScroll = 1,
        kReadOnly,
        kDisplayOnly,
        kEOLTab,
        kErrorBeep,
        kFocusSelect,
        kHideSelection,
        kModified,
        kInsert,
        kBorderEffect,
        kJustification,
        kMousePointer,
        kMouseIcon,
        kToolTip,
        kRawData,
        kSelStart,
        kSelLength,
        kSelText,
        kDataSource,
        kDataField,
        kDataProperty,
        kDataChanged,
        kHdnHeight,
        kHdnWidth,
        kHdnDataPropCount,
        kFontName,
        kFontSize,
        kFontBold,
        kFontItalic,
        kFontUnderline,
        kFontStrikeThru,
        // Under the same number in every edit.
        kBorderStyle = DISPID_BORDERSTYLE,
        kText = DISPID_TEXT,
        kEnabled = DISPID_ENABLED,
    };

    /// A shared member under a control's number.
    struct SharedNumber {
        DISPID id;
        Shared member;
        /// Beyond those that the member has in every edit.
        unsigned flags = 0;
    };
    struct Numbered {
        DISPID id;
        std::string_view name;
    };

    /// The family's table of the shared properties.
    static const PropertyTable<CMXEditShell>& Properties();
    static const PropertyRow<CMXEditShell>& RowOf(Shared member) {
        return Properties().Find(static_cast<DISPID>(member));
    }
    static std::string_view Name(Shared member) { return RowOf(member).name(); }
    /// What a reset gives Justification and DataProperty, and "Reset Default" puts into their rows: it depends on
    /// the kind of edit.
    static int16_t BuiltInOfKind(Shared member, EngineType type);

    /// The property of the value in every edit that has one. Each declares its own, with the shell's reports.
    static constexpr std::string_view kValueProperty = "Value";
    /// Stored by the shell for every edit, and members of the edits that have them.
    static constexpr std::string_view kMaskProperty = "Mask";
    static constexpr std::string_view kFillCharProperty = "FillChar";

    /// A control's table: the shared members that it names, under its own numbers; its own members; and those that
    /// every edit has under a standard number, such as Text and the colours.
    static std::vector<Member> Members(std::initializer_list<SharedNumber> shared, std::vector<Member> own,
                                       unsigned textFlags = Member::kBindable | Member::kDisplayBind);
    /// Likewise for Change, EndOfLine, InvalidKey, Invalid and OutOfRange, to which it adds the stock events.
    static std::vector<Member> Events(std::initializer_list<Numbered> own);
    /// The control's own pages, then those of every edit.
    static std::vector<CLSID> Pages(std::vector<CLSID> own);

protected:
    CMXEditShell(const ControlClass& controlClass, EngineType type);

    using CMXEditEngine::InvalidateControl;

    /// The properties that follow the shared ones.
    virtual void ExchangeOwnProps(PropExchange& exchange) = 0;
    /// The control's own part of an older block, which has been found to have the right size mark.
    virtual void ConvertVBXBlock(ByteView block) = 0;
    /// Follows the shared reset.
    virtual void ResetOwnProps(const CMXSettingsStore& settings) = 0;
    /// The display text of a loaded value, built as painting would build it, but leaving the value as it was
    /// stored.
    virtual void BuildLoadedDisplayText() { BuildDisplayText(); }

    /// A bound field that the control cannot show exactly, or cannot write, limits the edits as much as an
    /// overfull entry does.
    EntryChanges AllowedChanges() override;
    bool HidesText() const override { return GetPasswordChar() != 0; }

    /// What the Text property reads.
    virtual std::string GetText() { return m_text; }
    void SetText(const std::string& text);
    void SetBorderStyle(int16_t style);

    /// Throws error 380 with the string unless the condition holds.
    void Require(bool acceptable, int stringId) const;
    /// Each throws error 380 with the string unless the value is acceptable, and else answers it.
    bool RequireBool(BOOL value, int stringId) const { return RequireRange(value, 0, 1, stringId) != 0; }
    int16_t RequireRange(int16_t value, int lowest, int highest, int stringId) const;

    /// The end of every accepted write: the report, and the modified flag.
    void Accepted(std::string_view property);
    void Accepted(Shared property) { Accepted(RowOf(property).name()); }
    /// Reports Text, RawData or Value, and sets DataChanged.
    void NotifyDataChange(std::string_view property);
    /// Stores the text and notifies, if it differs.
    void UpdateText(std::string text);
    /// Writes the raw data and the display text from the value, and repaints.
    void RebuildTexts();
    /// The same, without that counting as a change of the data.
    void StartAfresh();
    /// Ends every load. An edit of a value builds its display text now, as the first painting would build it, so
    /// that a text stored under another format, during an entry or not at all is not taken for a change of the
    /// data. The text edit keeps its stored texts until it first builds its display text, and that build is not
    /// taken for a change either.
    void SettleLoadedText();
    /// Whether the display text is being built for the first time since a load; it has been, from then on.
    bool TakeLoadedText() { return std::exchange(m_keepsLoadedText, false); }
    /// Follows the write of a format property.
    void Reformat(std::string_view property);
    /// Follows a write of Value that changed it.
    void ShowWrittenValue();

    /// From an older set this converts the font, and keeps the style that the set's block gave.
    void ExchangeBorderStyle(PropExchange& exchange);
    /// The shared properties that each control stores among its own.
    void ExchangeShared(Shared member, PropExchange& exchange) { RowOf(member).Exchange(*this, exchange); }
    /// Characters are stored as sign-extended shorts.
    static void ExchangeChar(PropExchange& exchange, std::string_view name, char& member, char defaultValue);
    /// As a short, or from an older set as a string.
    void ExchangeFillChar(PropExchange& exchange);
    /// The first character, or the underscore for none.
    void StoreFillChar(std::string_view text);

    void OnLButtonDown(unsigned flags, POINT point) override;
    std::optional<PageOfProperty> OnMapPropertyToPage(DISPID id) override;
    std::optional<std::string> OnGetDisplayString(DISPID id) override;

    void RefreshFromSource() override;
    DataProperty GetDataProperty() const override { return static_cast<DataProperty>(m_dataProperty); }
    std::string GetBoundText() override { return GetText(); }
    /// The raw characters in the field's template, as they are shown while it is edited, without the empty
    /// positions and separators at its end.
    std::string GetEntryText() override;
    void SetBoundText(const std::string& text) override { SetText(text); }
    std::string GetRawData() override { return RawData(); }
    void SetRawData(const std::string& raw) override;

    void NotifyBoundChange() override;
    void NotifyRawDataChange() override { NotifyDataChange(Name(Shared::kRawData)); }

    int16_t m_dataProperty;

private:
    static std::vector<PropertyRow<CMXEditShell>> Rows();

    bool HasValue() const { return GetEngineType() != EngineType::Text; }
    bool CopiesRawData() const override { return GetDataProperty() == DataProperty::RawData; }
    const CMXSettingsStore& Settings() const;

    void SetBorderEffect(int16_t effect);
    void SetDataProperty(int16_t choice);
    void SetInsert(BOOL insert);
    void SetJustification(int16_t justification);
    void SetDataChanged(BOOL changed);
    void SetMousePointer(int16_t pointer);
    void SetMouseIcon(const Ref<IPicture>& icon);
    void SetToolTip(const std::string& text);

    void DoPropExchange(PropExchange& exchange) final;
    void ExchangeCommonProps(PropExchange& exchange);
    void ExchangeMaskAndJustification(PropExchange& exchange);
    void ConvertOlderProps(PropExchange& exchange);
    void ApplyStyleFlags(uint16_t flags);
    void OnResetState() final;
    void ResetStyle(const CMXSettingsStore& settings);
    void ResetPositions();

    void OnDraw(HDC dc, const RECT& bounds, const RECT& invalid) override {
        CMXEditEngine::OnDraw(dc, bounds, invalid);
    }
    void OnDrawMetafile(HDC metafile, const RECT& bounds) override;
    void OnEnabledChanged() override;
    void OnFontChanged() override;
    bool OnSetExtent(SIZE extent) override;
    bool PreTranslateMessage(const MSG& msg) override;

    void OnDestroy() override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    bool OnSetCursor(HWND window, int hitCode) override;
    void OnCancelMode() override;
    void OnTimer(uint16_t id) override;
    void OnCommand(int id, HWND child, int notification) override;
    void OnChar(int character) override { CMXEditEngine::OnChar(character); }
    void OnKeyDown(int key) override { CMXEditEngine::OnKeyDown(key); }
    void OnSysKeyDown(int key) override;
    void OnMouseMove(unsigned flags, POINT point) override;
    void OnLButtonUp(unsigned flags, POINT point) override;
    void OnLButtonDblClk(unsigned flags, POINT point) override;
    void OnButtonDown(int button, POINT point) override;
    void OnButtonUp(int button, POINT point) override;
    void ShowEditMenu(POINT point) const;

    PointerChoice m_mouse{.pointer = kEditBuiltIns.mousePointer};
    bool m_keepsLoadedText = false;
};
