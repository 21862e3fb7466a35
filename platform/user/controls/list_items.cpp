#include "platform/user/controls/list_items.h"

#include <algorithm>

#include "platform/kernel/ansi.h"

void ListItems::Insert(int index, std::string_view text) {
    auto slot = static_cast<uint16_t>(m_slots.size());
    if (m_freeSlots.empty()) {
        m_slots.push_back({std::string{text}});
    } else {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        m_slots[slot] = {std::string{text}};
    }
    m_order.insert(m_order.begin() + index, slot);
}

void ListItems::Erase(int index) {
    m_freeSlots.push_back(m_order[index]);
    m_order.erase(m_order.begin() + index);
}

void ListItems::Clear() {
    m_slots.clear();
    m_freeSlots.clear();
    m_order.clear();
}

int ListItems::SortedPosition(std::string_view text) const {
    // Not std::upper_bound: items that were inserted by index may be out of order.
    int low = 0;
    for (int high = size(); low < high;) {
        const int middle = (low + high) / 2;
        if (lstrcmpi(text, (*this)[middle].text) < 0) {
            high = middle;
        } else {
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
        const int index = (first + i) % size();
        if (matches((*this)[index].text, text)) return index;
    }
    return kNotFound;
}
