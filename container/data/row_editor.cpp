/*
 * Carries the edit of the cursor's row from BeginUpdate to the table. SetColumn gathers converted
 * values in m_changes, with the original value and its giver beside them under the same column.
 * Update saves them, and so does LeaveRow before it moves on. A save asks the listeners first, and
 * they answer by calling SetColumn again while m_saving is set; only then does Store write the
 * row. A failed save puts the gathered values back as they were, unless the row itself has gone.
 */
#include "container/data/row_editor.h"

#include "container/data/columns_cursor.h"
#include "container/data/date_fields.h"
#include "container/data/field_values.h"
#include "platform/kernel/scoped_value.h"

namespace {

constexpr uint32_t kRowComesOrGoes = DBEVENT_CURRENT_ROW_DATA_CHANGED | DBEVENT_SET_OF_ROWS_CHANGED;

void RequireEdit(EditMode mode) {
    if (mode == EditMode::None) throw OleError{DB_E_STATEERROR, "No row is being edited"};
}

}  // namespace

HRESULT RowEditor::BeginUpdate(RowAction action) {
    return m_notifier.Attempt([&] {
        if (action == RowAction::Add) {
            // Position and mode change only inside the action, so a listener's refusal or a failed
            // save leaves the cursor where it was.
            return LeaveRow(kRowComesOrGoes, DBREASON_ADDNEW, [&] {
                m_position = Position::End(m_table.rows());
                m_mode = EditMode::Add;
            });
        }
        if (m_mode != EditMode::None) throw OleError{DB_E_UPDATEINPROGRESS, "The row is being edited already"};
        m_position.RequireRow(m_table.rows());
        m_mode = EditMode::Update;
    });
}

HRESULT RowEditor::GetEditMode(EditMode& mode) {
    mode = m_mode;
    return S_OK;
}

HRESULT RowEditor::SetColumn(const DBCOLUMNID& column, const Variant& value) {
    return m_notifier.Attempt([&] {
        RequireEdit(m_mode);
        const size_t index = ColumnIndex(column, m_table.columns().size());
        // The field stays as it is, be it one that the control cannot show exactly or cannot write at all.
        if (m_saving && GivesBackWhatItTook(index, value)) return;
        const bool hidden = m_hidden.contains(m_notifier.asked());
        RequireWritable(m_table.columns()[index], {value, hidden});
        SqlValue stored = Convert(index, value, CurrentValue(index));
        // A date and a time may share a field; two values that would undo each other may not.
        const auto given = m_given.find(index);
        // Tests whether the order of the two values matters, by laying the earlier one over the
        // new one. Over a stored 1 May 08:00, an earlier 2 May and a new 09:00 give 2 May 09:00
        // either way and pass; two different dates give different results and are refused.
        if (m_saving && given != m_given.end() &&
            Convert(index, given->second, Convert(index, value, StoredValue(index)), m_givers[index]) != stored) {
            m_notifier.BlameAlso(m_givers[index]);
            throw OleError{E_FAIL,
                           TwoChanges(m_table.columns()[index], {given->second, m_hidden.contains(m_givers[index])},
                                      {value, hidden})};
        }
        // The three maps are written together and only after every check, so a refused value
        // leaves the earlier one standing.
        m_changes[index] = std::move(stored);
        m_given[index] = value;
        m_givers[index] = m_notifier.asked();
        // Kept in case the listener now fails with a code of its own; Ask then uses these words
        // for it.
        if (m_saving) m_notifier.ExplainOwnFailure(EntryRefusal(m_table.columns()[index], {value, hidden}));
    });
}

HRESULT RowEditor::Update() {
    return m_notifier.Attempt([&] {
        RequireEdit(m_mode);
        // A new row without any values is inserted when asked for outright, but dropped when the
        // cursor merely leaves it.
        Save(EmptyRow::Insert);
    });
}

HRESULT RowEditor::Delete() {
    return m_notifier.Attempt([&] {
        m_position.RequireRow(m_table.rows());
        // An edit under way is not saved first; DropRow discards it, and only once the listeners
        // have agreed.
        Notifier::Operation{m_notifier, kRowComesOrGoes, DBREASON_DELETED}.Perform([&] { DropRow(); });
    });
}

HRESULT RowEditor::HideValues(const IUnknown& taker, bool hidden) {
    if (hidden) {
        m_hidden.insert(&taker);
    } else {
        m_hidden.erase(&taker);
    }
    return S_OK;
}

HRESULT RowEditor::TakeField(const DBCOLUMNID& column, const Variant& shown, const IUnknown& taker,
                             FieldChanges& changes) {
    return CatchErrors([&] {
        const size_t index = ColumnIndex(column, m_table.columns().size());
        changes = ChangesTo(index, shown);
        // Remembered per column and listener: a save compares what comes back with it, and
        // PartShown uses it to see who shares a field.
        m_taken.insert_or_assign({index, &taker}, shown);
    });
}

void RowEditor::LeaveRow(uint32_t events, DBREASON reason, const std::function<void()>& action) {
    Notifier::Operation operation{m_notifier, events | DBEVENT_CURRENT_ROW_CHANGED, reason};
    // Has to precede the action, which may move m_position, because Store writes to the row found
    // there. If it throws, the listeners hear that the outer operation has failed.
    if (m_mode != EditMode::None) Save(EmptyRow::Drop);
    operation.Perform(action);
}

void RowEditor::Save(EmptyRow emptyRow) {
    const bool adding = m_mode == EditMode::Add;
    // Copied before the operation starts, because the listeners asked in its constructor write
    // their fields into these same maps.
    RowChanges setBefore = m_changes;
    std::map<size_t, Variant> givenBefore = m_given;
    std::map<size_t, const IUnknown*> giversBefore = m_givers;
    try {
        const ScopedValue saving{m_saving, true};
        Notifier::Operation operation{m_notifier, adding ? kRowComesOrGoes : DBEVENT_CURRENT_ROW_DATA_CHANGED,
                                      adding ? DBREASON_INSERTED : DBREASON_MODIFIED};
        // Tested only now, since the listeners may have filled the row while they were asked.
        // Returning without Perform makes the destructor send FailedToDo.
        if (adding && m_changes.empty() && emptyRow == EmptyRow::Drop) return EndEdit();
        operation.Perform([&] { Store(); });
    } catch (const OleError& error) {
        if (error.code() == DB_E_UPDATEINPROGRESS) throw;  // the edit is the outer save's to end
        // Reads m_givers as the failed save left it, so it must come before DropRow clears the map
        // or the copy is put back.
        NameWriters();
        // Told once, the person may store the values over the other change, or move off and back to see it.
        if (error.code() == DB_E_DATACHANGED) RememberRow();
        // What was typed into a row that somebody else has deleted goes with it, as with a row deleted here.
        if (error.code() == DB_E_ROWDELETED && !adding) {
            DropRow();
            throw;
        }
        // The listeners still hold what they have set, and will set it again or think better of it.
        m_changes = std::move(setBefore);
        m_given = std::move(givenBefore);
        m_givers = std::move(giversBefore);
        // An update that held no values before the save has nothing left to keep; a new row stays
        // in edit even when empty.
        if (!adding && m_changes.empty()) EndEdit();
        throw;
    }
}

void RowEditor::NameWriters() {
    std::vector<const IUnknown*> writers;
    for (const auto& [column, giver] : m_givers) {
        // The map runs in column order, so a listener with several fields is listed once, at its
        // first. A null giver set its value outside any phase.
        if (giver && std::ranges::find(writers, giver) == writers.end()) writers.push_back(giver);
    }
    m_notifier.NameWriters(std::move(writers));
}

void RowEditor::Store() {
    const auto check = [&](std::span<const SqlValue> kept) { RequireKept(kept); };
    if (m_mode == EditMode::Add) {
        m_table.Insert(m_changes, check);
        // The new row is the last one: with 3 rows after the insert, the number is 3 and the index
        // 2.
        m_position = {m_table.rows().size()};
    } else {
        m_table.Update(m_position.RequireRow(m_table.rows()), m_changes, check, m_asRead);
    }
    EndEdit();
    Remember();
}

void RowEditor::Remember() {
    // What was taken belongs to the former state of the row. After DB_E_DATACHANGED only
    // RememberRow runs, so there the listeners' taken values still count.
    m_taken.clear();
    RememberRow();
}

void RowEditor::RememberRow() {
    const auto row = m_position.Row(m_table.rows());
    m_asRead = row ? m_table.Find(*row) : std::nullopt;
}

MomentPart RowEditor::PartShown(size_t column, const IUnknown* giver) const {
    const auto own = m_taken.find({column, giver});
    const auto sharer = [&](const auto& taken) {
        return taken.first.first == column && taken.first.second != giver;
    };
    // A listener that is the only one to have taken the field, or that never took it, answers for
    // the whole value.
    if (own == m_taken.end() || std::ranges::none_of(m_taken, sharer)) return MomentPart::Whole;
    return PartShownBy(own->second);
}

bool RowEditor::GivesBackWhatItTook(size_t column, const Variant& value) const {
    const auto taken = m_taken.find({column, m_notifier.asked()});
    return taken != m_taken.end() && taken->second == value;
}

void RowEditor::RequireKept(std::span<const SqlValue> kept) const {
    // Relies on one kept value for each change, in column order; nothing here checks the length of
    // the span.
    auto next = kept.begin();
    for (const auto& [column, sent] : m_changes)
        ::RequireKept(m_table.columns()[column], {m_given.at(column), m_hidden.contains(m_givers.at(column))}, sent,
                      *next++);
}

FieldChanges RowEditor::ChangesTo(size_t column, const Variant& shown) {
    if (m_table.columns()[column].generated) return FieldChanges::None;
    const auto row = m_mode == EditMode::Add ? std::nullopt : m_position.Row(m_table.rows());
    const auto values = row ? m_table.Find(*row) : std::nullopt;
    if (!values) return FieldChanges::Any;
    const SqlValue& stored = values->at(column);
    std::optional<SqlValue> sent;
    try {
        // Converts the shown value back as if it were being saved, to learn whether the field can
        // be told apart from what is stored.
        sent = Convert(column, shown, stored);
    } catch (const OleError&) {
        // A value that the column would not take at all is no more like the field.
    }
    return ShowsAsStored(m_table.columns()[column], shown, sent, stored) ? FieldChanges::Any
                                                                         : FieldChanges::WholeOnly;
}

void RowEditor::DropRow() {
    const size_t row = m_position.RequireRow(m_table.rows());
    const RowId id = m_table.rows().id(row);
    m_table.Delete(row);
    // The number stays, so it now belongs to the following row; this mark keeps Row from returning
    // that one. It is set after the delete, so a failed delete leaves the position intact.
    m_position.deleted = id;
    EndEdit();
}

void RowEditor::EndEdit() {
    m_mode = EditMode::None;
    m_changes.clear();
    m_given.clear();
    m_givers.clear();
}

SqlValue RowEditor::Convert(size_t column, const Variant& value, const SqlValue& previous) {
    return Convert(column, value, previous, m_notifier.asked());
}

SqlValue RowEditor::Convert(size_t column, const Variant& value, const SqlValue& previous, const IUnknown* giver) {
    Surroundings surroundings{.previous = previous, .hidden = m_hidden.contains(giver)};
    if (m_table.columns()[column].type == VT_DATE) {
        // An empty value or a 0 does not show how the column writes its dates, so a sample from
        // the table is used instead.
        const bool tellsNothing = previous == SqlValue{} || previous == SqlValue{0};
        surroundings.sample = tellsNothing ? m_table.Sample(column) : previous;
        surroundings.part = PartShown(column, giver);
    }
    return ToStored(m_table.columns()[column], value, surroundings);
}

SqlValue RowEditor::CurrentValue(size_t column) {
    // A pending change goes before the stored value, so that a time given after a date is laid
    // over that new date.
    if (const auto changed = m_changes.find(column); changed != m_changes.end()) return changed->second;
    return StoredValue(column);
}

SqlValue RowEditor::StoredValue(size_t column) {
    return m_mode == EditMode::Add ? SqlValue{} : m_table.Read(m_position.RequireRow(m_table.rows())).at(column);
}
