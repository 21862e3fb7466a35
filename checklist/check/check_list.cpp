// The check list's own members.

#include "checklist/check/check_list.h"

#include "checklist/container_units.h"
#include "resources/checklist/dialogs.h"
#include "resources/checklist/enumerations.h"

namespace {

/// The height of a check box, so that no two overlap.
constexpr int kLeastSpacing = 13;

// Takes sizes from -1000 to 1000, ends included, since only the magnitude is tested. A NaN fails
// the comparison and is refused too.
bool IsItemFontSize(float points) {
    constexpr float kLargest = 1000;
    return std::abs(points) <= kLargest;
}

}  // namespace

// Builds the description on the first call and returns the same object from then on. Building it
// also builds the property table through Properties and Rows, so none of those may call Class:
// that would enter the initialization of its static a second time.
const ControlClass& CMXChkCtrl::Class() {
    static const ControlClass kClass =
        DescribeClass("MXCHK.MXChkCtrl.1",
                      {.name = "MXChkList",
                       .clsid = "{FC27DD6E-8C56-11CE-90D5-0000C037528B}"_guid,
                       .dispatch{"_DMXChk", "{FC27DD6F-8C56-11CE-90D5-0000C037528B}"_guid, Properties().Members()},
                       .events{"_DMXChkEvents", "{FC27DD70-8C56-11CE-90D5-0000C037528B}"_guid, Events()}},
                      CreateObject<CMXChkCtrl>);
    return kClass;
}

// Makes a hidden property of one field of m_itemFontValues. The value is checked before it is
// stored, so a refused one leaves the list as it was. The lambdas copy the field pointer, the
// check and the ids, because they are called long after this function has returned.
template <class T>
Member CMXChkCtrl::itemFontValue(DISPID id, std::string_view name, T FontValues::*field, bool (*isValid)(T),
                                 int messageId) {
    const auto get = [field](CMXChkCtrl& list) { return list.m_itemFontValues.*field; };
    const auto put = [=](CMXChkCtrl& list, T value) {
        list.Require(isValid(value), messageId);
        list.m_itemFontValues.*field = value;
        list.Accepted(id);
    };
    return property(id, name, get, put).hidden();
}

const CMXListCtrl::Table& CMXChkCtrl::Properties() {
    static const Table table{Rows()};
    return table;
}

// The rows must stay in ascending order of their ids, because WithSharedRows merges them with the
// common ones by id and a merge needs sorted input. A new member therefore goes where its number
// belongs, not at the end.
std::vector<CMXListCtrl::Row> CMXChkCtrl::Rows() {
    using List = CMXChkCtrl;
    const auto getItemFontName = [](List& list) { return list.m_itemFontValues.name; };
    const SettingsKeys& keys = ThisList().keys;
    const ListBuiltIns& builtIn = kListBuiltIns;
    constexpr size_t kLongestText = 40;
    constexpr int kContentsPage = 1;
    return WithSharedRows(RowsOf<CMXListCtrl>(
        plain(kListIndex, "ListIndex", &List::m_listIndex, kNoItem, &List::SetListIndex)
            .hidden()
            .savedAs(keys.listIndex),
        Row{itemFontValue(kItemFontBold, "ItemFontBold", &FontValues::bold, IsBoolean, IDS_BAD_ITEMFONTBOLD)}
            .savedAs(keys.itemFont.bold)
            .readByHand()
            .resetOnPageTo(std::nullopt)
            .onPage(row::check(237)),
        Row{itemFontValue(kItemFontItalic, "ItemFontItalic", &FontValues::italic, IsBoolean,
                          IDS_BAD_ITEMFONTITALIC)}
            .savedAs(keys.itemFont.italic)
            .readByHand()
            .resetOnPageTo(std::nullopt)
            .onPage(row::check(242)),
        Row{property(kItemFontName, "ItemFontName", getItemFontName, &List::SetItemFontName).hidden()}
            .savedAs(keys.itemFont.name)
            .readByHand()
            .resetOnPageTo(std::nullopt)
            .onPage(row::text(233)),
        Row{itemFontValue(kItemFontStrikethru, "ItemFontStrikethru", &FontValues::strikethru, IsBoolean,
                          IDS_BAD_ITEMFONTSTRIKETHRU)}
            .savedAs(keys.itemFont.strikethrough)
            .readByHand()
            .resetOnPageTo(std::nullopt)
            .onPage(row::check(243)),
        Row{itemFontValue(kItemFontUnderline, "ItemFontUnderline", &FontValues::underline, IsBoolean,
                          IDS_BAD_ITEMFONTUNDERLINE)}
            .savedAs(keys.itemFont.underline)
            .readByHand()
            .resetOnPageTo(std::nullopt)
            .onPage(row::check(244)),
        property(kListCount, "ListCount", &List::GetListCount).hidden(),
        property(kValue, "Value", &List::GetValue, &List::SetValue).defaultBound().asDefault(),
        property(kHdnHeight, "HdnHeight", &List::GetHdnHeight).hidden(),
        property(kHdnWidth, "HdnWidth", &List::GetHdnWidth).hidden(),
        Row{itemFontValue(kItemFontSize, "ItemFontSize", &FontValues::size, IsItemFontSize, IDS_BAD_ITEMFONTSIZE)}
            .savedAs(keys.itemFont.size)
            .readByHand()
            .resetOnPageTo(std::nullopt)
            .onPage(row::real(236)),
        Row::text(kToolTip, "ToolTip", &List::m_toolTip, builtIn.toolTip, ToolTipChanged)
            .onPage(row::text(IDC_TOOLTIP).atMost(kLongestText)),
        Row::range(kMousePointer, "MousePointer", &List::m_mousePointer, builtIn.mousePointer, 0, kCustomPointer,
                   IDS_BAD_MOUSEPOINTER, PointerChanged)
            .ofEnum("enumMP")
            .savedAs(IDS_KEY_MOUSEPOINTER)
            .resetOnPageTo(std::nullopt)
            .onPage(row::index(IDC_MOUSEPOINTER)),
        property(kMouseIcon, "MouseIcon", &List::GetMouseIcon, &List::SetMouseIcon),
        Row{property(kContents, "Contents", &List::m_contents, &List::SetContents)}
            .savedAs(IDS_KEY_CONTENTS)
            .notReadByReset()
            .resetOnPageTo(builtIn.contents)
            .onPage(row::text(IDC_CONTENTS), kContentsPage),
        method(kClear, "Clear", &List::Clear),
        method(kRemoveItem, "RemoveItem", &List::RemoveItem).taking({"index"}),
        method(kAddItem, "AddItem", &List::AddItem).taking({"Item", "index"}),
        property(kList, "List", &List::GetList, &List::SetList).taking({"index"}),
        property(kItemCaption, "ItemCaption", &List::GetItemCaption, &List::SetItemCaption).taking({"index"}),
        property(kItemValue, "ItemValue", &List::GetItemValue, &List::SetItemValue).taking({"index"}),
        property(kSelected, "Selected", &List::GetSelected, &List::SetSelected).taking({"index"}),
        property(kItemEnabled, "ItemEnabled", &List::GetItemEnabled, &List::SetItemEnabled).taking({"index"})));
}

void CMXChkCtrl::SetItemFontName(const std::string& name) {
    m_itemFontValues.name = name;
    InvalidateControl();
}

// The limit is tested in pixels, after conversion and rounding. Without a site, 12.6 becomes 13
// and passes, while 12.4 becomes 12 and is refused. The base then converts the same length again
// to store it.
void CMXChkCtrl::SetSpacing(float spacing) {
    Require(ToPixels(GetControlSite(), spacing) >= kLeastSpacing, IDS_BAD_SPACING);
    CMXListCtrl::SetSpacing(spacing);
}

void CMXChkCtrl::DoPropExchange(PropExchange& exchange) {
    using List = CMXListCtrl;
    // The order of this list is the order of the work. The contents come first, converted if they
    // are old, so that the items exist when the list index is read and KeepLoadedListIndexInReach
    // compares it with them. An added entry needs the array's size raised too.
    static constexpr std::array<Table::Stored, 21> kStored{
        &List::ExchangeBorderAndContents,
        &ConvertOlderContents,
        kMousePointer,
        &List::ExchangeMouseIcon,
        kCaption,
        &List::ExchangeFontValues,
        kShadowColor,
        kItemForeColor,
        &List::ExchangeItemFontValues,
        kThreeD,
        kBorderEffect,
        kLeftMargin,
        kTopMargin,
        kSpacing,
        kListIndex,
        &List::KeepLoadedListIndexInReach,
        kAlignment,
        kItemAlignment,
        kItemGap,
        kToolTip,
        &List::ExchangeItemFont,
    };
    CMXListCtrl::DoPropExchange(exchange);
    Properties().Exchange(*this, exchange, kStored);
}

// Acts only while an older set is being converted, whose contents are a block of bytes and not
// text. SetContents then also rebuilds the items. It takes the base class so that it can stand in
// kStored beside the base's own steps; the cast holds because DoPropExchange passes *this.
void CMXChkCtrl::ConvertOlderContents(CMXListCtrl& list, PropExchange& exchange) {
    if (!exchange.IsConverting()) return;
    Bytes block;
    exchange.Exchange("Contents", block);
    static_cast<CMXChkCtrl&>(list).SetContents(ContentsOfOlderBlock(block));
}

// Joins the bits of the checked items: with those of 1 and 4 checked, the result is 5. Bits that
// two checked items share count once.
int32_t CMXChkCtrl::GetValue() const {
    int32_t bits = 0;
    for (int index = 0; index < GetListCount(); ++index) {
        if (m_items[index].checked) bits |= m_items[index].Bits(index);
    }
    return bits;
}

// Checks an item only when all its bits are in the value. For 5, items of 1 and 4 are checked, but
// one of 6 is not, as its 2 is missing. Bits that belong to no item are dropped, so Value can read
// back smaller than it was written. DoClick runs here just as after the space bar.
void CMXChkCtrl::SetValue(int32_t bits) {
    for (int index = 0; CMXListItem & item : m_items) {
        const int32_t needed = item.Bits(index++);
        item.checked = (bits & needed) == needed;
    }
    Accepted(kValue);
    DoClick();
}

// A bad index throws in StoreListIndex, before anything is reported. A good one leads to DoClick
// even when it is the index already set.
void CMXChkCtrl::SetListIndex(int16_t index) {
    StoreListIndex(index);
    Accepted(kListIndex);
    DoClick();
}

void CMXChkCtrl::SetList(int16_t index, const std::string& text) {
    ReplaceText(index, text);
    BoundPropertyChanged(kList);
}

void CMXChkCtrl::SetItemValue(int16_t index, int32_t value) {
    CMXListItem& item = ItemAt(index);
    item.SetText(std::to_string(value), item.caption());
    // Copied before the change is announced: a handler that answers by changing the items could
    // leave the reference dangling. Value is reported only for a checked item, since GetValue
    // leaves the others out.
    const bool counts = item.checked;
    Accepted(kItemValue);
    if (counts) BoundPropertyChanged(kValue);
}

// Takes 0 and 1 only, so a Basic True, which is -1, is refused. Selected is reported on each
// write, but Value only when the state really changes.
void CMXChkCtrl::SetSelected(int16_t index, int16_t state) {
    CMXListItem& item = ItemAt(index);
    Require(state == 0 || state == 1, IDS_BAD_SELECTED);
    const bool checked = state == 1;
    const bool wasChecked = std::exchange(item.checked, checked);
    Accepted(kSelected);
    if (checked != wasChecked) BoundPropertyChanged(kValue);
}

// The state is read from the item that TakeItem hands back, as the list no longer holds it. A bad
// index throws there, before the flag is set.
void CMXChkCtrl::RemoveItem(int16_t index) {
    const bool wasChecked = TakeItem(index).checked;
    m_removedSinceEmptied = true;
    if (wasChecked) BoundPropertyChanged(kValue);
    Touch();
}

void CMXChkCtrl::Clear() {
    // The exchange must stand on the left. On the right it would be skipped whenever items are
    // left, and the flag would survive the clearing and make the next Clear of an empty list
    // report states.
    const bool hadStates = std::exchange(m_removedSinceEmptied, false) || !m_items.empty();
    m_items.clear();
    if (hadStates) BoundPropertyChanged(kValue);
    Accepted(kValue);
}

// The items now come afresh from the contents, so earlier removals no longer matter to Clear.
void CMXChkCtrl::RebuildItems() {
    m_removedSinceEmptied = false;
    CMXListCtrl::RebuildItems();
}
