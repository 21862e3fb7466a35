#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The items of a list box. Only their two-byte numbers move when one is inserted, so even a sorted fill is fast.
class ListItems {
public:
    static constexpr int kCapacity = 0x7FFF;
    static constexpr int kNotFound = -1;

    struct Item {
        std::string text;
        int32_t data = 0;
    };

    enum class Match { Prefix, Whole };

    int size() const { return static_cast<int>(m_order.size()); }
    bool has(int index) const { return index >= 0 && index < size(); }
    Item& operator[](int index) { return m_slots[m_order[index]]; }
    const Item& operator[](int index) const { return m_slots[m_order[index]]; }

    /// There must be room, and the index at most the size.
    void Insert(int index, std::string_view text);
    void Erase(int index);
    void Clear();

    /// Behind the items that equal the text.
    int SortedPosition(std::string_view text) const;
    /// Starts after `after`, or at the top when that is no item, and wraps.
    int Find(std::string_view text, int after, Match match) const;

private:
    std::vector<Item> m_slots;
    std::vector<uint16_t> m_freeSlots;
    std::vector<uint16_t> m_order;
};
