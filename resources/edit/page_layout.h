#pragma once

#include <array>

#include "shared/page_design.h"

/// Lays a page out as it is read: labelled fields two to a line, check boxes three to a line, and buttons at the
/// foot.
class PageLayout {
public:
    constexpr PageLayout& edit(std::string_view label, int id) { return Field(label, dlg::edit(id, {}), kHalf); }
    constexpr PageLayout& wideEdit(std::string_view label, int id) {
        return Field(label, dlg::edit(id, {}), kWhole);
    }
    constexpr PageLayout& list(std::string_view label, int id) {
        return Field(label, dlg::dropList(id, {.height = kListHeight}), kHalf);
    }
    constexpr PageLayout& wideList(std::string_view label, int id) {
        return Field(label, dlg::dropList(id, {.height = kListHeight}), kWhole);
    }
    constexpr PageLayout& check(std::string_view label, int id) {
        return then(dlg::checkBox(id, label, {}), kThird);
    }
    constexpr PageLayout& wideCheck(std::string_view label, int id) {
        return then(dlg::checkBox(id, label, {}), kWhole);
    }

    constexpr PageLayout& label(std::string_view text, int width = kLabelWidth, uint32_t style = SS_LEFT) {
        const DialogRect place = Take(width);
        return Add(dlg::label(text, {place.x, place.y + 2, width, kLabelHeight}).with(style));
    }

    /// Puts an item after the last, on the next line if this one is full.
    constexpr PageLayout& then(DialogItem item, int width) {
        const int height = std::max(item.place.height, kFieldHeight);
        item.place = Take(width);
        item.place.height = height;
        return Add(item);
    }

    constexpr PageLayout& skip(int width) {
        m_x += width;
        return *this;
    }

    constexpr PageLayout& newLine() {
        if (m_x != kMargin) m_y += kLinePitch;
        m_x = kMargin;
        return *this;
    }

    constexpr PageLayout& buttons(PageButtons ids = {}) {
        const auto button = [&](int id, std::string_view text, int place) {
            Add(dlg::pushButton(id, text,
                                {kMargin + place * (kButtonWidth + kMargin), kSize.cy - kMargin - kButtonHeight,
                                 kButtonWidth, kButtonHeight}));
        };
        button(ids.save, "Save As Default", 0);
        button(ids.reset, "Reset Default", 1);
        button(ids.about, "About...", 2);
        return *this;
    }

    constexpr operator DialogTemplate() const { return {kSize, {m_items.data(), m_count}}; }

private:
    static constexpr SIZE kSize{338, 150};
    static constexpr int kMargin = 6;
    static constexpr int kLabelWidth = 60;
    static constexpr int kFieldHeight = 13;
    static constexpr int kLinePitch = 17;
    /// A share of a line, with the gap after it.
    static constexpr int kWhole = kSize.cx - 2 * kMargin;
    static constexpr int kHalf = kWhole / 2;
    static constexpr int kThird = kWhole / 3;
    static constexpr int kLabelHeight = 9;
    static constexpr int kListHeight = 90;
    static constexpr int kButtonWidth = 66;
    static constexpr int kButtonHeight = 14;

    constexpr PageLayout& Field(std::string_view text, const DialogItem& item, int share) {
        if (m_x + share > kSize.cx - kMargin) newLine();
        return label(text).then(item, share - kLabelWidth - kMargin).skip(kMargin);
    }

    constexpr DialogRect Take(int width) {
        if (m_x + width > kSize.cx - kMargin) newLine();
        m_x += width;
        return {m_x - width, m_y, width};
    }

    constexpr PageLayout& Add(const DialogItem& item) {
        m_items.at(m_count++) = item;
        return *this;
    }

    std::array<DialogItem, 32> m_items;
    size_t m_count = 0;
    int m_x = kMargin;
    int m_y = kMargin;
};
