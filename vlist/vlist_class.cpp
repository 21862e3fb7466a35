// What the library and its control declare.

#include "resources/vlist/general_page.h"
#include "resources/vlist/resources.h"
#include "shared/about_box.h"
#include "shared/control_module.h"
#include "shared/font_members.h"
#include "vlist/vlist_control.h"
#include "vlist/vlist_page.h"

namespace {

// Adds a constant whose value does not follow from its place. The names in the hidden enumMP run
// from _MP_DEFAULT at 0 to _MP_SIZEALL at 14, and _MP_CUSTOM then jumps to 99.
std::vector<EnumConstant> WithConstant(std::vector<EnumConstant> constants, const EnumConstant& last) {
    constants.push_back(last);
    return constants;
}

// A name's place in its list is its value, so names must not be reordered or inserted in the
// middle. The names for the border effect have to keep step with Effect, from None at 0 to Inset
// at 4; Plain, at 5, is not offered. The rows of the property table refer to these enumerations by
// name, so a renamed one has to be renamed there too. The two pointer lists differ at their ends:
// custom is 99 in enumMP, which MousePointer uses, and 15 in MousePointerC.
std::vector<EnumInfo> Enumerations() {
    return {
        {"enumBorderEffect", CountedFromZero({"BorderEffectNone", "BorderEffectPop", "BorderEffectDrop",
                                              "BorderEffectShadow", "BorderEffectInset"})},
        {"ConstantsMultiSelect", CountedFromZero({"MultiSelectNone", "MultiSelectSimple", "MultiSelectExtended"})},
        {.name = "enumMP",
         .constants = WithConstant(
             CountedFromZero({"_MP_DEFAULT", "_MP_ARROW", "_MP_CROSS", "_MP_IBEAM", "_MP_ICON", "_MP_SIZE",
                              "_MP_SIZENESW", "_MP_SIZENS", "_MP_SIZENWSE", "_MP_SIZEEW", "_MP_UPARROW",
                              "_MP_HOURGLASS", "_MP_NODROP", "_MP_APPSTARTING", "_MP_SIZEALL"}),
             {"_MP_CUSTOM", 99}),
         .hidden = true},
        {"MousePointerC",
         CountedFromZero({"MX_DEFAULT", "MX_ARROW", "MX_CROSS", "MX_IBEAM", "MX_ICON", "MX_SIZE", "MX_SIZENESW",
                          "MX_SIZENS", "MX_SIZENWSE", "MX_SIZEEW", "MX_UPARROW", "MX_HOURGLASS", "MX_NODROP",
                          "MX_APPSTARTING", "MX_SIZEALL", "MX_CUSTOM"})},
    };
}

// Needs nothing from the control; the parameter is there because the AboutBox row in the property
// table calls its function with one.
void AboutBox(Control&) {
    ShowAboutBox(
        {.caption = "About MXVList Custom Control", .fileName = "MXVLIST16/32.OCX", .icon = kToolboxArtwork});
}

}  // namespace

// Builds the table that the rest of the control relies on: Class takes the dispatch members from
// it, and ExchangeOwnProperties looks up by id what it stores. A plainMember row works on a field
// directly and names the method that follows a change, while a property row goes through a getter
// and perhaps a setter. SelCount and List have only a getter, so they cannot be set.
// AutoRecordcount reads as true whatever is written to it. A new property that is to be saved
// needs an entry in ExchangeOwnProperties as well as its row here.
std::vector<PropertyRow<CMXVListCtrl>> CMXVListCtrl::Rows() {
    using C = CMXVListCtrl;
    using Row = PropertyRow<C>;
    // From here on Row means a row of this table and not the row number of the list. The built-in
    // values are shared with the constructor and with the loading of older forms, so a default is
    // changed in one place.
    const VListBuiltIns& builtIn = kVListBuiltIns;
    // Lets the stock BorderStyle row work on m_windowBorder with this control's own built-in
    // value. The written return type matters: without it the lambda would return a copy, and there
    // would be no member to write to.
    const Place<C, int16_t> border = [](C& list) -> int16_t& { return list.m_windowBorder; };
    // Some are stored without a built-in value: a reset leaves them as they are.
    return RowsOf<C>(
        memberProperty(kListDataSource, "ListDataSource", &C::m_pListDataSource, &C::OnListDataSourceChanged)
            .ofType(ICursor::kTypeName)
            .bindable(),
        plainMember(kColWidths, "ColWidths", &C::m_strColWidths, builtIn.colWidths, &C::OnColWidthsChanged)
            .onPage(row::text(IDC_COL_WIDTHS)),
        plainMember(kValueCol, "ValueCol", &C::m_nValueCol, builtIn.valueCol, &C::ReportAll)
            .onPage(row::integer(IDC_VALUE_COL)),
        // Stored by sets of the version that has it.
        plainMember(kReadAheadCount, "ReadAheadCount", &C::m_nReadAheadCount, builtIn.readAheadCount, &C::ReportAll)
            .storedByHand(),
        plainMember(kColDelim, "ColDelim", &C::m_strColDelim, builtIn.colDelim, &C::ReportAll)
            .storedWithoutBuiltIn()
            .onPage(row::text(IDC_COL_DELIM).atMost(1)),
        plainMember(kShadowColor, "ShadowColor", &C::m_clrShadow, builtIn.shadowColor, &C::ReportAndRepaint)
            .storedWithoutBuiltIn(),
        plain(kListCount, "ListCount", &C::m_lListCount, builtIn.listCount, &C::SetListCount)
            .storedWithoutBuiltIn(),
        property(kListIndex, "ListIndex", &C::GetListIndex, &C::SetListIndex),
        property(kTopIndex, "TopIndex", &C::GetTopIndex, &C::SetTopIndex),
        fontMember(kFontName, "FontName", FontAttribute::Name).runTimeRead(),
        fontMember(kFontBold, "FontBold", FontAttribute::Bold).runTimeRead(),
        fontMember(kFontItalic, "FontItalic", FontAttribute::Italic).runTimeRead(),
        fontMember(kFontUnderline, "FontUnderline", FontAttribute::Underline).runTimeRead(),
        fontMember(kFontSize, "FontSize", FontAttribute::Size).runTimeRead(),
        fontMember(kFontStrikethru, "FontStrikethru", FontAttribute::Strikethrough).runTimeRead(),
        property(kSelCount, "SelCount", &C::CountSelected).runTimeRead(),
        plainMember(kCacheSize, "CacheSize", &C::m_lCacheSize, builtIn.cacheSize, &C::OnCacheSizeChanged)
            .storedWithoutBuiltIn(),
        property(kValue, "Value", &C::GetValue, &C::SetValue).runTimeRead().defaultBound().asDefault(),
        plainMember(kListDataFields, "ListDataFields", &C::m_strListDataFields, builtIn.listDataFields,
                    &C::BindListFields),
        plainMember(kBorderEffect, "BorderEffect", &C::m_nBorderEffect, builtIn.borderEffect,
                    &C::OnBorderEffectChanged)
            .ofEnum("enumBorderEffect")
            .onPage(row::index(IDC_BORDER_EFFECT)),
        plainMember(kMultiSelect, "MultiSelect", &C::m_nMultiSelect, builtIn.multiSelect, &C::ReportAll)
            .ofEnum("ConstantsMultiSelect")
            .storedWithoutBuiltIn()
            .onPage(row::index(IDC_MULTI_SELECT)),
        plainMember(kHScroll, "HScroll", &C::m_bHScroll, builtIn.hScroll, &C::OnHScrollChanged)
            .storedWithoutBuiltIn(),
        plainMember(kColHeadingsBackColor, "ColHeadingsBackColor", &C::m_clrHeadingsBack, builtIn.headingsBackColor,
                    &C::ReportAndRepaint)
            .hidden(),
        plainMember(kColHeadingsForeColor, "ColHeadingsForeColor", &C::m_clrHeadingsFore, builtIn.headingsForeColor,
                    &C::ReportAndRepaint)
            .hidden(),
        property(
            kColHeadingsFont, "ColHeadingsFont", [](C& list) { return list.m_fontHeadings.object(); },
            &C::SetHeadingsFont)
            .hidden(),
        plainMember(kColHeadingsEffect, "ColHeadingsEffect", &C::m_nHeadingsEffect, builtIn.headingsEffect,
                    &C::RearrangeForEffects)
            .ofEnum("enumBorderEffect")
            .hidden(),
        property(
            kAutoRecordcount, "AutoRecordcount", [](C&) { return true; }, [](C& list, bool) { list.ReportAll(); }),
        plainMember(kToolTip, "ToolTip", &C::m_strToolTip, builtIn.toolTip, &C::OnToolTipChanged),
        plain(kMousePointer, "MousePointer", &C::m_nMousePointer, builtIn.mousePointer, &C::SetMousePointer)
            .ofEnum("enumMP"),
        method(kClear, "Clear", &C::Clear),
        property(kColWidth, "ColWidth", &C::GetColWidth, &C::SetColWidth).taking({"Column"}),
        property(
            kSelected, "Selected", [](C& list, int32_t row) { return list.IsRowSelected(row); }, &C::SetSelected)
            .runTimeRead(),
        property(kColumnHeadings, "ColumnHeadings", &C::GetColumnHeading, &C::SetColumnHeading),
        property(kItemData, "ItemData", &C::GetItemData, &C::SetItemData).runTimeRead(),
        property(kList, "List", &C::GetList).runTimeRead(), stockMember(DISPID_ENABLED),
        stockMember(DISPID_BACKCOLOR), Row{stockMember(DISPID_BORDERSTYLE), border, builtIn.borderStyle},
        stockMember(DISPID_FORECOLOR), stockMember(DISPID_HWND), stockMember(DISPID_FONT),
        stockMember(DISPID_REFRESH), method(DISPID_ABOUTBOX, "AboutBox", &AboutBox));
}

// The table is built at the first call and then shared by every instance of the control. Rows must
// not call this function or Class, directly or through a helper, because entering the
// initialisation of a local static again while it runs is undefined behaviour.
const PropertyTable<CMXVListCtrl>& CMXVListCtrl::Properties() {
    static const PropertyTable<CMXVListCtrl> table{Rows()};
    return table;
}

// Describes the control to its containers. The dispatch members come from the property table, so a
// new row there shows up here by itself. The class and interface identifiers and the progId are
// what registrations and saved documents refer to, so they must stay as they are. QueryItem passes
// its text by reference, which lets the handler fill it in.
const ControlClass& CMXVListCtrl::Class() {
    // Static because DescribeLibrary hands out its address and the constructor passes it to the
    // base class.
    static const ControlClass kClass{
        .type = {.name = "MXVList",
                 .clsid = "{F6BE5560-A560-101B-82B6-000000000014}"_guid,
                 .dispatch = {"_DMXVList", "{F6BE5561-A560-101B-82B6-000000000014}"_guid, Properties().Members()},
                 .events = {"_DMXVListEvents",
                            "{F6BE5562-A560-101B-82B6-000000000014}"_guid,
                            {
                                event(kQueryItemId, "QueryItem",
                                      {byValue<int32_t>("Item"), byReference<std::string>("Text")}),
                                stockEvent(DISPID_DBLCLICK),
                                stockEvent(DISPID_KEYDOWN),
                                stockEvent(DISPID_KEYPRESS),
                                stockEvent(DISPID_MOUSEDOWN),
                                stockEvent(DISPID_MOUSEMOVE),
                                stockEvent(DISPID_KEYUP),
                                stockEvent(DISPID_MOUSEUP),
                                stockEvent(DISPID_CLICK),
                            }}},
        .progId = "MXVListLib.MXVList",
        .nameId = IDS_MXVLIST,
        .toolboxBitmap = IDB_MXVLIST,
        .pages = {CMxvlistPropPage::kClsid, CLSID_FontPropPage, CLSID_ColorPropPage},
        .create = CreateObject<CMXVListCtrl>,
    };
    return kClass;
}

// Asks the base class first and then overrides its answer for the ids listed here: ShadowColor
// leads to the colour page and FontSize to the font page, while ListCount keeps whatever the base
// class says. Both pages are also among those that Class lists. A new colour or font property has
// to be added to its array.
std::optional<PageOfProperty> CMXVListCtrl::OnMapPropertyToPage(DISPID id) {
    constexpr std::array kColors{kShadowColor, kColHeadingsBackColor, kColHeadingsForeColor};
    constexpr std::array kFontAttributes{kFontName, kFontBold,       kFontItalic,     kFontUnderline,
                                         kFontSize, kFontStrikethru, kColHeadingsFont};
    std::optional<PageOfProperty> page = CMXBoundControl::OnMapPropertyToPage(id);
    if (std::ranges::count(kColors, id) != 0) page = {CLSID_ColorPropPage};
    if (std::ranges::count(kFontAttributes, id) != 0) page = {CLSID_FontPropPage};
    // Done once at the end so that it holds for the base class's answer too. An id without a page
    // stays without one.
    if (page) page->optional = true;
    return page;
}

// Gathers what the module registers and puts into its type library. ICursor is declared among the
// interfaces because ListDataSource names it as its type. The property page appears here so that
// it can be created, and in Class so that the control shows it; both places use the same class id.
LibraryDescription DescribeLibrary() {
    return {
        .contents = {.typeLibrary = {.name = "MXVListLib",
                                     .libid = "{F6BE5563-A560-101B-82B6-000000000014}"_guid,
                                     .helpString = "Mirevane Virtual Listbox Control",
                                     .helpFile = "MXVLst.hlp",
                                     .helpContext = 1,
                                     .enumerations = Enumerations(),
                                     .interfaces = {{ICursor::kTypeName, ICursor::kIid}}},
                     .strings = kStrings,
                     .bitmaps = kBitmaps,
                     .controls = {&CMXVListCtrl::Class()},
                     .pages = {{CMxvlistPropPage::kClsid, "MXVLIST.MxvlistPropPage.1", IDS_MXVLIST_PAGE,
                                CreateObject<CMxvlistPropPage>}}},
        .helpFileName = "\\MXVLST.HLP",
    };
}
