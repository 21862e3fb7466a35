#pragma once

#include "combo/columns.h"
#include "combo/combo_parts.h"
#include "controlbase/bound_control.h"
#include "platform/user/controls/combo_box.h"
#include "shared/column_widths.h"
#include "shared/property_table.h"

/// The combo box's built-in values: what a stored set that lacks the property gives, and so what a new combo box
/// has where no default is saved, and what the Defaults page's "Reset Default" saves.
struct ComboBuiltIns {
    OLE_COLOR backColor = SystemColor(COLOR_WINDOW);
    OLE_COLOR foreColor = SystemColor(COLOR_WINDOWTEXT);
    /// Flat.
    int16_t appearance = 0;
    /// None.
    int16_t autoSearch = 0;
    /// None.
    int16_t borderEffect = 0;
    const char* colDelim = "";
    const char* colWidths = "";
    BOOL disableNoScroll = FALSE;
    BOOL extended = FALSE;
    BOOL integralHeight = TRUE;
    /// None, for the list's own size.
    int32_t listBoxHeight = 0;
    int32_t listBoxWidth = 0;
    const char* listDataFields = "";
    /// No limit.
    int16_t maxLength = 0;
    BOOL sorted = FALSE;
    /// A drop-down combo.
    int16_t style = 0;
    /// Only the first visible column.
    int16_t textDisplay = 0;
    /// The whole row.
    int16_t valueCol = -1;
};

constexpr ComboBuiltIns kComboBuiltIns;

/// A combo box of several columns. It subclasses the system's combo box, whose list holds the items at run time;
/// at design time it only draws a picture of itself.
class CMXComboBoxCtrl : public CMXBoundControl {
public:
    CMXComboBoxCtrl();

    static const ControlClass& Class();
    /// Its properties' table, which its pages share.
    static const PropertyTable<CMXComboBoxCtrl>& Properties();
    /// The longest ColDelim.
    static constexpr int kDelimiterLength = 1;

    /// The numbers of the control's own members.
    enum Id : DISPID {
        kColDelim = 1,
        kBorderEffect,
        kColWidths,
        kDisableNoScroll,
        kExtended,
        kIntegralHeight,
        kListBoxHeight,
        kListBoxWidth,
        kListDataFields,
        kMaxLength,
        kSorted,
        kStyle,
        kTextDisplay,
        kValueCol,
        kAutoSearch,
        kListDataSource,
        kContents,
        kFontBold = 19,
        kFontItalic,
        kFontName,
        kFontSize,
        kFontStrikethru,
        kFontUnderline,
        kDropped = 18,
        kFoundIndex = 25,
        kListIndex,
        kNewIndex,
        kSelLength,
        kSelStart,
        kSelText,
        kValue,
        kSearchString,
        kStartSearch,
        kMouseIcon,
        kMousePointer,
        kListCount,
        kToolTip,
        kAddItem,
        kClear,
        kRemoveItem,
        kSetRedraw,
        kFindString,
        kFindStringExact,
        kSelectString,
        kColWidth,
        kItemData,
        kList,
    };

private:
    friend class CMXComboPart;
    friend class CMXComboEdit;
    friend class CMXComboList;

    enum Event : DISPID { kChange = 1, kCloseUp, kDropDown, kNewItem };

    // The members that hold these are plain numbers, because a value outside them is stored too, and acts as 0.
    enum Style : int16_t { kDropdownCombo, kSimpleCombo, kDropdownList };
    enum AutoSearch : int16_t { kNoSearch, kUniqueMatch, kIncrementalSearch };
    enum BorderEffect : int16_t { kNoEffect, kRaised, kLowered };
    enum TextDisplay : int16_t { kFirstVisible, kAllVisible };
    enum Appearance : int16_t { kFlat, kThreeD };
    static_assert(kComboBuiltIns.style == kDropdownCombo && kComboBuiltIns.appearance == kFlat &&
                  kComboBuiltIns.autoSearch == kNoSearch && kComboBuiltIns.borderEffect == kNoEffect &&
                  kComboBuiltIns.textDisplay == kFirstVisible);

    /// Work that must wait until the notification that asks for it is over.
    enum Posted : unsigned { kSizeList = 0x8000, kSelectionChanged, kDataEvent, kFireDropDown };

    static constexpr int kNoItem = -1;

    // The table of properties, in combo_class.cpp.
    static std::vector<PropertyRow<CMXComboBoxCtrl>> WindowRows();
    static std::vector<PropertyRow<CMXComboBoxCtrl>> ListRows();
    static std::vector<PropertyRow<CMXComboBoxCtrl>> CommonRows();
    /// Stored with the saved default in the place of the built-in value.
    template <class T>
    static PropertyRow<CMXComboBoxCtrl> withSavedDefault(DISPID id, std::string_view name,
                                                         T CMXComboBoxCtrl::*field, std::type_identity_t<T> builtIn,
                                                         auto setter) {
        return withSavedDefault(property(id, name, field, setter), field, builtIn);
    }
    template <class T>
    static PropertyRow<CMXComboBoxCtrl> withSavedDefault(Member member, T CMXComboBoxCtrl::*field,
                                                         std::type_identity_t<T> builtIn);
    std::optional<PageOfProperty> OnMapPropertyToPage(DISPID id) override;

    // Storing and changing properties, in combo_properties.cpp.
    bool PersistsFont() const override { return true; }
    bool PersistsMousePointer() const override { return true; }
    bool PersistsToolTip() const override { return true; }
    void DoPropExchange(PropExchange& exchange) override;
    void ExchangeContents(PropExchange& exchange);
    void OnResetState() override;
    void ResetMembers();
    void OnAmbientPropertyChange(DISPID id) override;
    void OnBackColorChanged() override;
    void ReportChange(DISPID id);
    void ReportAtDesignTime(DISPID id);
    /// What a write of a member does besides storing it: `changed` at any time, then `atRunTime` in run mode, then
    /// the report at design time.
    using MemberAction = void (*)(CMXComboBoxCtrl&);
    void OnMemberChanged(Id id, MemberAction changed = nullptr, MemberAction atRunTime = nullptr);
    void ApplyAtRunTime(Id id);
    static bool IsStyle(int16_t value) { return value >= kDropdownCombo && value <= kDropdownList; }
    void SetStyle(int16_t style);
    void SetAppearance(int16_t appearance);

    // The window, in combo_window.cpp.
    void PreCreateWindow(CREATESTRUCT& description) override;
    LRESULT WindowProc(const MSG& msg) override;
    bool PreTranslateMessage(const MSG& msg) override;
    bool OnCreate() override;
    void OnDestroy() override;
    void OnChildCreated(HWND child);
    void OnChar(int character) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    void OnButtonDown(int, POINT) override { Default(); }
    void OnButtonUp(int, POINT) override { Default(); }
    void OnButtonDblClk(int, POINT) override { Default(); }
    void OnCancelMode() override { Default(); }
    void RestoreList();
    void RestoreSelection();
    void ForgetSavedItems();

    // Sizes, in combo_sizes.cpp.
    bool OnSetExtent(SIZE extent) override;
    void OnSize(SIZE client) override;
    void OnFontChanged() override;
    void MeasureFont();
    int RowHeight() const;
    void SetItemHeights() const;
    void SizeDropDownList() const;

    // Drawing, in combo_drawing.cpp.
    void OnPaint() override { PaintByOnDraw(); }
    void OnNcPaint() override;
    void OnDraw(HDC dc, const RECT& bounds, const RECT& invalid) override;
    void OnDrawMetafile(HDC metafile, const RECT& bounds) override;
    HBRUSH OnCtlColor(HDC dc, HWND asker) const;
    /// `overList` is for a simple combo's field, whose bottom line is also the top of the list. Answers what lies
    /// inside.
    RECT DrawBorderEffect(HDC dc, const RECT& rect, bool overList = false) const;
    void DrawBorderEffectAround(HWND hwnd, bool overList = false) const;
    void RefreshFrames() const;
    void DrawPicture(HDC dc, const RECT& bounds);
    RECT PartInPicture(HWND part, const RECT& bounds) const;
    /// Each answers the rectangle that is left for the text.
    RECT DrawNewerFrame(HDC dc, const RECT& bounds) const;
    RECT DrawOlderFrame(HDC dc, const RECT& bounds) const;

    // Columns, in combo_columns.cpp.
    void ParseColWidths() { m_colWidths = ColumnWidths::Parse(m_strColWidths); }
    int16_t GetColWidth(int16_t column) const;
    void SetColWidth(int16_t column, int16_t width);
    int16_t EffectiveWidth(size_t column) const;
    char delimiter() const { return DelimiterFrom(m_strColDelim); }
    std::string_view GetColumnText(std::string_view item) const { return ColumnOf(item, delimiter(), m_nValueCol); }
    std::string_view TextForEditField(std::string_view item) const;
    void DrawItem(const DRAWITEMSTRUCT& item) const;
    void DrawColumns(HDC dc, const RECT& rect, std::string_view text) const;

    // Items, text and selection, in combo_items.cpp.
    /// Sends a message to the system's combo box. CB_ERR without a window, or for an index too large to be sent.
    int32_t Ask(unsigned message, int32_t index = 0, LPARAM lParam = 0) const;
    int32_t Ask(unsigned message, int32_t index, std::string_view text) const;
    std::optional<std::string> ItemText(int32_t index) const;
    bool IsDropped() const { return Ask(CB_GETDROPPEDSTATE) > 0; }
    std::string GetContents();
    void SetContents(const std::string& contents);
    void FillFromContents() const;
    int32_t AddItem(std::string_view text, const Variant& index);
    int32_t RemoveItem(int32_t index);
    void Clear();
    std::string GetList(int32_t index) const;
    void SetList(int32_t index, const std::string& text);
    void SetItemData(int32_t index, int32_t data);
    void SetListIndex(int32_t index);
    int32_t Search(unsigned message, std::string_view text, const Variant& startAfter);
    void SetSearchString(const std::string& text);
    std::string GetText();
    void SetText(const std::string& text);
    std::string GetValue() const;
    void SetValue(const std::string& value);

    struct TextSelection {
        int16_t start;
        int16_t end;
    };
    TextSelection GetEditSelection() const;
    /// The selection within the text that the field shows; none when the field cannot say.
    std::optional<TextSelection> GetSelectedPart(const std::string& text) const;
    void SetEditSelection(int start, int end) const;
    int16_t GetSelStart() const { return GetEditSelection().start; }
    void SetSelStart(int16_t start);
    int16_t GetSelLength() const { return static_cast<int16_t>(GetEditSelection().end - GetSelStart()); }
    void SetSelLength(int16_t length) { SetEditSelection(GetSelStart(), GetSelStart() + length); }
    std::string GetSelText() const;
    void SetSelText(const std::string& text);
    void RequireEditField() const;

    // What the person does, in combo_events.cpp.
    void OnNotification(uint16_t code);
    void OnSelectionChanged();
    void OnEditChanged();
    void CompleteUniqueMatch(const std::string& typed);
    void SearchIncrementally(const std::string& typed);
    /// Leaves the edit field as the person typed it.
    void SelectQuietly(int32_t index);

    // The list from a data source, in combo_binding.cpp.
    void OnListDataSourceChanged();
    void OnColumnsChanged() override;
    void BindListFields();
    void FillFromCursor();
    bool ReadItemsFromCursor();
    /// False when the list is full.
    bool AddRow(std::span<const std::string_view> fields);
    HRESULT NDB_DidEvent(DISPID id, uint32_t events, DBReasons reasons) override;
    void OnDataEvent(uint32_t events);

    int32_t m_lFoundIndex = kNoItem;
    int32_t m_lNewIndex = kNoItem;
    int32_t m_lStartSearch = kNoItem;
    std::string m_strSearchString;
    /// While a run-time window exists, these two are only what was last read or written.
    std::string m_strContents;
    std::string m_strText;

    int16_t m_nStyle = kComboBuiltIns.style;
    int16_t m_nAppearance = kComboBuiltIns.appearance;
    int16_t m_nBorderEffect = kComboBuiltIns.borderEffect;
    int16_t m_nTextDisplay = kComboBuiltIns.textDisplay;
    int16_t m_nAutoSearch = kComboBuiltIns.autoSearch;
    int16_t m_nMaxLength = kComboBuiltIns.maxLength;
    int32_t m_lListBoxHeight = kComboBuiltIns.listBoxHeight;
    int32_t m_lListBoxWidth = kComboBuiltIns.listBoxWidth;
    BOOL m_bDisableNoScroll = kComboBuiltIns.disableNoScroll;
    BOOL m_bExtended = kComboBuiltIns.extended;
    BOOL m_bIntegralHeight = kComboBuiltIns.integralHeight;
    BOOL m_bSorted = kComboBuiltIns.sorted;

    std::string m_strColDelim = kComboBuiltIns.colDelim;
    std::string m_strColWidths = kComboBuiltIns.colWidths;
    ColumnWidths m_colWidths;
    int16_t m_nValueCol = kComboBuiltIns.valueCol;

    Ref<IUnknown> m_pListDataSource;
    std::string m_strListDataFields = kComboBuiltIns.listDataFields;
    /// For each field, the position of its column among the cursor's.
    std::vector<size_t> m_fieldColumns;
    /// For each field, the length of its longest text in the last fill.
    std::vector<int> m_fieldMaxLengths;

    /// Set while AutoSearch changes the selection itself.
    bool m_bSearching = false;
    /// The item that the incremental search found, which is drawn as if selected.
    int m_nHighlight = kNoItem;

    CMXComboEdit m_wndEdit{*this};
    CMXComboList m_wndList{*this};
    Brush m_brushBack{GetSysColor(COLOR_WINDOW)};
    Brush m_brushAmbient{GetSysColor(COLOR_WINDOW)};
    int m_nFontHeight = 1;
    /// The unit of column widths.
    int m_nMaxCharWidth = 1;
    int m_nAveCharWidth = 1;

    /// What one window hands on to the next.
    struct SavedItem {
        std::string text;
        int32_t data;
    };
    std::vector<SavedItem> m_savedItems;
    int m_nSavedIndex = kNoItem;
};
