/*
 * Carries out a button's DataMethod on a cursor and tells beforehand whether it could run.
 * RunDataMethod sends row changes through ICursorUpdateARow and moves through ICursorMove, and
 * passes failures to the caller's function instead of returning them. CanRunDataMethod judges by
 * the source's edit mode and, for moves, by trying the step on a clone. No state is kept between
 * calls.
 */
#include "cmdbutton/data_methods.h"

#include "resources/cmdbutton/strings.h"

namespace {

// After a delete the cursor steps to the next row. If the last row was deleted, that step runs off
// the end, and one step back lands on the new last row. A failed delete moves nothing, and a
// source that cannot move gives just the delete's result.
HRESULT DeleteAndMoveOn(ICursorUpdateARow& rows) {
    const auto cursor = Query<ICursorMove>(&rows);
    const HRESULT deleted = rows.Delete();
    if (FAILED(deleted) || !cursor) return deleted;
    const HRESULT moved = cursor->Move(DBBMK_CURRENT, 1);
    return moved == DB_S_ENDOFCURSOR ? cursor->Move(DBBMK_CURRENT, -1) : moved;
}

HRESULT Save(ICursorUpdateARow& rows) {
    EditMode mode{};
    HRESULT result = rows.GetEditMode(mode);
    // Update needs an edit in progress. When one is already open, such as a row being added,
    // starting another is skipped and that one is saved.
    if (SUCCEEDED(result) && mode == EditMode::None) result = rows.BeginUpdate(RowAction::Update);
    return FAILED(result) ? result : rows.Update();
}

HRESULT ChangeRows(DataMethod method, ICursor& source) {
    void* found = nullptr;
    // Queried by hand so that the source's own error code can be reported. Adopt then takes over
    // the reference that QueryInterface added.
    if (const HRESULT result = source.QueryInterface(ICursorUpdateARow::kIid, &found); FAILED(result))
        return result;
    const auto rows = Ref<ICursorUpdateARow>::Adopt(static_cast<ICursorUpdateARow*>(found));
    if (method == DataMethod::AddNew) return rows->BeginUpdate(RowAction::Add);
    return method == DataMethod::Delete ? DeleteAndMoveOn(*rows) : Save(*rows);
}

void MoveCursor(DataMethod method, ICursor& source, const Variant& bookmark, const auto& check) {
    const auto cursor = Query<ICursorMove>(&source);
    if (!cursor) return check(DB_E_NOTSUPPORTED);
    switch (method) {
        case DataMethod::Bookmark:
            // A value that is not a bookmark is reported as a bad one and never reaches Move.
            return check(IsBookmark(bookmark) ? cursor->Move(bookmark.As<Bytes>(), 0) : DB_E_BADBOOKMARK);
        case DataMethod::First: return check(cursor->Move(DBBMK_BEGINNING, 1));
        // The end lies behind the last row, hence the step back. Both steps are checked and the
        // second runs regardless, so one Last can report two failures.
        case DataMethod::Last: check(cursor->Move(DBBMK_END, 0)); return check(cursor->Move(DBBMK_CURRENT, -1));
        default: return check(cursor->Move(DBBMK_CURRENT, method == DataMethod::Next ? 1 : -1));
    }
}

/// Nothing when the source does not say.
std::optional<EditMode> EditModeOf(const Ref<ICursor>& source) {
    const auto rows = Query<ICursorUpdateARow>(source);
    EditMode mode{};
    return rows && SUCCEEDED(rows->GetEditMode(mode)) ? std::optional{mode} : std::nullopt;
}

/// Only the beginning, the end and "current" have the first three bookmarks of one byte.
bool StandsOnRow(ICursorMove& cursor) {
    Bytes bookmark;
    // One byte is enough room for the standard bookmarks. A longer one fails with
    // DB_E_BUFFERTOOSMALL, which in itself shows that the cursor is on a row.
    const HRESULT result = cursor.GetBookmark(COLUMN_BMK, 1, bookmark);
    if (FAILED(result)) return result == DB_E_BUFFERTOOSMALL;
    return std::ranges::none_of(std::array{DBBMK_CURRENT, DBBMK_BEGINNING, DBBMK_END},
                                [&](Bookmark standard) { return std::ranges::equal(standard, bookmark); });
}

/// First and Last can run whenever there is a row at all.
bool HasRowToMoveTo(DataMethod method, ICursorMove& cursor) {
    // Moves are tried on a clone, so the source keeps its place.
    Ref<ICursorMove> probe;
    if (FAILED(cursor.Clone(probe)) || !probe) return false;
    HRESULT result = probe->Move(DBBMK_CURRENT, method == DataMethod::Next ? 1 : -1);
    // On the first of three rows, the step back runs off the start and the step forward returns to
    // row one, so First and Last can run. With no rows, both steps run off and the answer is
    // false.
    if (result == DB_S_ENDOFCURSOR && (method == DataMethod::First || method == DataMethod::Last))
        result = probe->Move(DBBMK_CURRENT, 1);
    // DB_S_ENDOFCURSOR is a success code, so SUCCEEDED alone would accept a move that found no
    // row.
    return SUCCEEDED(result) && result != DB_S_ENDOFCURSOR;
}

}  // namespace

void RunDataMethod(DataMethod method, ICursor& source, const Variant& bookmark,
                   const std::function<void(HRESULT)>& failed) {
    const auto check = [&](HRESULT result) {
        if (FAILED(result)) failed(result);
    };
    // Both ranges rely on the order of the DataMethod enumerators: AddNew to Update change rows,
    // Bookmark to Previous move. None falls in neither and does nothing.
    if (method >= DataMethod::AddNew && method <= DataMethod::Update) check(ChangeRows(method, source));
    if (method >= DataMethod::Bookmark && method <= DataMethod::Previous)
        MoveCursor(method, source, bookmark, check);
}

std::optional<bool> CanRunDataMethod(DataMethod method, const Ref<ICursor>& source, const Variant& bookmark) {
    const auto cursor = Query<ICursorMove>(source);
    // Answered before the edit mode is read, so an edit in progress does not hold back a bookmark.
    if (method == DataMethod::Bookmark) return cursor && IsBookmark(bookmark);

    const std::optional<EditMode> mode = EditModeOf(source);
    switch (method) {
        // An edit mode that could not be read equals none of these values, so AddNew, Update and
        // Delete all answer false for it.
        case DataMethod::AddNew: return mode == EditMode::None;
        case DataMethod::Update: return mode == EditMode::None || mode == EditMode::Add;
        // Without ICursorMove the position cannot be checked, and Delete is allowed on the edit
        // mode alone.
        case DataMethod::Delete: return mode == EditMode::None && (!cursor || StandsOnRow(*cursor));
        case DataMethod::First:
        case DataMethod::Last:
        case DataMethod::Next:
        case DataMethod::Previous:
            // An unreadable mode is a plain no, whereas a known edit in progress leaves the
            // question open.
            if (!cursor || !mode) return false;
            if (mode != EditMode::None) return std::nullopt;
            return HasRowToMoveTo(method, *cursor);
        default: return false;
    }
}

int DataErrorString(HRESULT failure) {
    switch (failure) {
        case E_OUTOFMEMORY: return IDS_DATA_OUTOFMEMORY;
        case E_FAIL: return IDS_DATA_PROVIDER;
        case DB_E_BADBOOKMARK: return IDS_DATA_BADBOOKMARK;
        case DB_E_CANTLOCK: return IDS_DATA_CANTLOCK;
        case DB_E_DATACHANGED: return IDS_DATA_CHANGED;
        case DB_E_NOTSUPPORTED: return IDS_DATA_NOTSUPPORTED;
        case DB_E_ROWDELETED: return IDS_DATA_ROWDELETED;
        case DB_E_SCHEMAVIOLATION: return IDS_DATA_SCHEMA;
        case DB_E_UPDATEINPROGRESS: return IDS_DATA_UPDATEINPROGRESS;
        default: return IDS_DATA_UNKNOWN;
    }
}
