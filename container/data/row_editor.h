#pragma once

#include <set>

#include "container/data/moment.h"
#include "container/data/notifier.h"
#include "container/data/position.h"
#include "container/data/table.h"

/// The writing half of a data source. While a row is being added, the cursor stands at the end.
class RowEditor : public Facet<ICursorUpdateARow, ICursorShownField> {
public:
    RowEditor(IUnknown& source, Table& table, Position& position, Notifier& notifier)
        : Facet(source), m_table(table), m_position(position), m_notifier(notifier) {}

    HRESULT BeginUpdate(RowAction action) override;
    HRESULT GetEditMode(EditMode& mode) override;
    HRESULT SetColumn(const DBCOLUMNID& column, const Variant& value) override;
    HRESULT Update() override;
    HRESULT Delete() override;
    HRESULT TakeField(const DBCOLUMNID& column, const Variant& shown, const IUnknown& taker,
                      FieldChanges& changes) override;
    HRESULT HideValues(const IUnknown& taker, bool hidden) override;

    EditMode mode() const { return m_mode; }

    /// Takes note of the current row's values as the controls are about to take them.
    void Remember();

    /// Runs an action that takes the cursor off its row, after saving whatever has been changed there.
    void LeaveRow(uint32_t events, DBREASON reason, const std::function<void()>& action);

private:
    /// What becomes of a new row in which nothing has been set.
    enum class EmptyRow { Insert, Drop };

    void Save(EmptyRow emptyRow);
    void Store();
    /// Tells the notifier whose fields the save that is failing wrote.
    void NameWriters();
    /// Refuses what the database would keep otherwise than it was given.
    void RequireKept(std::span<const SqlValue> kept) const;
    /// How a control that would write `shown` back untouched may change the field of the current row.
    FieldChanges ChangesTo(size_t column, const Variant& shown);
    /// Whether the listener that is being told of the save gives back what it showed when it took the field.
    bool GivesBackWhatItTook(size_t column, const Variant& value) const;
    /// The part of a moment that a listener showed of the field, where another showed the rest.
    MomentPart PartShown(size_t column, const IUnknown* giver) const;
    /// The row as it now is, without forgetting what the controls took of it.
    void RememberRow();
    /// Deletes the current row, which somebody else may have done already, and ends the edit.
    void DropRow();
    void EndEdit();
    /// What the column would keep of the value where it holds `previous` now.
    SqlValue Convert(size_t column, const Variant& value, const SqlValue& previous);
    /// The same for a value that that listener gave.
    SqlValue Convert(size_t column, const Variant& value, const SqlValue& previous, const IUnknown* giver);
    /// With the changes made so far.
    SqlValue CurrentValue(size_t column);
    /// Without them.
    SqlValue StoredValue(size_t column);

    Table& m_table;
    Position& m_position;
    Notifier& m_notifier;
    EditMode m_mode = EditMode::None;
    /// While the listeners write their fields: two that write one field otherwise are refused.
    bool m_saving = false;
    RowChanges m_changes;
    /// The current row as it was read: a save finds it so, or is refused.
    std::optional<SqlRow> m_asRead;
    /// What the controls gave for each of `m_changes`.
    std::map<size_t, Variant> m_given;
    /// Which listener gave each of them, where one did while it was told of the save.
    std::map<size_t, const IUnknown*> m_givers;
    /// What each control would write back untouched of each field of the current row that it has taken. That is
    /// no change, whatever the control says.
    std::map<std::pair<size_t, const IUnknown*>, Variant> m_taken;
    /// The controls that hide what they show, as they last said.
    std::set<const IUnknown*> m_hidden;
};
