#pragma once

#include "controlbase/bound_control.h"
#include "platform/user/controls/scroll_bar.h"
#include "shared/column_widths.h"
#include "shared/property_table.h"
#include "shared/screen_tip.h"
#include "vlist/list_layout.h"
#include "vlist/row_cache.h"
#include "vlist/row_reader.h"
#include "vlist/row_selection.h"

/// The list's built-in values: what a stored set that lacks the property gives, and so what a new list has. Those
/// that are stored without a default keep the value that the list was made with.
struct VListBuiltIns {
    OLE_COLOR headingsBackColor = SystemColor(COLOR_WINDOW);
    OLE_COLOR headingsForeColor = SystemColor(COLOR_WINDOWTEXT);
    int16_t borderEffect = static_cast<int16_t>(Effect::None);
    /// A single line.
    int16_t borderStyle = 1;
    OLE_COLOR shadowColor = 0;
    /// None.
    int16_t multiSelect = 0;
    const char* colDelim = "\t";
    int32_t cacheSize = 1000;
    BOOL hScroll = FALSE;
    int32_t listCount = 0;
    const char* listDataFields = "";
    const char* colWidths = "";
    /// The whole row.
    int16_t valueCol = -1;
    /// Stored; the list always shows its headings plain.
    int16_t headingsEffect = static_cast<int16_t>(Effect::Pop);
    const char* toolTip = "MXVList";
    int16_t mousePointer = 0;
    /// Also for a stored set older than the property.
    int16_t readAheadCount = 100;
};

constexpr VListBuiltIns kVListBuiltIns;

/// A list box of any length. It does not hold its rows but fetches those that it shows, from the cursor in
/// ListDataSource or else through the QueryItem event, and keeps the latest in a cache.
///
/// Whatever needs a row's text may therefore run a handler, which may change anything or close the control.
class CMXVListCtrl : public CMXBoundControl {
public:
    CMXVListCtrl();

    static const ControlClass& Class();
    /// Its properties' table, which its page shares.
    static const PropertyTable<CMXVListCtrl>& Properties();

    /// The numbers of the list's own members.
    enum Id : DISPID {
        kListDataSource = 1,
        kColWidths,
        kValueCol,
        kReadAheadCount,
        kColDelim,
        kShadowColor,
        kListCount,
        kListIndex,
        kTopIndex,
        kFontName,
        kFontBold,
        kFontItalic,
        kFontUnderline,
        kFontSize,
        kFontStrikethru,
        kSelCount,
        kCacheSize,
        kValue,
        kListDataFields,
        kBorderEffect,
        kMultiSelect,
        kHScroll,
        kColHeadingsBackColor,
        kColHeadingsForeColor,
        kColHeadingsFont,
        kColHeadingsEffect,
        kAutoRecordcount,
        kToolTip,
        kMousePointer,
        kClear,
        kColWidth,
        kSelected,
        kColumnHeadings,
        kItemData,
        kList,
    };

private:
    /// The property may hold any other number; then neither keys nor clicks select.
    enum class MultiSelect : int16_t { None, Simple, Extended };

    static constexpr DISPID kQueryItemId = 1;

    /// Posted; l: the DBEVENT_ flags.
    static constexpr unsigned kDataEventMessage = WM_USER + 2;

    static constexpr int16_t kWholeRow = -1;
    static_assert(kVListBuiltIns.valueCol == kWholeRow);
    static constexpr int16_t kLastSystemPointer = 14;
    static constexpr int kUsualRowHeight = 13;

    // The table of properties: vlist_class.cpp.
    static std::vector<PropertyRow<CMXVListCtrl>> Rows();
    std::optional<PageOfProperty> OnMapPropertyToPage(DISPID id) override;

    // Storage, and the window's life: vlist_control.cpp.
    void DoPropExchange(PropExchange& exchange) override;
    void ExchangeOwnProperties(PropExchange& exchange);
    void Serialize(PropExchange& exchange) override;
    void OnClose() override;
    void PreCreateWindow(CREATESTRUCT& description) override;
    LRESULT WindowProc(const MSG& msg) override;
    bool OnCreate() override;
    void OnDestroy() override;
    void OnSize(SIZE client) override;
    void OnBackColorChanged() override { Refresh(); }
    void OnFontChanged() override;
    void SetListFont(HFONT font);
    bool OnSetCursor(HWND window, int hitCode) override;

    // Properties and methods: vlist_properties.cpp.
    void ReportAll();
    void ReportAndRepaint();
    void RequireRunMode() const;
    size_t CheckedIndex(int32_t index) const;
    void OnColWidthsChanged();
    int16_t GetColWidth(int16_t column) const { return ColumnWidth(CheckedIndex(column)); }
    void SetColWidth(int16_t column, int16_t width);
    std::string GetColumnHeading(int16_t index) const;
    void SetColumnHeading(int16_t index, std::string text);
    void SetListCount(int32_t count);
    int32_t GetListIndex() const;
    void SetListIndex(int32_t row);
    int32_t GetTopIndex() const;
    void SetTopIndex(int32_t row);
    std::string GetValue() { return GetList(static_cast<int32_t>(m_lListIndex)); }
    void SetValue(const std::string& value);
    std::string GetList(int32_t row);
    std::optional<std::string> ValueOfRow(Row row);
    int32_t GetItemData(int32_t row) const;
    void SetItemData(int32_t row, int32_t data);
    void SetSelected(int32_t row, bool selected);
    void OnCacheSizeChanged();
    void OnBorderEffectChanged();
    void RearrangeForEffects();
    void OnHScrollChanged();
    void SetHeadingsFont(const Ref<IFont>& font);
    void OnToolTipChanged();
    void SetMousePointer(int16_t pointer);
    void Clear();

    // Where rows come from: vlist_rows.cpp.
    ColumnTexts SplitRow(Row row);
    std::string GetRowText(Row row);
    std::string FetchRows(Row row);
    std::string QueryItem(Row row);
    void CountRows();
    void BindListFields();
    void ChooseFields();
    void OnColumnsChanged() override { ChooseFields(); }
    void OnListDataSourceChanged();
    HRESULT NDB_DidEvent(DISPID id, uint32_t events, DBReasons reasons) override;
    void OnDataEvent(uint32_t events);
    void DropFetchedRows();

    // The scroll bars: vlist_scrolling.cpp.
    void CreateScrollBars();
    void PlaceVScroll() const;
    void PlaceHScroll() const;
    void ShowVScroll(bool show) const;
    void FitVScrollToCount();
    int PageRows() const { return m_nVisibleRows - 1; }
    RowRange VisibleRows() const { return {m_lTopIndex, m_lTopIndex + PageRows()}; }
    Row GreatestTopRow() const { return std::max<Row>(m_lListCount - Row{PageRows()}, 0); }
    int64_t GreatestLeftOffset() const;
    void SyncVScroll();
    void SetTopRow(Row row);
    void SetLeftOffset(int64_t offset);
    void OnVScroll(WPARAM code, int thumb);
    void OnHScroll(WPARAM code, int thumb);

    // Painting: vlist_painting.cpp.
    ListLayout Layout() const;
    void ComputeVisibleRows() { m_nVisibleRows = Layout().GetVisibleRows(); }
    int16_t ColumnWidth(size_t column) const;
    void InvalidateList(bool erase) const;
    bool OnEraseBkgnd(HDC dc) override;
    void OnDraw(HDC dc, const RECT& bounds, const RECT& invalid) override;
    void OnDrawMetafile(HDC metafile, const RECT& bounds) override;
    void PaintList(HDC dc, const RECT& bounds);
    void PaintDesignFace(HDC dc, const RECT& bounds) const;
    void PaintHeadings(HDC dc) const;
    void PaintRows(HDC dc);
    void RedrawRow(Row row);
    void DrawRow(HDC dc, const RECT& rect, Row row, const ColumnTexts& columns);
    int64_t DrawColumns(HDC dc, const RECT& rect, const ColumnTexts& columns) const;
    void ShowFocusFrame(bool show);
    void MoveFocusRow(Row row);
    void ToggleFocusFrame();

    // The selection: vlist_selection.cpp.
    bool IsRowSelected(Row row) const;
    int32_t CountSelected() const;
    void SetRowSelected(Row row, bool selected);
    void SelectRow(Row row, unsigned flags);
    void SelectSingleRow(Row row);
    void SelectInExtendedList(Row row, unsigned flags);
    void ToggleRow(Row row);
    void ExtendSelection(Row row);
    void RestartSelection(Row row);
    void RedrawRows(const RowRange& rows, const RowRange& except = {});
    void MakeCurrent(Row row);
    void ReportChoice();

    // The mouse: vlist_mouse.cpp.
    Row RowFromPoint(POINT point) const;
    void OnLButtonDown(unsigned flags, POINT point) override;
    void OnLButtonUp(unsigned flags, POINT point) override;
    void OnButtonDown(int button, POINT point) override;
    void OnButtonDblClk(int button, POINT point) override;
    void OnMouseMove(unsigned flags, POINT point) override;
    void OnCancelMode() override;
    void OnTimer(uint16_t id) override;
    HWND ScrollBarAt(POINT point) const;
    bool PassPressToScrollBar(POINT point) const;
    void DismissTip();
    void TrackDrag(unsigned flags, POINT point);
    void StartAutoScroll(unsigned flags, POINT point);
    void StopAutoScroll();
    void AutoScroll(bool down, unsigned flags);

    // The keyboard: vlist_keyboard.cpp.
    bool PreTranslateMessage(const MSG& msg) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    void OnKeyDown(int key) override;
    bool HandleNavKey(int key);
    bool HasRowBelowFocus() const { return m_lFocusRow + 1 < m_lListCount; }
    void SelectFocusRow();
    void StepUp();
    void StepDown();
    void StepTo(Row row);
    void ScrollIntoView(Row row);
    void PageUp();
    void PageDown();
    void JumpTo(Row row, Row top);
    void ArriveAt(Row row);

    // The rows.
    Ref<IUnknown> m_pListDataSource;
    std::string m_strListDataFields = kVListBuiltIns.listDataFields;
    std::vector<DBCOLUMNID> m_aFieldColumns;
    int16_t m_nReadAheadCount = kVListBuiltIns.readAheadCount;
    RowReader m_reader;
    CMXRowCache m_rowCache;
    int32_t m_lCacheSize = kVListBuiltIns.cacheSize;
    int32_t m_lListCount = kVListBuiltIns.listCount;
    std::map<Row, int32_t> m_mapItemData;
    /// How many QueryItem events have not returned yet.
    int m_nestedQueries = 0;

    // The columns.
    std::string m_strColDelim = kVListBuiltIns.colDelim;
    std::string m_strColWidths = kVListBuiltIns.colWidths;
    ColumnWidths m_colWidths;
    ColumnTexts m_headings;
    int16_t m_nValueCol = kVListBuiltIns.valueCol;

    // The selection. When it is single, it is just the current row.
    int16_t m_nMultiSelect = kVListBuiltIns.multiSelect;
    Row m_lListIndex = kNoRow;
    Row m_lFocusRow = 0;
    Row m_lAnchorRow = kNoRow;
    RowSelection m_selection;

    // The view.
    HWND m_vScroll;
    HWND m_hScroll;
    BOOL m_bHScroll = kVListBuiltIns.hScroll;
    Row m_lTopIndex = 0;
    int m_nVisibleRows = 0;
    int m_nLeftOffset = 0;
    /// Of the widest row since the last paint began.
    int m_nContentWidth = 0;
    HFONT m_hListFont;
    int m_nItemHeight = kUsualRowHeight;
    /// The unit of column widths. It is the system font's, whatever the control's.
    int m_nAveCharWidth;
    /// Whether the focus row carries its frame on the screen. The frame inverts, so all painting must agree on
    /// this.
    bool m_focusFrameShown = false;
    uint16_t m_nScrollTimer = 0;

    // The look.
    int16_t m_nBorderEffect = kVListBuiltIns.borderEffect;
    OLE_COLOR m_clrShadow = kVListBuiltIns.shadowColor;
    int16_t m_nHeadingsEffect = kVListBuiltIns.headingsEffect;
    OLE_COLOR m_clrHeadingsBack = kVListBuiltIns.headingsBackColor;
    OLE_COLOR m_clrHeadingsFore = kVListBuiltIns.headingsForeColor;
    /// Only kept: the headings are drawn in the list's font.
    FontHolder m_fontHeadings;
    int16_t m_nMousePointer = kVListBuiltIns.mousePointer;
    std::string m_strToolTip = kVListBuiltIns.toolTip;
    CMXScreenTip m_tip{*this, m_strToolTip};
};
