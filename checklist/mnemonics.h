#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/ole/embedding.h"

/// The Alt keys that "&" marks in a list's caption and in the lines of its Contents.
class Mnemonics {
public:
    Mnemonics() = default;
    Mnemonics(std::string_view caption, std::string_view contents);

    /// Each command is the line of its key: 1 for the caption, 2 for the first item.
    const std::vector<ACCEL>& accelerators() const { return m_accelerators; }

    /// The index of the first item with that key, which is -1 for the caption.
    std::optional<int16_t> ItemFor(unsigned key) const;

private:
    std::vector<ACCEL> m_accelerators;
};
