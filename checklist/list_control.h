#pragma once

#include "checklist/list_frame.h"
#include "checklist/list_items.h"
#include "checklist/list_kind.h"
#include "checklist/mnemonics.h"
#include "shared/property_table.h"
#include "shared/screen_tip.h"

/// The attributes of a font as separate values. They are stored and saved as defaults, but draw nothing.
struct FontValues {
    BOOL bold = FALSE;
    BOOL italic = FALSE;
    std::string name;
    float size = kListBuiltIns.fontSize;
    BOOL strikethru = FALSE;
    BOOL underline = FALSE;
};

/// A framed list of items with a glyph each: all that the check list and the option list have in common.
///
/// The current item and the items of a press may lie outside the list at any time, and so are bounded where used.
class CMXListCtrl : public Control {
public:
    using Row = PropertyRow<CMXListCtrl>;
    using Table = PropertyTable<CMXListCtrl>;

    /// The numbers of the members that both lists have, and number alike.
    enum SharedId : DISPID {
        kFontBold = 1,
        kFontItalic,
        kFontName,
        kFontStrikethru,
        kFontUnderline,
        kListIndex,
        kShadowColor,
        kItemForeColor,
        kItemFontBold,
        kItemFontItalic,
        kItemFontName,
        kItemFontStrikethru,
        kItemFontUnderline,
        kThreeD,
        kBorderStyle,
        kBorderEffect,
        kListCount,
        kValue,
        kAlignment,
        kItemAlignment,
        kCaption,
        kItemGap,
        kLeftMargin,
        kSpacing,
        kTopMargin,
        kHdnHeight,
        kHdnWidth,
        kFontSize,
        kItemFontSize,
        kItemFont = 34,
    };

protected:
    static constexpr int16_t kNoItem = -1;

    explicit CMXListCtrl(const ControlClass& controlClass);

    /// Adds the members and the rest that both lists declare alike to a list's own.
    static ControlClass DescribeClass(std::string_view progId, CoClassInfo type,
                                      std::function<Ref<IUnknown>()> create);
    /// A list's own rows, in the order of their numbers, with those that both have, in the order of their members.
    static std::vector<Row> WithSharedRows(std::vector<Row> rows);
    static std::vector<Member> Events();

    // What each list decides for itself.

    virtual bool IsSet(int index) const = 0;
    virtual bool IsPressed(int index) const {
        return m_mouseDown && m_hotItem == index && m_mouseDownItem == index;
    }
    virtual void DrawGlyph(HDC dc, HBITMAP sheet, POINT at, int column) const = 0;
    /// A press has ended on the item where it began.
    virtual void OnItemClicked(int16_t index) = 0;
    /// By the arrow keys: -1 or 1. The list is not empty.
    virtual void MoveCurrentItem(int step) = 0;
    virtual void ReportMnemonic() = 0;

    // Items.

    int16_t GetListCount() const { return static_cast<int16_t>(m_items.size()); }
    bool HasItem(int index) const { return index >= 0 && index < GetListCount(); }
    bool IsItemEnabled(int index) const { return HasItem(index) && m_items[index].enabled; }
    /// Refuses an index outside the list.
    CMXListItem& ItemAt(int index);
    /// The index so many places from the current item, going round at the ends.
    int16_t IndexFromCurrent(int steps) const;

    std::string GetList(int16_t index) { return ItemAt(index).text; }
    void ReplaceText(int16_t index, const std::string& text);
    std::string GetItemCaption(int16_t index) { return std::string{ItemAt(index).caption()}; }
    void SetItemCaption(int16_t index, const std::string& caption);
    bool GetItemEnabled(int16_t index) { return ItemAt(index).enabled; }
    void SetItemEnabled(int16_t index, BOOL enabled);
    virtual void SetContents(const std::string& contents);
    virtual void RebuildItems();

    // These report nothing. The current item stays the same item where it can.

    void StoreListIndex(int16_t index);
    /// False when the list is full.
    bool InsertItem(const std::string& text, const Variant& index);
    CMXListItem TakeItem(int16_t index);

    // Properties.

    /// Marks the control modified and repaints it.
    void Touch();
    /// The end of every accepted write: the same, and the report of the property.
    void Accepted(DISPID id);
    static void AfterFontWrite(Control& control, DISPID id);
    static bool IsBoolean(BOOL value) { return value >= -1 && value <= 1; }
    void Require(bool valid, int messageId) const;

    virtual void SetFrameCaption(const std::string& caption);
    virtual void SetSpacing(float spacing);
    // The change actions of rows that report without a repaint.
    static void ToolTipChanged(CMXListCtrl& list, const Written& written);
    static void PointerChanged(CMXListCtrl& list, const Written& written);
    Ref<IPicture> GetMouseIcon();
    void SetMouseIcon(const Ref<IPicture>& icon);
    int32_t GetHdnHeight() const { return GetControlSize().cy; }
    int32_t GetHdnWidth() const { return GetControlSize().cx; }

    // Storage, in the pieces that the two lists put in different orders.

    /// The base version exchanges the version and the stock properties.
    void DoPropExchange(PropExchange& exchange) override;
    // What is stored by hand between the rows of the table.
    /// Of an older set, it takes the font and the border style but leaves the list.
    static void ExchangeBorderAndContents(CMXListCtrl& list, PropExchange& exchange);
    static void ExchangeMouseIcon(CMXListCtrl& list, PropExchange& exchange);
    static void ExchangeFontValues(CMXListCtrl& list, PropExchange& exchange);
    static void ExchangeItemFontValues(CMXListCtrl& list, PropExchange& exchange);
    static void KeepLoadedListIndexInReach(CMXListCtrl& list, PropExchange& exchange);
    static void ExchangeItemFont(CMXListCtrl& list, PropExchange& exchange);

    // Input.

    void OnKeyDown(int key) override;
    /// Takes the focus, and tracks the press if it is on an item.
    void BeginPress(POINT point);
    /// A list that gets the focus other than by a press or a mnemonic makes its first item current, unless one is.
    void EnsureCurrentItem();
    /// Whether the focus that is arriving was brought by a mnemonic, which reports the choice itself.
    bool IsFocusFromMnemonic() const { return m_focusCause == FocusCause::Mnemonic; }

    const bool m_newLook;
    const std::shared_ptr<const Glyphs> m_glyphs;

    ListItems m_items;
    /// As last set. Changes to the items do not show in it.
    std::string m_contents;
    int16_t m_listIndex = kNoItem;

    BOOL m_threeD = kListBuiltIns.threeD;
    FontValues m_itemFontValues;
    FontHolder m_itemFont{[this] { Touch(); }};
    std::string m_toolTip = kListBuiltIns.toolTip;
    CMXScreenTip m_tip{*this, m_toolTip};
    int16_t m_mousePointer = kListBuiltIns.mousePointer;

private:
    struct RowLayout;
    /// What is giving the list the focus, while it does.
    enum class FocusCause { Other, Press, Mnemonic };

    static void Reports(CMXListCtrl& list, const Written& written) { list.Accepted(written.id); }
    /// Kept in pixels, shown and saved in the container's units.
    static Row lengthProperty(DISPID id, std::string_view name, int16_t CMXListCtrl::*field, int16_t builtIn,
                              auto setter);
    void SetLength(DISPID id, int16_t& pixels, float length);
    void SetLeftMargin(float margin) { SetLength(kLeftMargin, m_leftMargin, margin); }
    void SetTopMargin(float margin) { SetLength(kTopMargin, m_topMargin, margin); }
    void SetItemGap(float gap);
    void SetBorderStyle(int16_t style);
    void SetThreeD(BOOL threeD);
    void SetItemFont(const Ref<IFont>& font);
    static FONTDESC DefaultItemFont() { return {.size{9 * CY::kScale}}; }
    std::optional<std::string> OnGetDisplayString(DISPID id) override;
    std::optional<PageOfProperty> OnMapPropertyToPage(DISPID id) override;

    void OnResetState() override;
    void ReadSavedDefaults();
    void KeepListIndexInReach();

    void OnDraw(HDC dc, const RECT& bounds, const RECT& invalid) override;
    void OnDrawMetafile(HDC metafile, const RECT& bounds) override;
    void DrawList(HDC dc, SIZE size) const;
    void DrawItems(HDC dc, SIZE size) const;
    void DrawItem(HDC dc, int index, const RowLayout& row) const;
    RowLayout FirstRow(SIZE size) const;
    HBITMAP GlyphSheet() const { return m_threeD ? m_glyphs->threeD : m_glyphs->flat; }
    COLORREF Background() const { return m_threeD ? kLightGray : TranslateColor(GetBackColor()); }
    COLORREF CaptionColor() const;
    bool GlyphsAtRight() const { return Alignment{m_itemAlignment} == Alignment::Right; }

    bool PreTranslateMessage(const MSG& msg) override;
    CONTROLINFO OnGetControlInfo() override;
    void OnMnemonic(const MSG& msg) override;
    void OnEnabledChanged() override;
    void OnMouseMove(unsigned flags, POINT point) override;
    void OnLButtonUp(unsigned flags, POINT point) override;
    void OnTimer(uint16_t id) override;
    bool OnSetCursor(HWND window, int hitCode) override;
    void OnCancelMode() override;
    void OnDestroy() override;
    void EndPress(POINT point);
    void AbandonMouse();
    int16_t RowAt(int y, int firstRowTop) const;
    int16_t HitTestGlyph(POINT point) const;
    int16_t HitTestCaption(POINT point) const;
    /// Answers whether the hot item changed, which it does only over another enabled item.
    bool TrackHotItem(POINT point);

    std::string m_frameCaption;
    FontValues m_fontValues;
    OLE_COLOR m_shadowColor = kListBuiltIns.shadowColor;
    OLE_COLOR m_itemForeColor = kListBuiltIns.itemForeColor;
    int16_t m_borderStyle = kListBuiltIns.borderStyle;
    int16_t m_borderEffect = kListBuiltIns.borderEffect;
    int16_t m_alignment = kListBuiltIns.alignment;
    int16_t m_itemAlignment = kListBuiltIns.itemAlignment;
    int16_t m_leftMargin = kListBuiltIns.leftMargin;
    int16_t m_topMargin = kListBuiltIns.topMargin;
    int16_t m_spacing = kListBuiltIns.spacing;
    int16_t m_itemGap = kListBuiltIns.itemGap;
    PictureHolder m_mouseIcon;

    /// As the container was last told them.
    Mnemonics m_mnemonics;
    FocusCause m_focusCause = FocusCause::Other;
    bool m_mouseDown = false;
    int16_t m_hotItem = kNoItem;
    int16_t m_mouseDownItem = kNoItem;
};
