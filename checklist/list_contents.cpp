// The items of a list, as far as both lists treat them alike.

#include "checklist/list_control.h"

CMXListItem& CMXListCtrl::ItemAt(int index) {
    Require(HasItem(index), IDS_BAD_INDEX);
    return m_items[index];
}

// Wraps round at both ends. In a list of five, one step back from 0 gives (0 - 1 + 5) % 5 = 4, and
// one step on from 4 gives 0. The list must have items, as the count is the divisor.
int16_t CMXListCtrl::IndexFromCurrent(int steps) const {
    return static_cast<int16_t>((m_listIndex + steps + (steps < 0 ? GetListCount() : 0)) % GetListCount());
}

void CMXListCtrl::ReplaceText(int16_t index, const std::string& text) {
    ItemAt(index).text = text;
    InvalidateControl();
}

void CMXListCtrl::SetItemCaption(int16_t index, const std::string& caption) {
    CMXListItem& item = ItemAt(index);
    item.SetText(item.value(), caption);
    InvalidateControl();
}

void CMXListCtrl::SetItemEnabled(int16_t index, BOOL enabled) {
    CMXListItem& item = ItemAt(index);
    if (!IsBoolean(enabled)) throw OleError{CTL_E_INVALIDPROPERTYVALUE, ""};
    item.enabled = enabled != FALSE;
    Accepted(ThisList().itemEnabledId);
}

void CMXListCtrl::SetContents(const std::string& contents) {
    m_contents = contents;
    Accepted(ThisList().contentsId);
    RebuildItems();
    BoundPropertyChanged(kValue);
}

// Value is reported while the list is empty, before the new items are parsed. Items come from
// m_contents alone, so those added at run time are lost here.
void CMXListCtrl::RebuildItems() {
    m_items.clear();
    BoundPropertyChanged(kValue);
    m_items = ParseContents(m_contents);
    InvalidateControl();
}

void CMXListCtrl::StoreListIndex(int16_t index) {
    Require(index == kNoItem || HasItem(index), IDS_BAD_INDEX);
    m_listIndex = index;
}

// Appends when the index is left out, is no number or names no item. The current index moves along
// with its item: inserting at 2 turns a current 3 into 4. Returns false, with nothing changed,
// when the list is full.
bool CMXListCtrl::InsertItem(const std::string& text, const Variant& index) {
    if (m_items.size() >= kMostItems) return false;
    const int32_t wanted = index.type() == VT_EMPTY ? kNoItem : index.TryAs<int32_t>().value_or(kNoItem);
    const int position = HasItem(wanted) ? wanted : GetListCount();
    m_items.insert(m_items.begin() + position, {.text = text});
    if (m_listIndex >= position) m_listIndex = Saturate<int16_t>(m_listIndex + 1);
    Touch();
    return true;
}

CMXListItem CMXListCtrl::TakeItem(int16_t index) {
    CMXListItem taken = std::move(ItemAt(index));
    m_items.erase(m_items.begin() + index);
    if (m_listIndex == index) m_listIndex = kNoItem;
    // Removing 2 turns a current 3 into 2, so the same item stays current.
    if (m_listIndex > index) --m_listIndex;
    return taken;
}
