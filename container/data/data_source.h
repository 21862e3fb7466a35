#pragma once

#include "container/data/row_editor.h"
#include "container/data/table_cursor.h"

/// A table as bound controls share it: a cursor that also edits its current row, and tells them what it does.
class DataSource : public TableCursor {
public:
    /// Stands on the first row. The table's name is UTF-8. Throws when it cannot be read.
    DataSource(std::shared_ptr<Database> database, std::string table);

    HRESULT Move(Bookmark from, int64_t offset, DBFETCHROWS* fetch = nullptr) override;

    // What a form does with its source. These throw, with the words of whatever has failed.

    void GoFirst() { Go(DBBMK_BEGINNING, 1); }
    void GoLast() { Go(DBBMK_END, -1); }
    void GoNext() { Go(DBBMK_CURRENT, 1); }
    void GoPrevious() { Go(DBBMK_CURRENT, -1); }
    void AddRow() { Check(m_editor.BeginUpdate(RowAction::Add)); }
    void SaveRow();
    /// Goes on to the next row, or from the last one back.
    void DeleteRow();
    /// Reads the table's columns and rows afresh, and goes to the first.
    void Requery();
    /// Saves what the bound controls have changed in the current row, as leaving it would, but stays.
    void SaveChanges();

    /// The words for a failure that one of the source's methods has just returned, and who refused it.
    OleError Explain(HRESULT code) const { return m_notifier.Explain(code); }
    HRESULT lastFailure() const { return m_notifier.lastFailure(); }
    const Notifier::Refusal& refusal() const { return m_notifier.refusal(); }
    /// Whether a bound control finds a column by that name, as it does, whatever the case of its letters.
    bool HasColumn(std::string_view name) const;

    /// From 1. The beginning is 0; the end, and a row that is being added, come after the last row.
    size_t RowNumber() const;
    Bytes CurrentBookmark() const { return m_position.ToBookmark(m_table->rows()); }

private:
    void* FindInterface(const IID& iid) override;

    void Go(Bookmark from, int64_t offset);
    void Check(HRESULT result) const;

    Notifier m_notifier{*identity()};
    RowEditor m_editor{*identity(), *m_table, m_position, m_notifier};
};
