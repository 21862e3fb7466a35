#include "edit/adb_helper.h"

#include "edit/bound_numbers.h"
#include "platform/kernel/ansi.h"
#include "shared/control_module.h"
#include "shared/cursor_columns.h"

namespace {

/// Is left in a variant by a move that brings no row.
constexpr auto kNoValidType = static_cast<VARTYPE>(0x1FF);

bool HasReason(DBReasons reasons, DBREASON reason) {
    return std::ranges::find(reasons, reason) != reasons.end();
}

/// Saves a row that is already in the table.
bool SavesChangedRow(uint32_t events, DBReasons reasons) {
    return (events & DBEVENT_CURRENT_ROW_DATA_CHANGED) && HasReason(reasons, DBREASON_MODIFIED);
}

bool SavesRow(uint32_t events, DBReasons reasons) {
    return SavesChangedRow(events, reasons) || HasReason(reasons, DBREASON_INSERTED);
}

bool BringsOtherData(uint32_t events, DBReasons reasons) {
    if ((events & DBEVENT_CURRENT_ROW_CHANGED) || HasReason(reasons, DBREASON_INSERTED)) return true;
    if (!(events & DBEVENT_CURRENT_ROW_DATA_CHANGED)) return false;
    return HasReason(reasons, DBREASON_REFRESH) ||
           ((events & DBEVENT_SET_OF_ROWS_CHANGED) && HasReason(reasons, DBREASON_ADDNEW));
}

std::optional<CursorColumn> FindColumn(ICursor& cursor, std::string_view field) {
    for (const CursorColumn& column : ReadCursorColumns(cursor).value_or(std::vector<CursorColumn>{})) {
        if (column.usable() && EqualsIgnoreCase(column.name, field)) return column;
    }
    return std::nullopt;
}

/// Reads through a clone, so that the bindings of the source itself are nobody's concern.
HRESULT FetchField(IUnknown* source, std::string_view field, VARTYPE type, size_t rowLength, DBFETCHROWS& fetch) {
    const auto cursor = Query<ICursorMove>(source);
    Ref<ICursorMove> clone;
    if (!cursor || FAILED(cursor->Clone(clone))) return E_FAIL;
    const auto column = FindColumn(*clone, field);
    if (!column) return E_FAIL;

    const DBCOLUMNBINDING binding{.columnID = column->id, .dwDataType = type};
    const HRESULT bound = clone->SetBindings({&binding, 1}, rowLength);
    return FAILED(bound) ? bound : clone->Move(DBBMK_CURRENT, 0, &fetch);
}

/// The whole text, however long: the cursor makes room for it.
std::string ReadFieldText(IUnknown* source, std::string_view field) {
    using TextPointer = const char*;
    DBFETCHROWS fetch{.dwFlags = DBROWFETCH_CALLEEALLOCATES};
    const HRESULT result = FetchField(source, field, VT_LPSTR, sizeof(TextPointer), fetch);
    if (FAILED(result) || result == DB_S_ENDOFCURSOR || fetch.cRowsReturned == 0) return "";

    const auto text = fetch.Read<TextPointer>(0);
    const auto texts = fetch.pVarData;
    const auto offset = reinterpret_cast<uintptr_t>(text) - reinterpret_cast<uintptr_t>(texts.data());
    return text && offset < texts.size() ? std::string{UpToNul({text, texts.size() - offset})} : "";
}

Variant ReadFieldVariant(IUnknown* source, std::string_view field) {
    Variant value = Variant::OfType(kNoValidType);
    DBFETCHROWS fetch = FetchInto(value);
    return SUCCEEDED(FetchField(source, field, VT_VARIANT, sizeof value, fetch)) ? value
                                                                                 : Variant::OfType(VT_ERROR);
}

/// S_FALSE when the source stands at either end, where a row's bookmark would be longer than one byte.
HRESULT FindCurrentRow(IUnknown* source) {
    const auto cursor = Query<ICursorMove>(source);
    if (!cursor) return E_FAIL;
    Bytes bookmark;
    const HRESULT result = cursor->GetBookmark(COLUMN_BMK, 1, bookmark);
    if (result == DB_E_BUFFERTOOSMALL) return S_OK;
    if (FAILED(result)) return result;
    const bool atEnd = std::ranges::equal(bookmark, DBBMK_BEGINNING) || std::ranges::equal(bookmark, DBBMK_END);
    return atEnd ? S_FALSE : S_OK;
}

}  // namespace

MX_DEFINE_NOTIFY_SINK(ADBHelper)

ADBHelper::ADBHelper(const ControlClass& controlClass) : Control(ThisModule(), controlClass) {}

void* ADBHelper::FindInterface(const IID& iid) {
    void* sink = m_xNotifyDBEvents.Match(iid);
    return sink ? sink : Control::FindInterface(iid);
}

void ADBHelper::BindDataSource(DISPID dataSourceId) {
    ConnectDataSource(m_dataSource.get());
    if (!m_dataSource) return;
    RefreshFromSource();
    SetModifiedFlag();
    BoundPropertyChanged(dataSourceId);
}

HRESULT ADBHelper::ConnectDataSource(IUnknown* source) {
    DisconnectDataSource();
    return m_connection.Connect(source, INotifyDBEvents::kIid, m_xNotifyDBEvents);
}

void ADBHelper::DisconnectDataSource() {
    m_awaitingSave = false;
    m_fieldChanges = FieldChanges::Any;
    m_tookField = false;
    m_connection.Disconnect();
}

void ADBHelper::RefreshFromSource() {
    IUnknown* source = m_dataSource.get();
    CatchErrors([&] {
        switch (GetDataProperty()) {
            case DataProperty::Text: {
                const bool byValue = TakesNumbersForText() || HasMomentForRawData();
                const Variant value = byValue ? ReadFieldVariant(source, m_dataField) : Variant::OfType(VT_ERROR);
                // The text of a moment has both its parts, which a time edit would not read.
                if (IsNumber(value.type()) || value.type() == VT_DATE) return SetBoundValue(value);
                return SetBoundText(ReadFieldText(source, m_dataField));
            }
            case DataProperty::RawData: {
                const Variant moment =
                    HasMomentForRawData() ? ReadFieldVariant(source, m_dataField) : Variant::OfType(VT_ERROR);
                if (moment.type() == VT_DATE || moment.type() == VT_NULL) return SetBoundValue(moment);
                return SetRawData(ReadFieldText(source, m_dataField));
            }
            default: return SetBoundValue(ReadFieldVariant(source, m_dataField));
        }
    });
    m_bDataChanged = false;
    NoteShown();
}

void ADBHelper::NoteShown() {
    m_fieldChanges = FieldChanges::Any;
    m_tookField = false;
    const auto source = Query<ICursorShownField>(m_dataSource);
    const auto cursor = Query<ICursor>(m_dataSource);
    const auto column = cursor ? FindColumn(*cursor, m_dataField) : std::nullopt;
    if (!source || !column) return;
    CatchErrors([&] {
        const Variant shown = GetFieldValue(GetDataProperty(), column->type);
        // The identity by which the source knows the control when it is told of a save.
        const auto self = Query<IUnknown>(&m_xNotifyDBEvents);
        auto changes = FieldChanges::Any;
        source->HideValues(*self, HidesText());
        if (FAILED(source->TakeField(column->id, shown, *self, changes))) return;
        m_fieldChanges = changes;
        m_takenRaw = GetRawData();
        m_tookField = true;
    });
}

bool ADBHelper::HoldsSavable() {
    // What the control took from its field it may give back, whatever it makes of it: the source takes that as no
    // change.
    return (m_tookField && GetRawData() == m_takenRaw) || IsSavable();
}

void ADBHelper::SayWhetherHidden() {
    if (const auto source = Query<ICursorShownField>(m_dataSource))
        source->HideValues(*Query<IUnknown>(&m_xNotifyDBEvents), HidesText());
}

FieldChanges ADBHelper::BoundFieldChanges() {
    if (m_fieldChanges == FieldChanges::WholeOnly && GetRawData() != m_takenRaw) return FieldChanges::Any;
    return m_fieldChanges;
}

HRESULT ADBHelper::BeginRowUpdate() {
    // A reference of this call's own: the update comes back into the control, whose handlers may change the source.
    const auto updater = Query<ICursorUpdateARow>(m_dataSource);
    if (!updater) return E_FAIL;

    // The source saves an edit that is already under way by itself.
    auto mode = EditMode::None;
    HRESULT result = updater->GetEditMode(mode);
    if (FAILED(result) || mode != EditMode::None) return result;
    // Without a row, what was typed has nowhere to go yet: a new row will take it, and refuse it there if it must,
    // and a row moved to replaces it.
    result = FindCurrentRow(m_dataSource.get());
    if (result != S_OK) return result;
    result = updater->BeginUpdate(RowAction::Update);
    // The row has gone since the control showed it, and what was typed into it with it: the move goes on.
    if (result == DB_E_ROWDELETED) {
        m_bDataChanged = false;
        return S_OK;
    }
    return FAILED(result) ? result : updater->Update();
}

HRESULT ADBHelper::WriteField(std::optional<DataProperty> form) {
    const auto updater = Query<ICursorUpdateARow>(m_dataSource);
    const auto cursor = Query<ICursor>(updater);
    const auto column = cursor ? FindColumn(*cursor, m_dataField) : std::nullopt;
    if (!column) return E_FAIL;
    return updater->SetColumn(column->id, form ? GetFieldValue(*form, column->type) : Variant{GetEntryText()});
}

HRESULT ADBHelper::RefuseEntry() {
    const HRESULT result = WriteField(std::nullopt);
    return FAILED(result) ? result : E_FAIL;
}

Variant ADBHelper::GetFieldValue(DataProperty form, VARTYPE columnType) {
    switch (form) {
        case DataProperty::RawData:
            return HasMomentForRawData() && columnType == VT_DATE ? GetBoundValue(columnType) : GetRawData();
        case DataProperty::Value: return GetBoundValue(columnType);
        default: return GetBoundTextFor(columnType);
    }
}

HRESULT ADBHelper::NDB_OKToDo(uint32_t /*events*/, DBReasons /*reasons*/) {
    return S_OK;
}

HRESULT ADBHelper::NDB_Cancelled(uint32_t /*events*/, DBReasons /*reasons*/) {
    return S_OK;
}

HRESULT ADBHelper::NDB_SyncBefore(uint32_t events, DBReasons reasons) {
    if (!m_bDataChanged) return S_OK;
    // The save that this begins refuses an entry that cannot be saved.
    if (events & DBEVENT_CURRENT_ROW_CHANGED) return BeginRowUpdate();
    if (!SavesRow(events, reasons)) return S_OK;
    if (!HoldsSavable()) return RefuseEntry();

    const HRESULT result = WriteField(GetDataProperty());
    if (SUCCEEDED(result)) {
        m_bDataChanged = false;
        m_awaitingSave = true;
    }
    return result;
}

HRESULT ADBHelper::NDB_AboutToDo(uint32_t /*events*/, DBReasons /*reasons*/) {
    return S_OK;
}

HRESULT ADBHelper::NDB_FailedToDo(uint32_t events, DBReasons reasons) {
    if (std::exchange(m_awaitingSave, false)) m_bDataChanged = true;
    // The row may have been refused because somebody else has changed it. A field that nobody has typed into here
    // shows that change now, so that what is typed and saved next goes over what the person has seen.
    else if (!m_bDataChanged && SavesChangedRow(events, reasons) && FindCurrentRow(m_dataSource.get()) == S_OK)
        RefreshFromSource();
    return S_OK;
}

HRESULT ADBHelper::NDB_SyncAfter(uint32_t events, DBReasons reasons) {
    m_awaitingSave = false;
    // What was typed has gone with its row. Trying to save it would hold up every move from here.
    if (HasReason(reasons, DBREASON_DELETED)) m_bDataChanged = false;
    // Still changed after a move, the value had no row to be saved in. It waits for a new row, and stays while the
    // cursor has still no row; a row moved to replaces it.
    if (m_bDataChanged && (HasReason(reasons, DBREASON_ADDNEW) || FindCurrentRow(m_dataSource.get()) == S_FALSE))
        return S_OK;
    // After a save every control shows what was stored, also one that shares its field with another.
    if (BringsOtherData(events, reasons) || (SavesRow(events, reasons) && !m_bDataChanged)) RefreshFromSource();
    return S_OK;
}

HRESULT ADBHelper::NDB_DidEvent(uint32_t /*events*/, DBReasons /*reasons*/) {
    return S_OK;
}
