// The list that a data source fills.

#include "combo/combo_ctrl.h"
#include "combo/cursor_rows.h"
#include "controlbase/field_list.h"
#include "platform/user/queue.h"

namespace {

constexpr std::string_view kFieldSeparators = ", ;";

}  // namespace

void CMXComboBoxCtrl::OnListDataSourceChanged() {
    ForgetCursor();
    if (const auto cursor = Query<ICursor>(m_pListDataSource)) ConnectCursor(kListDataSource, *cursor);
    BindListFields();
}

void CMXComboBoxCtrl::OnColumnsChanged() {
    m_fieldColumns = MapFieldsToColumns(m_strListDataFields, kFieldSeparators, GetColumns());
    m_fieldMaxLengths.resize(m_fieldColumns.size());
}

void CMXComboBoxCtrl::BindListFields() {
    OnColumnsChanged();
    FillFromCursor();
}

void CMXComboBoxCtrl::FillFromCursor() {
    if (!GetHwnd() || !m_pListDataSource || m_fieldColumns.empty()) return;
    const std::string value = GetValue();
    Ask(WM_SETREDRAW, false);
    const bool filled = ReadItemsFromCursor();
    Ask(WM_SETREDRAW, true);
    if (filled) SetValue(value);
}

/// The old items stay until there is a new one, or until it is certain that there is none.
bool CMXComboBoxCtrl::ReadItemsFromCursor() {
    std::vector<DBCOLUMNID> columns;
    for (const size_t position : m_fieldColumns) columns.push_back(GetColumns()[position].id);
    std::optional<CursorRows> rows = CursorRows::Open(m_pListDataSource, columns);
    if (!rows) return false;

    std::ranges::fill(m_fieldMaxLengths, 0);
    bool anyRow = false;
    const bool complete = rows->ReadAll([&](std::span<const std::string_view> fields) {
        if (!std::exchange(anyRow, true)) Ask(CB_RESETCONTENT);
        return AddRow(fields);
    });
    if (complete && !anyRow) Ask(CB_RESETCONTENT);
    return complete;
}

bool CMXComboBoxCtrl::AddRow(std::span<const std::string_view> fields) {
    std::string item;
    for (size_t i = 0; i < fields.size(); ++i) {
        m_fieldMaxLengths.at(i) = std::max(m_fieldMaxLengths.at(i), Saturate<int>(fields[i].size()));
        if (i > 0) item += delimiter();
        item += fields[i];
    }
    return Ask(CB_ADDSTRING, 0, item) >= 0;
}

HRESULT CMXComboBoxCtrl::NDB_DidEvent(DISPID id, uint32_t events, DBReasons) {
    // Posted, not handled here: the cursor may not be read during its own notification.
    if (id == kListDataSource) PostMessage(GetHwnd(), kDataEvent, 0, events);
    return S_OK;
}

void CMXComboBoxCtrl::OnDataEvent(uint32_t events) {
    if (!m_pListDataSource || HIWORD(events) != 0) return;
    if (events & kColumnEvents) {
        if (const auto cursor = Query<ICursor>(m_pListDataSource)) ReadColumnInfo(*cursor);
        BindListFields();
    } else if (events & kRowEvents) {
        FillFromCursor();
    }
}
