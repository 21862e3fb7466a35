#pragma once

#include <array>

#include "platform/framework/module.h"

constexpr int IDB_TOOLBOX = 1;

constexpr size_t kGlyphHeight = 13;
constexpr size_t kGlyphRows = 3;

/// A sheet laid out like the system's check boxes, of which a list draws, and so has, only one row. The four cells
/// are clear, set, and both again pressed.
constexpr auto GlyphSheetWithRow(size_t row, const std::array<std::string_view, kGlyphHeight>& cells) {
    std::array<std::string_view, kGlyphRows * kGlyphHeight> sheet{};
    std::ranges::copy(cells, sheet.begin() + row * kGlyphHeight);
    return sheet;
}
