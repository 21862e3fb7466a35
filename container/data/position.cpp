/*
 * Converts between a cursor's place among the rows and the bookmark bytes that callers hold.
 * ToBookmark writes a row's id and index, or a standard mark for either end; Moved resolves a
 * bookmark and then counts off the offset. A deleted row keeps its place until the cursor moves.
 */
#include "container/data/position.h"

namespace {

struct RowBookmark {
    RowId id;
    uint64_t lastSeen;
};
static_assert(sizeof(RowBookmark) == Position::kBookmarkSize);

Position Resolve(const RowKeys& rows, Bookmark bookmark, const Position& current) {
    if (std::ranges::equal(bookmark, DBBMK_CURRENT)) return current;
    if (std::ranges::equal(bookmark, DBBMK_BEGINNING)) return {};
    if (std::ranges::equal(bookmark, DBBMK_END)) return Position::End(rows);
    if (bookmark.size() != sizeof(RowBookmark)) throw OleError{DB_E_BADBOOKMARK, "The bookmark is not valid"};

    RowBookmark mark{};
    std::memcpy(&mark, bookmark.data(), sizeof mark);
    const auto row = rows.Find(mark.id, mark.lastSeen);
    if (!row) throw OleError{DB_E_ROWDELETED, "The bookmark's row has been deleted"};
    return {*row + 1};
}

}  // namespace

std::optional<size_t> Position::Row(const RowKeys& rows) const {
    return !deleted && number >= 1 && number <= rows.size() ? std::optional{number - 1} : std::nullopt;
}

size_t Position::RequireRow(const RowKeys& rows) const {
    if (const auto row = Row(rows)) return *row;
    throw OleError{deleted ? DB_E_ROWDELETED : DB_E_NOCURRENTROW, "There is no current row"};
}

Position Position::Moved(const RowKeys& rows, Bookmark from, int64_t offset) const {
    const Position start = Resolve(rows, from, *this);
    if (offset == 0) return start;
    // The row after a deleted one has taken over its number, so one step forward is already done:
    // with row 3 deleted, +1 leads to number 3 and -1 to number 2.
    if (start.deleted && offset > 0) --offset;
    const auto end = static_cast<int64_t>(End(rows).number);
    const int64_t origin = std::min(static_cast<int64_t>(start.number), end);
    // Clamping the offset rather than the sum avoids overflow: with 3 rows the end is 4, and +10
    // from 2 is cut to +2.
    return {static_cast<size_t>(origin + std::clamp(offset, -origin, end - origin))};
}

Bytes Position::ToBookmark(const RowKeys& rows) const {
    const auto row = Row(rows);
    if (!row && !deleted) return {number == 0 ? DBBMK_BEGINNING.front() : DBBMK_END.front()};
    const RowBookmark mark{row ? rows.id(*row) : *deleted, number - 1};
    Bytes bookmark(sizeof mark);
    std::memcpy(bookmark.data(), &mark, sizeof mark);
    return bookmark;
}
