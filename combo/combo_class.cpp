// What a container and a designer see of the control.

#include "combo/combo_ctrl.h"
#include "combo/combo_pages.h"
#include "controlbase/defaults_page.h"
#include "platform/user/queue.h"
#include "resources/combo/dialogs.h"
#include "resources/combo/resources.h"
#include "shared/about_box.h"
#include "shared/font_members.h"

namespace {

using Combo = CMXComboBoxCtrl;
using Row = PropertyRow<Combo>;

void AboutBox() {
    ShowAboutBox({"About MXComboBox Control", "MXCOMB16/32.OCX", kComboToolboxArtwork, "4.10.016", "05/7/96"});
}

}  // namespace

template <class T>
PropertyRow<CMXComboBoxCtrl> CMXComboBoxCtrl::withSavedDefault(Member member, T CMXComboBoxCtrl::*field,
                                                               std::type_identity_t<T> builtIn) {
    const Storing<Combo, T> storing = [](Combo& combo, PropExchange& exchange, std::string_view name, T& value,
                                         const T& fallback) {
        combo.ExchangeWithSavedDefault(exchange, name, value, fallback);
    };
    return {std::move(member), PlaceOf(field), std::move(builtIn), storing};
}

std::vector<PropertyRow<CMXComboBoxCtrl>> CMXComboBoxCtrl::WindowRows() {
    // What a write does besides storing: at any time, and in run mode.
    using Action = MemberAction;
    const auto stored = [](Id id, std::string_view name, auto field, auto builtIn, Action changed = nullptr,
                           Action atRunTime = nullptr) {
        const auto write = [=](Combo& combo) { combo.OnMemberChanged(id, changed, atRunTime); };
        return withSavedDefault(memberProperty(id, name, field, write), field, builtIn);
    };
    const Action recreate = [](Combo& combo) { combo.RecreateControlWindow(); };
    const Action repaint = [](Combo& combo) { combo.InvalidateControl(); };
    const Action resizeDroppedList = [](Combo& combo) {
        if (combo.IsDropped()) PostMessage(combo.GetHwnd(), kSizeList);
    };
    const ComboBuiltIns& builtIn = kComboBuiltIns;
    constexpr int kContentsPage = 1;
    return RowsOf<Combo>(
        stored(kColDelim, "ColDelim", &Combo::m_strColDelim, builtIn.colDelim)
            .onPage(row::text(IDC_COLDELIM).atMost(kDelimiterLength), kContentsPage),
        stored(kBorderEffect, "BorderEffect", &Combo::m_nBorderEffect, builtIn.borderEffect,
               [](Combo& combo) { combo.RefreshFrames(); })
            .ofEnum("enumBorderEffect")
            .onPage(row::index(IDC_BORDEREFFECT)),
        stored(
            kColWidths, "ColWidths", &Combo::m_strColWidths, builtIn.colWidths,
            [](Combo& combo) { combo.ParseColWidths(); }, repaint)
            .onPage(row::text(IDC_COLWIDTHS), kContentsPage),
        stored(kDisableNoScroll, "DisableNoScroll", &Combo::m_bDisableNoScroll, builtIn.disableNoScroll, nullptr,
               recreate)
            .onPage(row::check(IDC_DISABLENOSCROLL)),
        stored(kExtended, "Extended", &Combo::m_bExtended, builtIn.extended, nullptr,
               [](Combo& combo) { combo.Ask(CB_SETEXTENDEDUI, combo.m_bExtended); })
            .onPage(row::check(IDC_EXTENDED)),
        stored(kIntegralHeight, "IntegralHeight", &Combo::m_bIntegralHeight, builtIn.integralHeight, recreate)
            .onPage(row::check(IDC_INTEGRALHEIGHT)),
        stored(kListBoxHeight, "ListBoxHeight", &Combo::m_lListBoxHeight, builtIn.listBoxHeight, nullptr,
               resizeDroppedList)
            .ofType("OLE_YSIZE_PIXELS")
            .onPage(row::longInteger(IDC_LISTBOXHEIGHT)),
        stored(kListBoxWidth, "ListBoxWidth", &Combo::m_lListBoxWidth, builtIn.listBoxWidth, nullptr,
               resizeDroppedList)
            .ofType("OLE_XSIZE_PIXELS")
            .onPage(row::longInteger(IDC_LISTBOXWIDTH)),
        stored(kListDataFields, "ListDataFields", &Combo::m_strListDataFields, builtIn.listDataFields,
               [](Combo& combo) { combo.BindListFields(); }),
        stored(kMaxLength, "MaxLength", &Combo::m_nMaxLength, builtIn.maxLength, nullptr,
               [](Combo& combo) { combo.Ask(CB_LIMITTEXT, combo.m_nMaxLength); })
            .onPage(row::integer(IDC_MAXLENGTH)),
        stored(kSorted, "Sorted", &Combo::m_bSorted, builtIn.sorted, nullptr, recreate)
            .onPage(row::check(IDC_SORTED)),
        withSavedDefault(kStyle, "Style", &Combo::m_nStyle, builtIn.style, &Combo::SetStyle)
            .ofEnum("enumStyle")
            .onPage(row::index(IDC_STYLE)),
        stored(kTextDisplay, "TextDisplay", &Combo::m_nTextDisplay, builtIn.textDisplay, nullptr, repaint)
            .ofEnum("enumTextDisplay")
            .onPage(row::index(IDC_TEXTDISPLAY)),
        stored(kValueCol, "ValueCol", &Combo::m_nValueCol, builtIn.valueCol)
            .onPage(row::integer(IDC_VALUECOL), kContentsPage),
        stored(kAutoSearch, "AutoSearch", &Combo::m_nAutoSearch, builtIn.autoSearch,
               [](Combo& combo) {
                   combo.m_nHighlight = kNoItem;
                   combo.InvalidateControl();
               })
            .ofEnum("enumAutoSearch")
            .onPage(row::index(IDC_AUTOSEARCH)),
        memberProperty(kListDataSource, "ListDataSource", &Combo::m_pListDataSource,
                       [](Combo& combo) {
                           combo.OnMemberChanged(kListDataSource,
                                                 [](Combo& list) { list.OnListDataSourceChanged(); });
                       })
            .ofType(ICursor::kTypeName)
            .bindable(),
        property(kColWidth, "ColWidth", &Combo::GetColWidth, &Combo::SetColWidth),
        withSavedDefault(DISPID_APPEARANCE, "Appearance", &Combo::m_nAppearance, builtIn.appearance,
                         &Combo::SetAppearance)
            .ofEnum("enumAppearance")
            .hidden());
}

std::vector<PropertyRow<CMXComboBoxCtrl>> CMXComboBoxCtrl::ListRows() {
    constexpr int kContentsPage = 1;
    const auto asking = [](unsigned message) { return [message](Combo& combo) { return combo.Ask(message); }; };
    const auto search = [](DISPID id, std::string_view name, unsigned message) {
        const auto run = [message](Combo& combo, std::string_view text, const Variant& startAfter) {
            return combo.Search(message, text, startAfter);
        };
        return method(id, name, run).taking({"Text", "vStartAfter"}).runTimeRead();
    };
    const auto setDropped = [](Combo& combo, bool dropped) { combo.Ask(CB_SHOWDROPDOWN, dropped); };
    const auto getItemData = [](Combo& combo, int32_t index) { return combo.Ask(CB_GETITEMDATA, index); };
    const auto setRedraw = [](Combo& combo, bool redraw) { combo.Ask(WM_SETREDRAW, redraw); };
    const auto setStartSearch = [](Combo& combo, int32_t index) { combo.m_lStartSearch = index; };
    return RowsOf<Combo>(
        Row{property(kContents, "Contents", &Combo::GetContents, &Combo::SetContents)}.onPage(
            row::text(IDC_CONTENTS), kContentsPage),
        property(kDropped, "Dropped", &Combo::IsDropped, setDropped).runTimeRead(),
        property(kFoundIndex, "FoundIndex", &Combo::m_lFoundIndex).runTimeRead(),
        property(kListIndex, "ListIndex", asking(CB_GETCURSEL), &Combo::SetListIndex).runTimeRead(),
        property(kNewIndex, "NewIndex", &Combo::m_lNewIndex).runTimeRead(),
        property(kSelLength, "SelLength", &Combo::GetSelLength, &Combo::SetSelLength).runTimeRead(),
        property(kSelStart, "SelStart", &Combo::GetSelStart, &Combo::SetSelStart).runTimeRead(),
        property(kSelText, "SelText", &Combo::GetSelText, &Combo::SetSelText).runTimeRead(),
        property(kValue, "Value", &Combo::GetValue, &Combo::SetValue).runTimeRead().defaultBound().asDefault(),
        property(kSearchString, "SearchString", &Combo::m_strSearchString, &Combo::SetSearchString).runTimeRead(),
        property(kStartSearch, "StartSearch", &Combo::m_lStartSearch, setStartSearch).runTimeRead(),
        property(kListCount, "ListCount", asking(CB_GETCOUNT)).runTimeRead(),
        method(kAddItem, "AddItem", &Combo::AddItem).taking({"Text", "Index"}),
        method(kClear, "Clear", &Combo::Clear), method(kRemoveItem, "RemoveItem", &Combo::RemoveItem),
        method(kSetRedraw, "SetRedraw", setRedraw).taking({"bRedraw"}),
        search(kFindString, "FindString", CB_FINDSTRING),
        search(kFindStringExact, "FindStringExact", CB_FINDSTRINGEXACT),
        search(kSelectString, "SelectString", CB_SELECTSTRING),
        property(kItemData, "ItemData", getItemData, &Combo::SetItemData).runTimeRead(),
        property(kList, "List", &Combo::GetList, &Combo::SetList).runTimeRead(),
        Row{property(DISPID_TEXT, "Text", &Combo::GetText, &Combo::SetText)}.onPage(row::text(IDC_TEXT),
                                                                                    kContentsPage));
}

std::vector<PropertyRow<CMXComboBoxCtrl>> CMXComboBoxCtrl::CommonRows() {
    const ComboBuiltIns& builtIn = kComboBuiltIns;
    const auto setIcon = [](Combo& combo, const Ref<IPicture>& icon) { combo.SetMouseIcon(kMouseIcon, icon); };
    const auto setPointer = [](Combo& combo, int16_t pointer) { combo.SetMousePointer(kMousePointer, pointer); };
    const auto setToolTip = [](Combo& combo, const std::string& text) { combo.SetToolTip(kToolTip, text); };
    return RowsOf<Combo>(
        fontMember(kFontBold, "FontBold", FontAttribute::Bold).runTimeRead(),
        fontMember(kFontItalic, "FontItalic", FontAttribute::Italic).runTimeRead(),
        fontMember(kFontName, "FontName", FontAttribute::Name).runTimeRead(),
        fontMember(kFontSize, "FontSize", FontAttribute::Size).runTimeRead(),
        fontMember(kFontStrikethru, "FontStrikethru", FontAttribute::Strikethrough).runTimeRead(),
        fontMember(kFontUnderline, "FontUnderline", FontAttribute::Underline).runTimeRead(),
        property(kMouseIcon, "MouseIcon", &Combo::GetMouseIcon, setIcon),
        // The last entry of the page's list, "99 - Custom", writes its index, which the control takes for 99.
        Row{property(kMousePointer, "MousePointer", &Combo::GetMousePointer, setPointer).ofEnum("enumMousePointer")}
            .onPage(row::index(IDC_MOUSEPOINTER)),
        Row{property(kToolTip, "ToolTip", &Combo::GetToolTip, setToolTip)}.onPage(row::text(IDC_TOOLTIP)),
        // Not the stock colours, which the framework would store without their saved defaults.
        withSavedDefault<OLE_COLOR>(
            property(DISPID_BACKCOLOR, "BackColor", &Combo::GetBackColor, &Combo::SetBackColor),
            &Combo::m_backColor, builtIn.backColor),
        withSavedDefault<OLE_COLOR>(
            property(DISPID_FORECOLOR, "ForeColor", &Combo::GetForeColor, &Combo::SetForeColor),
            &Combo::m_foreColor, builtIn.foreColor),
        Row{stockMember(DISPID_ENABLED)}.onPage(row::check(IDC_ENABLED)), stockMember(DISPID_FONT),
        stockMember(DISPID_HWND).runTimeRead(), stockMember(DISPID_REFRESH),
        method(DISPID_ABOUTBOX, "AboutBox", [](Combo&) { AboutBox(); }));
}

const PropertyTable<CMXComboBoxCtrl>& CMXComboBoxCtrl::Properties() {
    static const PropertyTable<CMXComboBoxCtrl> table{[] {
        std::vector<PropertyRow<Combo>> all = WindowRows();
        std::ranges::move(ListRows(), std::back_inserter(all));
        std::ranges::move(CommonRows(), std::back_inserter(all));
        return all;
    }()};
    return table;
}

const ControlClass& CMXComboBoxCtrl::Class() {
    const auto events = []() -> std::vector<Member> {
        return {
            event(kChange, "Change"),
            event(kCloseUp, "CloseUp"),
            event(kDropDown, "DropDown"),
            event(kNewItem, "NewItem", {byReference<std::string>("ComboText"), byReference<int16_t>("KeepFocus")}),
            stockEvent(DISPID_CLICK),
            stockEvent(DISPID_DBLCLICK),
            stockEvent(DISPID_KEYDOWN),
            stockEvent(DISPID_KEYPRESS),
            stockEvent(DISPID_KEYUP),
            stockEvent(DISPID_MOUSEMOVE),
        };
    };
    static const ControlClass declared{
        .type = {"MXComboBox",
                 "{93330F00-7CA6-101B-874B-0020AF109266}"_guid,
                 {"_DMXComboBox", "{B7ADE8E0-87A1-101B-874B-0020AF109266}"_guid, Properties().Members(), true},
                 {"_DMXComboBoxEvents", "{B7ADE8E1-87A1-101B-874B-0020AF109266}"_guid, events()}},
        .progId = "MXCOMB16.MXComboBoxCtrl.1",
        .nameId = IDS_MXCOMBOBOX,
        .toolboxBitmap = IDB_MXCOMBOBOX,
        .pages = {CMXComboBoxPropPage::kClsid, CMXComboBoxContents::kClsid, CLSID_FontPropPage, CLSID_ColorPropPage,
                  CLSID_PicturePropPage, CMXDefaultsPropPage::kClsid},
        .create = CreateObject<Combo>,
    };
    return declared;
}

std::optional<PageOfProperty> CMXComboBoxCtrl::OnMapPropertyToPage(DISPID id) {
    const Member* member = GetClass().type.dispatch.Find(id);
    const auto among = [member](std::span<const PageRow> rows) {
        return member && std::ranges::find(rows, member->name, &PageRow::property) != rows.end();
    };
    if (among(CMXComboBoxPropPage::Rows())) return PageOfProperty{CMXComboBoxPropPage::kClsid, true};
    if (among(CMXComboBoxContents::Rows())) return PageOfProperty{CMXComboBoxContents::kClsid, id != kContents};
    if (id >= kFontBold && id <= kFontUnderline) return PageOfProperty{CLSID_FontPropPage, true};
    return CMXBoundControl::OnMapPropertyToPage(id);
}
