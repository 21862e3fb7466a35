// The option list's own members.

#include "checklist/option/option_list.h"

#include "shared/font_members.h"

namespace {

/// For the list's Value, an item without a value stands for its whole text.
std::string_view ValueOrText(const CMXListItem& item) {
    return item.hasValue() ? item.value() : item.text;
}

}  // namespace

const ControlClass& CMXOptCtrl::Class() {
    static const ControlClass kClass =
        DescribeClass("MXOPT.MXOptCtrl.1",
                      {.name = "MXOptList",
                       .clsid = "{BC098373-8AFB-11CE-90D3-0000C037528B}"_guid,
                       .dispatch{"_DMXOpt", "{BC098374-8AFB-11CE-90D3-0000C037528B}"_guid, Members()},
                       .events{"_DMXOptEvents", "{BC098375-8AFB-11CE-90D3-0000C037528B}"_guid, Events()}},
                      CreateObject<CMXOptCtrl>);
    return kClass;
}

std::vector<Member> CMXOptCtrl::Members() {
    using List = CMXOptCtrl;
    constexpr FontMemberOptions kItemFont{
        .afterWrite = AfterFontWrite,
        .font = [](Control& control) -> FontHolder& { return static_cast<List&>(control).m_itemFont; },
    };
    return WithSharedMembers({
        property(6, "ListIndex", &List::m_listIndex, &List::SetListIndex),
        fontMember(9, "ItemFontBold", FontAttribute::Bold, kItemFont),
        fontMember(10, "ItemFontItalic", FontAttribute::Italic, kItemFont),
        fontMember(11, "ItemFontName", FontAttribute::Name, kItemFont),
        fontMember(12, "ItemFontStrikethru", FontAttribute::Strikethrough, kItemFont),
        fontMember(13, "ItemFontUnderline", FontAttribute::Underline, kItemFont),
        property(17, "ListCount", &List::GetListCount),
        property(18, "Value", &List::GetValue, &List::SetValue).defaultBound().asDefault(),
        property(26, "hdnHeight", &List::GetHdnHeight).hidden(),
        property(27, "hdnWidth", &List::GetHdnWidth).hidden(),
        fontMember(29, "ItemFontSize", FontAttribute::Size, kItemFont),
        property(30, "Contents", &List::m_contents, &List::SetContents),
        property(31, "ToolTip", &List::m_toolTip, &List::SetToolTip),
        property(32, "MousePointer", &List::m_mousePointer, &List::SetMousePointer).ofEnum("enumMP"),
        property(33, "MouseIcon", &List::GetMouseIcon, &List::SetMouseIcon),
        property(35, "Selected", &List::m_listIndex, &List::SetSelected).hidden(),
        method(36, "Clear", &List::Clear),
        method(37, "RemoveItem", &List::RemoveItem).taking({"Item"}),
        method(38, "AddItem", &List::AddItem).taking({"TheItem", "TheIndex"}),
        property(39, "List", &List::GetList, &List::ReplaceText).taking({"index"}),
        property(40, "ItemCaption", &List::GetItemCaption, &List::SetItemCaption).taking({"index"}),
        property(41, "ItemValue", &List::GetItemValue, &List::SetItemValue).taking({"index"}),
        property(42, "ItemEnabled", &List::GetItemEnabled, &List::SetItemEnabled).taking({"index"}),
    });
}

void CMXOptCtrl::SetFrameCaption(const std::string& caption) {
    CMXListCtrl::SetFrameCaption(caption);
    ControlInfoChanged();
}

void CMXOptCtrl::SetContents(const std::string& contents) {
    CMXListCtrl::SetContents(contents);
    ControlInfoChanged();
}

void CMXOptCtrl::DoPropExchange(PropExchange& exchange) {
    CMXListCtrl::DoPropExchange(exchange);
    ExchangePointer(exchange);
    ExchangeBorderAndContents(exchange);
    ExchangeLook(exchange);
    int16_t count = GetListCount();  // a stored count is ignored: the items come from Contents
    exchange.Exchange("ListCount", count, 0);
    ExchangeTipAndItemFont(exchange);
}

void CMXOptCtrl::ReportSelection() {
    for (const std::string_view name : {"ListIndex", "Value", "Selected"}) BoundPropertyChanged(name);
}

void CMXOptCtrl::AnnounceSelection() {
    InvalidateControl();
    ReportSelection();
    DoClick();
}

std::string CMXOptCtrl::GetValue() {
    return m_listIndex < 0 ? std::string{} : std::string{ValueOrText(ItemAt(m_listIndex))};
}

void CMXOptCtrl::SetValue(const std::string& value) {
    const auto found = std::ranges::find(m_items, value, ValueOrText);
    SetListIndex(found == m_items.end() ? kNoItem : static_cast<int16_t>(found - m_items.begin()));
}

void CMXOptCtrl::SetListIndex(int16_t index) {
    StoreListIndex(index);
    SetModifiedFlag();
    AnnounceSelection();
}

void CMXOptCtrl::SetSelected(int16_t index) {
    StoreListIndex(index);
    AnnounceSelection();
}

void CMXOptCtrl::SetItemValue(int16_t index, const std::string& value) {
    CMXListItem& item = ItemAt(index);
    item.SetText(value, item.hasValue() ? item.caption() : "");
    if (index == m_listIndex) BoundPropertyChanged("Value");
    Changed("ItemValue");
}

void CMXOptCtrl::AddItem(const std::string& text, const Variant& index) {
    if (InsertItem(text, index)) ReportSelection();
}

void CMXOptCtrl::RemoveItem(int16_t index) {
    const int16_t before = m_listIndex;
    TakeItem(index);
    if (m_listIndex != before) ReportSelection();
    Touch();
}

void CMXOptCtrl::Clear() {
    m_items.clear();
    Touch();
}
