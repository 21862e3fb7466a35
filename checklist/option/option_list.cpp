// The option list's own members.

#include "checklist/option/option_list.h"

#include "resources/checklist/dialogs.h"
#include "resources/checklist/enumerations.h"
#include "shared/font_members.h"

namespace {

/// For the list's Value, an item without a value stands for its whole text.
std::string_view ValueOrText(const CMXListItem& item) {
    // An item with the text "Red" and no value is matched and reported as "Red"; once it has a
    // value, only that value counts.
    return item.hasValue() ? item.value() : item.text;
}

}  // namespace

// Built on first use, because the constructor of every CMXOptCtrl needs it. That first use also
// builds the property table for the dispatch members.
const ControlClass& CMXOptCtrl::Class() {
    static const ControlClass kClass =
        DescribeClass("MXOPT.MXOptCtrl.1",
                      {.name = "MXOptList",
                       .clsid = "{BC098373-8AFB-11CE-90D3-0000C037528B}"_guid,
                       .dispatch{"_DMXOpt", "{BC098374-8AFB-11CE-90D3-0000C037528B}"_guid, Properties().Members()},
                       .events{"_DMXOptEvents", "{BC098375-8AFB-11CE-90D3-0000C037528B}"_guid, Events()}},
                      CreateObject<CMXOptCtrl>);
    return kClass;
}

const CMXListCtrl::Table& CMXOptCtrl::Properties() {
    // Rows() must not call Properties(), directly or through a helper: entering the initialisation
    // of a static again while it runs is undefined.
    static const Table table{Rows()};
    return table;
}

// One row serves several readers: the dispatch members, the stored properties, the saved defaults
// and the property pages. A change to a row's name, key or page control therefore reaches further
// than the member itself.
std::vector<CMXListCtrl::Row> CMXOptCtrl::Rows() {
    using List = CMXOptCtrl;
    constexpr FontMemberOptions kItemFont{
        .afterWrite = AfterFontWrite,
        .font = [](Control& control) -> FontHolder& { return static_cast<List&>(control).m_itemFont; },
    };
    // Gives the six item font rows their common traits. They are marked readByHand because
    // ReadSavedDefaults reads these keys into m_itemFontValues itself.
    const auto itemFont = [&](DISPID id, std::string_view name, FontAttribute attribute, int key) {
        return Row{fontMember(id, name, attribute, kItemFont)}.savedAs(key).readByHand().resetOnPageTo(
            std::nullopt);
    };
    const SettingsKeys& keys = ThisList().keys;
    const ListBuiltIns& builtIn = kListBuiltIns;
    constexpr size_t kLongestText = 40;
    // The pages are counted from 0: rows that name no page belong to the General page, and this
    // one is the Contents page.
    constexpr int kContentsPage = 1;
    return WithSharedRows(RowsOf<CMXListCtrl>(
        plain(kListIndex, "ListIndex", &List::m_listIndex, kNoItem, &List::SetListIndex).savedAs(keys.listIndex),
        itemFont(kItemFontBold, "ItemFontBold", FontAttribute::Bold, keys.itemFont.bold).onPage(row::check(237)),
        itemFont(kItemFontItalic, "ItemFontItalic", FontAttribute::Italic, keys.itemFont.italic)
            .onPage(row::check(242)),
        itemFont(kItemFontName, "ItemFontName", FontAttribute::Name, keys.itemFont.name).onPage(row::text(233)),
        itemFont(kItemFontStrikethru, "ItemFontStrikethru", FontAttribute::Strikethrough,
                 keys.itemFont.strikethrough)
            .onPage(row::check(243)),
        itemFont(kItemFontUnderline, "ItemFontUnderline", FontAttribute::Underline, keys.itemFont.underline)
            .onPage(row::check(244)),
        property(kListCount, "ListCount", &List::GetListCount),
        property(kValue, "Value", &List::GetValue, &List::SetValue).defaultBound().asDefault(),
        property(kHdnHeight, "hdnHeight", &List::GetHdnHeight).hidden(),
        property(kHdnWidth, "hdnWidth", &List::GetHdnWidth).hidden(),
        itemFont(kItemFontSize, "ItemFontSize", FontAttribute::Size, keys.itemFont.size).onPage(row::real(236)),
        Row{property(kContents, "Contents", &List::m_contents, &List::SetContents)}
            .savedAs(IDS_KEY_CONTENTS)
            .notReadByReset()
            .resetOnPageTo(builtIn.contents)
            .onPage(row::text(IDC_CONTENTS), kContentsPage),
        Row::text(kToolTip, "ToolTip", &List::m_toolTip, builtIn.toolTip, ToolTipChanged)
            .onPage(row::text(IDC_TOOLTIP).atMost(kLongestText)),
        Row::range(kMousePointer, "MousePointer", &List::m_mousePointer, builtIn.mousePointer, 0, kCustomPointer,
                   IDS_BAD_MOUSEPOINTER, PointerChanged)
            .ofEnum("enumMP")
            .savedAs(IDS_KEY_MOUSEPOINTER)
            .resetOnPageTo(std::nullopt)
            .onPage(row::index(IDC_MOUSEPOINTER)),
        property(kMouseIcon, "MouseIcon", &List::GetMouseIcon, &List::SetMouseIcon),
        property(kSelected, "Selected", &List::m_listIndex, &List::SetSelected).hidden(),
        method(kClear, "Clear", &List::Clear),
        method(kRemoveItem, "RemoveItem", &List::RemoveItem).taking({"Item"}),
        method(kAddItem, "AddItem", &List::AddItem).taking({"TheItem", "TheIndex"}),
        property(kList, "List", &List::GetList, &List::ReplaceText).taking({"index"}),
        property(kItemCaption, "ItemCaption", &List::GetItemCaption, &List::SetItemCaption).taking({"index"}),
        property(kItemValue, "ItemValue", &List::GetItemValue, &List::SetItemValue).taking({"index"}),
        property(kItemEnabled, "ItemEnabled", &List::GetItemEnabled, &List::SetItemEnabled).taking({"index"})));
}

void CMXOptCtrl::SetFrameCaption(const std::string& caption) {
    // The base class goes first, so that a container which asks again for the mnemonics gets those
    // of the new caption.
    CMXListCtrl::SetFrameCaption(caption);
    ControlInfoChanged();
}

void CMXOptCtrl::SetContents(const std::string& contents) {
    // The items' mnemonics come from Contents, so here too the new text must be in place before
    // the container is told.
    CMXListCtrl::SetContents(contents);
    ControlInfoChanged();
}

void CMXOptCtrl::DoPropExchange(PropExchange& exchange) {
    using List = CMXListCtrl;
    // The entries are exchanged in this order. A number goes through its row in the table, and a
    // function handles what a row cannot. KeepLoadedListIndexInReach has to stay behind
    // kListIndex. The size must match the entries, because a size that is too large would leave
    // empty ones at the end.
    static constexpr std::array<Table::Stored, 21> kStored{
        kMousePointer,
        &List::ExchangeMouseIcon,
        &List::ExchangeBorderAndContents,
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
        &ExchangeListCount,
        kToolTip,
        &List::ExchangeItemFont,
    };
    // Exchanges the version and the base class's part, which come before the list's own values.
    CMXListCtrl::DoPropExchange(exchange);
    Properties().Exchange(*this, exchange, kStored);
}

/// A stored count is ignored: the items come from Contents.
void CMXOptCtrl::ExchangeListCount(CMXListCtrl& list, PropExchange& exchange) {
    // A local copy, so saving writes the true count, while loading fills the copy and drops it.
    int16_t count = static_cast<CMXOptCtrl&>(list).GetListCount();
    exchange.Exchange(Properties().Find(kListCount).storedName(), count, 0);
}

// ListIndex, Value and Selected all show m_listIndex in some form, so a change of selection has to
// be announced for all three.
void CMXOptCtrl::ReportSelection() {
    for (const DISPID id : {DISPID{kListIndex}, DISPID{kValue}, DISPID{kSelected}}) BoundPropertyChanged(id);
}

// The redraw is requested and the bindings are told before DoClick, so whatever answers the click
// finds them up to date.
void CMXOptCtrl::AnnounceSelection() {
    InvalidateControl();
    ReportSelection();
    DoClick();
}

std::string CMXOptCtrl::GetValue() {
    // The test comes first because -1, no item, must not reach ItemAt.
    return m_listIndex < 0 ? std::string{} : std::string{ValueOrText(ItemAt(m_listIndex))};
}

// Selects the first item whose value, or text if it has none, equals the argument. Of two equal
// items the second can't be reached this way, and without a match the selection is cleared. With
// the items "Red" and "Blue", "Blue" gives index 1 and "Green" gives -1. The change goes through
// SetListIndex, so it is announced and clicks even when the index stays the same.
void CMXOptCtrl::SetValue(const std::string& value) {
    const auto found = std::ranges::find(m_items, value, ValueOrText);
    SetListIndex(found == m_items.end() ? kNoItem : static_cast<int16_t>(found - m_items.begin()));
}

// Unlike SetSelected, this marks the control as modified, since ListIndex is stored with it.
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
    // The selection stays where it is, so only Value can have changed, and only if this is the
    // selected item.
    if (index == m_listIndex) BoundPropertyChanged(kValue);
    Accepted(kItemValue);
}

void CMXOptCtrl::AddItem(const std::string& text, const Variant& index) {
    if (InsertItem(text, index)) ReportSelection();
}

void CMXOptCtrl::RemoveItem(int16_t index) {
    // Taken beforehand, because TakeItem may move the selection, and only a comparison shows
    // whether it did.
    const int16_t before = m_listIndex;
    TakeItem(index);
    if (m_listIndex != before) ReportSelection();
    Touch();
}

void CMXOptCtrl::Clear() {
    m_items.clear();
    Touch();
}
