#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The items of a list box. Only their two-byte numbers move when one is inserted, so even a sorted fill is fast,
/// and their texts lie one after another in one buffer, so that filling and emptying a long list allocates next to
/// nothing.
class ListItems {
public:
    static constexpr int kCapacity = 0x7FFF;
    static constexpr int kNotFound = -1;

    enum class Match { Prefix, Whole };

    int size() const { return static_cast<int>(m_order.size()); }
    bool has(int index) const { return index >= 0 && index < size(); }
    std::string_view text(int index) const;
    int32_t& data(int index) { return SlotOf(index).data; }
    int32_t data(int index) const { return m_slots[m_order[index]].data; }

    /// There must be room, and the index at most the size.
    void Insert(int index, std::string_view text);
    void Erase(int index);
    void Clear();

    /// Behind the items that equal the text.
    int SortedPosition(std::string_view text) const;
    /// Starts after `after`, or at the top when that is no item, and wraps.
    int Find(std::string_view text, int after, Match match) const;

private:
    /// Where an item's text lies in the buffer.
    struct Slot {
        size_t start = 0;
        size_t length = 0;
        int32_t data = 0;
    };

    Slot& SlotOf(int index) { return m_slots[m_order[index]]; }
    /// The texts of erased items, once they take up more than the others.
    void DropErasedTexts();

    std::string m_texts;
    size_t m_erasedLength = 0;
    std::vector<Slot> m_slots;
    std::vector<uint16_t> m_freeSlots;
    std::vector<uint16_t> m_order;
};
