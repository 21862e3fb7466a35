// Where the list's rows come from: the cache, the cursor, or the container.

#include "controlbase/field_list.h"
#include "platform/kernel/scoped_value.h"
#include "platform/user/queue.h"
#include "vlist/vlist_control.h"

namespace {

/// Blanks belong to the names.
constexpr std::string_view kFieldSeparators = ",;";
/// How deep handlers of QueryItem may go in reading other rows.
constexpr int kMostNestedQueries = 3;

}  // namespace

// Yields no columns for a row at or past the count, and otherwise the row's text cut at the column
// delimiter.
ColumnTexts CMXVListCtrl::SplitRow(Row row) {
    if (row >= m_lListCount) return {};
    const std::string text = GetRowText(row);
    // The count is tested again because GetRowText may fire QueryItem, and the container's handler
    // can change the list before it returns.
    return row < m_lListCount ? SplitColumns(text, m_strColDelim) : ColumnTexts{};
}

std::string CMXVListCtrl::GetRowText(Row row) {
    if (m_pListDataSource && row < 0) return {};
    if (const std::string* cached = m_rowCache.Lookup(row)) return *cached;

    // A data source needs chosen fields. Without one, the row must lie below the count and fewer
    // than three queries may be running: if handlers keep reading further rows, depths 0, 1 and 2
    // fire the event and depth 3 gets empty text. That refusal is not cached, so a later call can
    // still succeed.
    const bool available =
        m_pListDataSource ? !m_aFieldColumns.empty() : row < m_lListCount && m_nestedQueries < kMostNestedQueries;
    if (!available) return {};
    std::string text = m_pListDataSource ? FetchRows(row) : QueryItem(row);
    // An empty answer is cached too, so the source is not asked again while the entry lasts.
    m_rowCache.Add(row, text);
    return text;
}

/// Answers the row itself, and caches those that were read ahead.
std::string CMXVListCtrl::FetchRows(Row row) {
    // A read-ahead count of zero or less still reads the row itself.
    const std::vector<ColumnTexts> block =
        m_reader.Read(*m_pListDataSource, m_aFieldColumns, row, std::max<int16_t>(m_nReadAheadCount, 1));
    // Starts at 1 because GetRowText caches the requested row. If row 10 yields a block of four,
    // rows 11 to 13 are cached here and row 10 is returned.
    for (Row ahead = 1; ahead < std::ssize(block); ++ahead)
        m_rowCache.Add(row + ahead, JoinColumns(block[ahead], m_strColDelim));
    return block.empty() ? std::string{} : JoinColumns(block.front(), m_strColDelim);
}

std::string CMXVListCtrl::QueryItem(Row row) {
    const ScopedValue nested{m_nestedQueries, m_nestedQueries + 1};
    std::string text;
    FireEvent(kQueryItemId, static_cast<int32_t>(row), std::ref(text));
    text.resize(UpToNul(text).size());
    return text;
}

void CMXVListCtrl::CountRows() {
    const std::optional<int32_t> count = CountCursorRows(*m_pListDataSource, std::max(m_lListCount, 0));
    // Without a count, the old one and the scroll bar stay as they were.
    if (!count) return;
    m_lListCount = *count;
    SyncVScroll();
}

void CMXVListCtrl::BindListFields() {
    if (!m_pListDataSource || !GetHwnd()) return;
    ChooseFields();
    m_rowCache.RemoveAll();
    InvalidateControl();
    ReportAll();
}

void CMXVListCtrl::ChooseFields() {
    // Cleared before the window test, so without a window no field is chosen and GetRowText gives
    // empty text for a data source.
    m_aFieldColumns.clear();
    if (!GetHwnd()) return;
    for (const size_t column : MapFieldsToColumns(m_strListDataFields, kFieldSeparators, GetColumns()))
        m_aFieldColumns.push_back(GetColumns()[column].id);
}

void CMXVListCtrl::OnListDataSourceChanged() {
    m_reader.Reset();
    if (!m_pListDataSource) {
        DisconnectCursor();
    } else if (const auto cursor = Query<ICursor>(m_pListDataSource)) {
        ConnectCursor(kListDataSource, *cursor);
        CountRows();
    }
    BindListFields();
    ReportAll();
}

// Posted, not handled here: the cursor may not be read during its own notification.
HRESULT CMXVListCtrl::NDB_DidEvent(DISPID id, uint32_t events, DBReasons) {
    if (id == kListDataSource) PostMessage(GetHwnd(), kDataEventMessage, 0, events);
    return S_OK;
}

void CMXVListCtrl::OnDataEvent(uint32_t events) {
    // The message was posted, so the source may be gone when it arrives.
    if (!m_pListDataSource) return;
    if (events & kRowEvents) {
        DropFetchedRows();
        CountRows();
        InvalidateControl();
    }
    if (events & kColumnEvents) {
        // Comes before BindListFields, which matches the field names against the columns.
        if (const auto cursor = Query<ICursor>(m_pListDataSource)) ReadColumnInfo(*cursor);
        DropFetchedRows();
        BindListFields();
    }
}

void CMXVListCtrl::DropFetchedRows() {
    m_rowCache.RemoveAll();
    m_reader.Reset();
}
