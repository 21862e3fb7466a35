/*
 * Keeps items behind two steps: an index leads through m_order to a slot number, and the slot
 * tells where the text lies in m_texts. Inserting appends the text and erasing only counts its
 * length as waste, until the buffer is rebuilt.
 */
#include "platform/user/controls/list_items.h"

#include <algorithm>

#include "platform/kernel/ansi.h"

std::string_view ListItems::text(int index) const {
    const Slot& slot = m_slots[m_order[index]];
    // The view points into m_texts, so it must not be kept across a change of the items.
    return std::string_view{m_texts}.substr(slot.start, slot.length);
}

void ListItems::Insert(int index, std::string_view text) {
    const Slot item{m_texts.size(), text.size()};
    m_texts.append(text);
    // The number fits, as slots are added only when none is free and so never outnumber the
    // capacity.
    auto slot = static_cast<uint16_t>(m_slots.size());
    if (m_freeSlots.empty()) {
        m_slots.push_back(item);
    } else {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        // Replaces the whole slot, which also sets the data of the erased item back to 0.
        m_slots[slot] = item;
    }
    if (index == size()) {
        m_order.push_back(slot);
    } else {
        m_order.insert(m_order.begin() + index, slot);
    }
}

void ListItems::Erase(int index) {
    m_erasedLength += SlotOf(index).length;
    m_freeSlots.push_back(m_order[index]);
    m_order.erase(m_order.begin() + index);
    if (m_erasedLength > m_texts.size() / 2) DropErasedTexts();
}

void ListItems::Clear() {
    m_texts.clear();
    m_erasedLength = 0;
    m_slots.clear();
    m_freeSlots.clear();
    m_order.clear();
}

void ListItems::DropErasedTexts() {
    std::string texts;
    texts.reserve(m_texts.size() - m_erasedLength);
    for (const uint16_t slot : m_order) {
        Slot& item = m_slots[slot];
        const size_t start = texts.size();
        texts.append(m_texts, item.start, item.length);
        // Slot numbers stay the same, so m_order and m_freeSlots remain valid.
        item.start = start;
    }
    m_texts = std::move(texts);
    m_erasedLength = 0;
}

int ListItems::SortedPosition(std::string_view text) const {
    // Not std::upper_bound: items that were inserted by index may be out of order.
    int low = 0;
    for (int high = size(); low < high;) {
        const int middle = (low + high) / 2;
        if (lstrcmpi(text, this->text(middle)) < 0) {
            high = middle;
        } else {
            // Equal texts send the search right: "b" into a, b, b, c gives 3.
            low = middle + 1;
        }
    }
    return low;
}

int ListItems::Find(std::string_view text, int after, Match match) const {
    if (text.empty()) return kNotFound;
    const auto matches = match == Match::Whole ? EqualsIgnoreCase : StartsWithIgnoreCase;
    const int first = has(after) ? after + 1 : 0;
    for (int i = 0; i < size(); ++i) {
        // With five items and `after` at 2, the order is 3, 4, 0, 1, 2.
        const int index = (first + i) % size();
        if (matches(this->text(index), text)) return index;
    }
    return kNotFound;
}
