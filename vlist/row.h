#pragma once

#include <algorithm>
#include <cstdint>

/// A row's number, from 0. Those that a container sees have 32 bits; this is wider, so that sums cannot overflow.
using Row = int64_t;

constexpr Row kNoRow = -1;

/// Includes both ends. It is empty when the last lies before the first.
struct RowRange {
    Row first = kNoRow;
    Row last = kNoRow;

    static constexpr RowRange Between(Row a, Row b) { return {std::min(a, b), std::max(a, b)}; }

    constexpr bool contains(Row row) const { return row >= first && row <= last; }
    constexpr int64_t size() const { return std::max<int64_t>(0, last - first + 1); }
    constexpr RowRange intersection(const RowRange& other) const {
        return {std::max(first, other.first), std::min(last, other.last)};
    }
};
