// What a container and a designer see of the control.

#include "combo/combo_ctrl.h"
#include "combo/combo_pages.h"
#include "controlbase/defaults_page.h"
#include "resources/combo/resources.h"
#include "shared/about_box.h"
#include "shared/font_members.h"

namespace {

using Combo = CMXComboBoxCtrl;

void AboutBox() {
    ShowAboutBox({"About MXComboBox Control", "MXCOMB16/32.OCX", kComboToolboxArtwork, "4.10.016", "05/7/96"});
}

}  // namespace

std::vector<Member> CMXComboBoxCtrl::WindowMembers() {
    const auto stored = [](Id id, std::string_view name, auto field) {
        return memberProperty(id, name, field, [id](Combo& combo) { combo.OnMemberChanged(id); });
    };
    return {
        stored(kColDelim, "ColDelim", &Combo::m_strColDelim),
        stored(kBorderEffect, "BorderEffect", &Combo::m_nBorderEffect).ofEnum("enumBorderEffect"),
        stored(kColWidths, "ColWidths", &Combo::m_strColWidths),
        stored(kDisableNoScroll, "DisableNoScroll", &Combo::m_bDisableNoScroll),
        stored(kExtended, "Extended", &Combo::m_bExtended),
        stored(kIntegralHeight, "IntegralHeight", &Combo::m_bIntegralHeight),
        stored(kListBoxHeight, "ListBoxHeight", &Combo::m_lListBoxHeight).ofType("OLE_YSIZE_PIXELS"),
        stored(kListBoxWidth, "ListBoxWidth", &Combo::m_lListBoxWidth).ofType("OLE_XSIZE_PIXELS"),
        stored(kListDataFields, "ListDataFields", &Combo::m_strListDataFields),
        stored(kMaxLength, "MaxLength", &Combo::m_nMaxLength),
        stored(kSorted, "Sorted", &Combo::m_bSorted),
        property(kStyle, "Style", &Combo::m_nStyle, &Combo::SetStyle).ofEnum("enumStyle"),
        stored(kTextDisplay, "TextDisplay", &Combo::m_nTextDisplay).ofEnum("enumTextDisplay"),
        stored(kValueCol, "ValueCol", &Combo::m_nValueCol),
        stored(kAutoSearch, "AutoSearch", &Combo::m_nAutoSearch).ofEnum("enumAutoSearch"),
        stored(kListDataSource, "ListDataSource", &Combo::m_pListDataSource).ofType(ICursor::kTypeName).bindable(),
        property(kColWidth, "ColWidth", &Combo::GetColWidth, &Combo::SetColWidth),
        property(DISPID_APPEARANCE, "Appearance", &Combo::m_nAppearance, &Combo::SetAppearance)
            .ofEnum("enumAppearance")
            .hidden(),
    };
}

std::vector<Member> CMXComboBoxCtrl::ListMembers() {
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
    return {
        property(kContents, "Contents", &Combo::GetContents, &Combo::SetContents),
        property(18, "Dropped", &Combo::IsDropped, setDropped).runTimeRead(),
        property(25, "FoundIndex", &Combo::m_lFoundIndex).runTimeRead(),
        property(26, "ListIndex", asking(CB_GETCURSEL), &Combo::SetListIndex).runTimeRead(),
        property(27, "NewIndex", &Combo::m_lNewIndex).runTimeRead(),
        property(28, "SelLength", &Combo::GetSelLength, &Combo::SetSelLength).runTimeRead(),
        property(29, "SelStart", &Combo::GetSelStart, &Combo::SetSelStart).runTimeRead(),
        property(30, "SelText", &Combo::GetSelText, &Combo::SetSelText).runTimeRead(),
        property(kValue, "Value", &Combo::GetValue, &Combo::SetValue).runTimeRead().defaultBound().asDefault(),
        property(32, "SearchString", &Combo::m_strSearchString, &Combo::SetSearchString).runTimeRead(),
        property(33, "StartSearch", &Combo::m_lStartSearch, setStartSearch).runTimeRead(),
        property(36, "ListCount", asking(CB_GETCOUNT)).runTimeRead(),
        method(38, "AddItem", &Combo::AddItem).taking({"Text", "Index"}),
        method(39, "Clear", &Combo::Clear),
        method(40, "RemoveItem", &Combo::RemoveItem),
        method(41, "SetRedraw", setRedraw).taking({"bRedraw"}),
        search(42, "FindString", CB_FINDSTRING),
        search(43, "FindStringExact", CB_FINDSTRINGEXACT),
        search(44, "SelectString", CB_SELECTSTRING),
        property(46, "ItemData", getItemData, &Combo::SetItemData).runTimeRead(),
        property(47, "List", &Combo::GetList, &Combo::SetList).runTimeRead(),
        property(DISPID_TEXT, "Text", &Combo::GetText, &Combo::SetText),
    };
}

std::vector<Member> CMXComboBoxCtrl::CommonMembers() {
    const auto setIcon = [](Combo& combo, const Ref<IPicture>& icon) { combo.SetMouseIcon(kMouseIcon, icon); };
    const auto setPointer = [](Combo& combo, int16_t pointer) { combo.SetMousePointer(kMousePointer, pointer); };
    const auto setToolTip = [](Combo& combo, const std::string& text) { combo.SetToolTip(kToolTip, text); };
    return {
        fontMember(kFontBold, "FontBold", FontAttribute::Bold).runTimeRead(),
        fontMember(kFontItalic, "FontItalic", FontAttribute::Italic).runTimeRead(),
        fontMember(kFontName, "FontName", FontAttribute::Name).runTimeRead(),
        fontMember(kFontSize, "FontSize", FontAttribute::Size).runTimeRead(),
        fontMember(kFontStrikethru, "FontStrikethru", FontAttribute::Strikethrough).runTimeRead(),
        fontMember(kFontUnderline, "FontUnderline", FontAttribute::Underline).runTimeRead(),
        property(kMouseIcon, "MouseIcon", &Combo::GetMouseIcon, setIcon),
        property(kMousePointer, "MousePointer", &Combo::GetMousePointer, setPointer).ofEnum("enumMousePointer"),
        property(kToolTip, "ToolTip", &Combo::GetToolTip, setToolTip),
        // Not the stock colours, which the framework would store without their saved defaults.
        property(DISPID_BACKCOLOR, "BackColor", &Combo::GetBackColor, &Combo::SetBackColor),
        property(DISPID_FORECOLOR, "ForeColor", &Combo::GetForeColor, &Combo::SetForeColor),
        stockMember(DISPID_ENABLED),
        stockMember(DISPID_FONT),
        stockMember(DISPID_HWND).runTimeRead(),
        stockMember(DISPID_REFRESH),
        method(DISPID_ABOUTBOX, "AboutBox", [](Combo&) { AboutBox(); }),
    };
}

const ControlClass& CMXComboBoxCtrl::Class() {
    const auto members = [] {
        std::vector<Member> all = WindowMembers();
        for (const auto& more : {ListMembers(), CommonMembers()}) all.insert(all.end(), more.begin(), more.end());
        return all;
    };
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
                 {"_DMXComboBox", "{B7ADE8E0-87A1-101B-874B-0020AF109266}"_guid, members(), true},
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
