// What the library and its control declare.

#include "resources/vlist/resources.h"
#include "shared/about_box.h"
#include "shared/control_module.h"
#include "shared/font_members.h"
#include "vlist/vlist_control.h"
#include "vlist/vlist_page.h"

namespace {

std::vector<EnumConstant> WithConstant(std::vector<EnumConstant> constants, const EnumConstant& last) {
    constants.push_back(last);
    return constants;
}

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

void AboutBox(Control&) {
    ShowAboutBox(
        {.caption = "About MXVList Custom Control", .fileName = "MXVLIST16/32.OCX", .icon = kToolboxArtwork});
}

}  // namespace

std::vector<Member> CMXVListCtrl::DeclareMembers() {
    using C = CMXVListCtrl;
    return {
        memberProperty(kListDataSourceId, "ListDataSource", &C::m_pListDataSource, &C::OnListDataSourceChanged)
            .ofType(ICursor::kTypeName)
            .bindable(),
        memberProperty(2, "ColWidths", &C::m_strColWidths, &C::OnColWidthsChanged),
        memberProperty(3, "ValueCol", &C::m_nValueCol, &C::ReportAll),
        memberProperty(4, "ReadAheadCount", &C::m_nReadAheadCount, &C::ReportAll),
        memberProperty(5, "ColDelim", &C::m_strColDelim, &C::ReportAll),
        memberProperty(6, "ShadowColor", &C::m_clrShadow, &C::ReportAndRepaint),
        property(7, "ListCount", &C::m_lListCount, &C::SetListCount),
        property(kListIndexId, "ListIndex", &C::GetListIndex, &C::SetListIndex),
        property(9, "TopIndex", &C::GetTopIndex, &C::SetTopIndex),
        fontMember(10, "FontName", FontAttribute::Name).runTimeRead(),
        fontMember(11, "FontBold", FontAttribute::Bold).runTimeRead(),
        fontMember(12, "FontItalic", FontAttribute::Italic).runTimeRead(),
        fontMember(13, "FontUnderline", FontAttribute::Underline).runTimeRead(),
        fontMember(14, "FontSize", FontAttribute::Size).runTimeRead(),
        fontMember(15, "FontStrikethru", FontAttribute::Strikethrough).runTimeRead(),
        property(16, "SelCount", &C::CountSelected).runTimeRead(),
        memberProperty(17, "CacheSize", &C::m_lCacheSize, &C::OnCacheSizeChanged),
        property(kValueId, "Value", &C::GetValue, &C::SetValue).runTimeRead().defaultBound().asDefault(),
        memberProperty(19, "ListDataFields", &C::m_strListDataFields, &C::BindListFields),
        memberProperty(20, "BorderEffect", &C::m_nBorderEffect, &C::OnBorderEffectChanged)
            .ofEnum("enumBorderEffect"),
        memberProperty(21, "MultiSelect", &C::m_nMultiSelect, &C::ReportAll).ofEnum("ConstantsMultiSelect"),
        memberProperty(22, "HScroll", &C::m_bHScroll, &C::OnHScrollChanged),
        memberProperty(23, "ColHeadingsBackColor", &C::m_clrHeadingsBack, &C::ReportAndRepaint).hidden(),
        memberProperty(24, "ColHeadingsForeColor", &C::m_clrHeadingsFore, &C::ReportAndRepaint).hidden(),
        property(
            25, "ColHeadingsFont", [](C& list) { return list.m_fontHeadings.object(); }, &C::SetHeadingsFont)
            .hidden(),
        memberProperty(26, "ColHeadingsEffect", &C::m_nHeadingsEffect, &C::RearrangeForEffects)
            .ofEnum("enumBorderEffect")
            .hidden(),
        property(
            27, "AutoRecordcount", [](C&) { return true; }, [](C& list, bool) { list.ReportAll(); }),
        memberProperty(kToolTipId, "ToolTip", &C::m_strToolTip, &C::OnToolTipChanged),
        property(kMousePointerId, "MousePointer", &C::m_nMousePointer, &C::SetMousePointer).ofEnum("enumMP"),
        method(30, "Clear", &C::Clear),
        property(31, "ColWidth", &C::GetColWidth, &C::SetColWidth).taking({"Column"}),
        property(
            32, "Selected", [](C& list, int32_t row) { return list.IsRowSelected(row); }, &C::SetSelected)
            .runTimeRead(),
        property(33, "ColumnHeadings", &C::GetColumnHeading, &C::SetColumnHeading),
        property(34, "ItemData", &C::GetItemData, &C::SetItemData).runTimeRead(),
        property(35, "List", &C::GetList).runTimeRead(),
        stockMember(DISPID_ENABLED),
        stockMember(DISPID_BACKCOLOR),
        stockMember(DISPID_BORDERSTYLE),
        stockMember(DISPID_FORECOLOR),
        stockMember(DISPID_HWND),
        stockMember(DISPID_FONT),
        stockMember(DISPID_REFRESH),
        method(DISPID_ABOUTBOX, "AboutBox", &AboutBox),
    };
}

const ControlClass& CMXVListCtrl::Class() {
    static const ControlClass kClass{
        .type = {.name = "MXVList",
                 .clsid = "{F6BE5560-A560-101B-82B6-000000000014}"_guid,
                 .dispatch = {"_DMXVList", "{F6BE5561-A560-101B-82B6-000000000014}"_guid, DeclareMembers()},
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

std::optional<PageOfProperty> CMXVListCtrl::OnMapPropertyToPage(DISPID id) {
    constexpr std::array kColors{6, 23, 24};
    constexpr std::array kFontAttributes{10, 11, 12, 13, 14, 15, 25};
    std::optional<PageOfProperty> page = CMXBoundControl::OnMapPropertyToPage(id);
    if (std::ranges::count(kColors, id) != 0) page = {CLSID_ColorPropPage};
    if (std::ranges::count(kFontAttributes, id) != 0) page = {CLSID_FontPropPage};
    if (page) page->optional = true;
    return page;
}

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
