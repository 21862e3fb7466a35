#include "container/data/data_source.h"

#include "platform/kernel/ansi.h"

DataSource::DataSource(std::shared_ptr<Database> database, std::string table)
    : TableCursor(std::make_shared<Table>(std::move(database), std::move(table)), Position{1}) {
    m_notifier.BeforeEachOperation([table = m_table] { table->WaitForLocks(); });
    m_editor.Remember();
}

void* DataSource::FindInterface(const IID& iid) {
    if (void* found = m_notifier.Match(iid)) return found;
    if (void* found = m_editor.Match(iid)) return found;
    return TableCursor::FindInterface(iid);
}

HRESULT DataSource::Move(Bookmark from, int64_t offset, DBFETCHROWS* fetch) {
    const bool stays =
        offset == 0 && std::ranges::equal(from, DBBMK_CURRENT) && (!fetch || fetch->cRowsRequested <= 1);
    if (stays) return TableCursor::Move(from, offset, fetch);

    if (fetch) fetch->cRowsReturned = 0;
    HRESULT arrival = S_OK;
    const HRESULT failure = m_notifier.Attempt([&] {
        bool gone = false;
        m_editor.LeaveRow(DBEVENT_CURRENT_ROW_CHANGED, DBREASON_MOVE, [&] {
            const Position target = m_position.Moved(m_table->rows(), from, offset);
            // The cursor stands where a row that somebody else has deleted was, as if it had been deleted here,
            // and the move says so. The controls show no row, and what is typed there has nowhere to go.
            const auto row = target.Row(m_table->rows());
            gone = row && !m_table->Find(*row);
            if (gone) {
                m_position = {target.number, m_table->rows().id(*row)};
                m_table->Forget(*row);
            } else {
                arrival = GoTo(target, fetch);
            }
            m_editor.Remember();
        });
        if (gone) throw OleError{DB_E_ROWDELETED, "The row has been deleted"};
    });
    return FAILED(failure) ? failure : arrival;
}

void DataSource::Go(Bookmark from, int64_t offset) {
    Check(Move(from, offset));
    // The cursor may pass over a row that somebody else has deleted, but not without saying so.
    if (const auto row = m_position.Row(m_table->rows())) m_table->Read(*row);
}

void DataSource::SaveRow() {
    if (m_editor.mode() == EditMode::None) Check(m_editor.BeginUpdate(RowAction::Update));
    Check(m_editor.Update());
}

void DataSource::DeleteRow() {
    Check(m_editor.Delete());
    m_position.number > m_table->rows().size() ? GoPrevious() : GoNext();
}

void DataSource::Requery() {
    m_table->WaitForLocks();
    const uint32_t events = kRowEvents | (m_table->ColumnsHaveChanged() ? kColumnEvents : 0);
    m_editor.LeaveRow(events, DBREASON_REFRESH, [&] {
        m_table->Reload();
        m_position = {1};
        m_editor.Remember();
    });
}

void DataSource::SaveChanges() {
    // Where the row has gone, a change has nothing to be saved in. A move would give it up; this stays, and so it
    // waits, as one made with no row does, until the person gives it up.
    if (m_position.deleted) return;
    Check(m_notifier.Attempt([&] { m_editor.LeaveRow(DBEVENT_CURRENT_ROW_CHANGED, DBREASON_MOVE, [] {}); }));
}

bool DataSource::HasColumn(std::string_view name) const {
    return std::ranges::any_of(
        m_table->columns(), [&](const Column& column) { return EqualsIgnoreCase(Utf8ToAnsi(column.name), name); });
}

size_t DataSource::RowNumber() const {
    return m_table->rows().size() == 0 && m_editor.mode() != EditMode::Add ? 0 : m_position.number;
}

void DataSource::Check(HRESULT result) const {
    if (FAILED(result)) throw m_notifier.Explain(result);
}
