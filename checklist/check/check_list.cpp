// The check list's own members.

#include "checklist/check/check_list.h"

#include "checklist/container_units.h"

namespace {

/// The height of a check box, so that no two overlap.
constexpr int kLeastSpacing = 13;

bool IsItemFontSize(float points) {
    constexpr float kLargest = 1000;
    return std::abs(points) <= kLargest;
}

}  // namespace

const ControlClass& CMXChkCtrl::Class() {
    static const ControlClass kClass =
        DescribeClass("MXCHK.MXChkCtrl.1",
                      {.name = "MXChkList",
                       .clsid = "{FC27DD6E-8C56-11CE-90D5-0000C037528B}"_guid,
                       .dispatch{"_DMXChk", "{FC27DD6F-8C56-11CE-90D5-0000C037528B}"_guid, Members()},
                       .events{"_DMXChkEvents", "{FC27DD70-8C56-11CE-90D5-0000C037528B}"_guid, Events()}},
                      CreateObject<CMXChkCtrl>);
    return kClass;
}

template <class T>
Member CMXChkCtrl::itemFontValue(DISPID id, std::string_view name, T FontValues::*field, bool (*isValid)(T),
                                 int messageId) {
    const auto get = [field](CMXChkCtrl& list) { return list.m_itemFontValues.*field; };
    const auto put = [=](CMXChkCtrl& list, T value) {
        list.Require(isValid(value), messageId);
        list.m_itemFontValues.*field = value;
        list.Changed(name);
    };
    return property(id, name, get, put).hidden();
}

std::vector<Member> CMXChkCtrl::Members() {
    using List = CMXChkCtrl;
    const auto getItemFontName = [](List& list) { return list.m_itemFontValues.name; };
    return WithSharedMembers({
        property(6, "ListIndex", &List::m_listIndex, &List::SetListIndex).hidden(),
        itemFontValue(9, "ItemFontBold", &FontValues::bold, IsBoolean, IDS_BAD_ITEMFONTBOLD),
        itemFontValue(10, "ItemFontItalic", &FontValues::italic, IsBoolean, IDS_BAD_ITEMFONTITALIC),
        property(11, "ItemFontName", getItemFontName, &List::SetItemFontName).hidden(),
        itemFontValue(12, "ItemFontStrikethru", &FontValues::strikethru, IsBoolean, IDS_BAD_ITEMFONTSTRIKETHRU),
        itemFontValue(13, "ItemFontUnderline", &FontValues::underline, IsBoolean, IDS_BAD_ITEMFONTUNDERLINE),
        property(17, "ListCount", &List::GetListCount).hidden(),
        property(18, "Value", &List::GetValue, &List::SetValue).defaultBound().asDefault(),
        property(26, "HdnHeight", &List::GetHdnHeight).hidden(),
        property(27, "HdnWidth", &List::GetHdnWidth).hidden(),
        itemFontValue(29, "ItemFontSize", &FontValues::size, IsItemFontSize, IDS_BAD_ITEMFONTSIZE),
        property(30, "ToolTip", &List::m_toolTip, &List::SetToolTip),
        property(31, "MousePointer", &List::m_mousePointer, &List::SetMousePointer).ofEnum("enumMP"),
        property(32, "MouseIcon", &List::GetMouseIcon, &List::SetMouseIcon),
        property(33, "Contents", &List::m_contents, &List::SetContents),
        method(35, "Clear", &List::Clear),
        method(36, "RemoveItem", &List::RemoveItem).taking({"index"}),
        method(37, "AddItem", &List::AddItem).taking({"Item", "index"}),
        property(38, "List", &List::GetList, &List::SetList).taking({"index"}),
        property(39, "ItemCaption", &List::GetItemCaption, &List::SetItemCaption).taking({"index"}),
        property(40, "ItemValue", &List::GetItemValue, &List::SetItemValue).taking({"index"}),
        property(41, "Selected", &List::GetSelected, &List::SetSelected).taking({"index"}),
        property(42, "ItemEnabled", &List::GetItemEnabled, &List::SetItemEnabled).taking({"index"}),
    });
}

void CMXChkCtrl::SetItemFontName(const std::string& name) {
    m_itemFontValues.name = name;
    InvalidateControl();
}

void CMXChkCtrl::SetSpacing(float spacing) {
    Require(ToPixels(GetControlSite(), spacing) >= kLeastSpacing, IDS_BAD_SPACING);
    CMXListCtrl::SetSpacing(spacing);
}

void CMXChkCtrl::DoPropExchange(PropExchange& exchange) {
    CMXListCtrl::DoPropExchange(exchange);
    ExchangeBorderAndContents(exchange);
    if (exchange.IsConverting()) {
        Bytes block;
        exchange.Exchange("Contents", block);
        SetContents(ContentsOfOlderBlock(block));
    }
    ExchangePointer(exchange);
    ExchangeLook(exchange);
    ExchangeTipAndItemFont(exchange);
}

int32_t CMXChkCtrl::GetValue() const {
    int32_t bits = 0;
    for (int index = 0; index < GetListCount(); ++index) {
        if (m_items[index].checked) bits |= m_items[index].Bits(index);
    }
    return bits;
}

void CMXChkCtrl::SetValue(int32_t bits) {
    for (int index = 0; CMXListItem & item : m_items) {
        const int32_t needed = item.Bits(index++);
        item.checked = (bits & needed) == needed;
    }
    Changed("Value");
    DoClick();
}

void CMXChkCtrl::SetListIndex(int16_t index) {
    StoreListIndex(index);
    Changed("ListIndex");
    DoClick();
}

void CMXChkCtrl::SetList(int16_t index, const std::string& text) {
    ReplaceText(index, text);
    BoundPropertyChanged("List");
}

void CMXChkCtrl::SetItemValue(int16_t index, int32_t value) {
    CMXListItem& item = ItemAt(index);
    item.SetText(std::to_string(value), item.caption());
    const bool counts = item.checked;
    Changed("ItemValue");
    if (counts) BoundPropertyChanged("Value");
}

void CMXChkCtrl::SetSelected(int16_t index, int16_t state) {
    CMXListItem& item = ItemAt(index);
    Require(state == 0 || state == 1, IDS_BAD_SELECTED);
    const bool checked = state == 1;
    const bool wasChecked = std::exchange(item.checked, checked);
    Changed("Selected");
    if (checked != wasChecked) BoundPropertyChanged("Value");
}

void CMXChkCtrl::RemoveItem(int16_t index) {
    const bool wasChecked = TakeItem(index).checked;
    m_removedSinceEmptied = true;
    if (wasChecked) BoundPropertyChanged("Value");
    Touch();
}

void CMXChkCtrl::Clear() {
    const bool hadStates = std::exchange(m_removedSinceEmptied, false) || !m_items.empty();
    m_items.clear();
    if (hadStates) BoundPropertyChanged("Value");
    Changed("Value");
}

void CMXChkCtrl::RebuildItems() {
    m_removedSinceEmptied = false;
    CMXListCtrl::RebuildItems();
}
