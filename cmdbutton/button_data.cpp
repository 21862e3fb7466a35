// The button and its data source: it runs its DataMethod there, and is enabled only while that can run.

#include "cmdbutton/command_button.h"
#include "cmdbutton/data_methods.h"
#include "platform/kernel/scoped_value.h"
#include "resources/cmdbutton/strings.h"

namespace {

/// From AddNew on.
constexpr std::array<std::string_view, 8> kMethodCaptions{"&Add New", "&Delete", "&Update", "&Bookmark",
                                                          "&First",   "&Last",   "&Next",   "&Previous"};

/// Disabling a button moves the focus, which may make the source notify all the buttons again.
bool g_evaluating = false;

}  // namespace

MX_DEFINE_NOTIFY_SINK(CMXCmdCtrl)

HRESULT CMXCmdCtrl::NDB_OKToDo(uint32_t, DBReasons) {
    return S_OK;
}

HRESULT CMXCmdCtrl::NDB_Cancelled(uint32_t, DBReasons) {
    return S_OK;
}

HRESULT CMXCmdCtrl::NDB_SyncBefore(uint32_t, DBReasons) {
    return S_OK;
}

HRESULT CMXCmdCtrl::NDB_AboutToDo(uint32_t, DBReasons) {
    return S_OK;
}

HRESULT CMXCmdCtrl::NDB_FailedToDo(uint32_t, DBReasons) {
    return S_OK;
}

HRESULT CMXCmdCtrl::NDB_SyncAfter(uint32_t, DBReasons) {
    return S_OK;
}

HRESULT CMXCmdCtrl::NDB_DidEvent(uint32_t, DBReasons) {
    UpdateMethodEnabled();
    return S_OK;
}

void CMXCmdCtrl::OnDataSourceChanged() {
    ConnectCursor();
    UpdateMethodEnabled();
    SetModifiedFlag();
}

void CMXCmdCtrl::ConnectCursor() {
    m_connection.Connect(m_dataSource.get(), INotifyDBEvents::kIid, m_xNotifyDBEvents);
}

void CMXCmdCtrl::DisconnectCursor() {
    m_connection.Disconnect();
}

void CMXCmdCtrl::SetDataMethod(int16_t method) {
    Require(method >= 0 && method <= std::ssize(kMethodCaptions), IDS_BAD_DATAMETHOD);
    m_dataMethod = method;
    if (dataMethod() == DataMethod::None) {
        SetMethodCanRun(true);
    } else if (!AmbientUserMode()) {
        SetMethodCaption();
    }
    CheckBookmark();
    Accepted(dispid::kDataMethod, Stale::Nothing);
}

/// A caption that the developer has typed stays.
void CMXCmdCtrl::SetMethodCaption() {
    if (GetCaption() == AmbientDisplayName() || std::ranges::count(kMethodCaptions, GetCaption()) > 0)
        SetCaption(std::string{kMethodCaptions.at(m_dataMethod - 1)});
}

void CMXCmdCtrl::SetBookmark(const Variant& bookmark) {
    m_bookmark = bookmark;
    CheckBookmark();
    Accepted(dispid::kBookmark, Stale::Nothing);
}

void CMXCmdCtrl::CheckBookmark() {
    if (dataMethod() == DataMethod::Bookmark && AmbientUserMode())
        SetMethodCanRun(IsBookmark(m_bookmark) && m_sourceCanMove);
}

void CMXCmdCtrl::ExecuteDataMethod() {
    // Held here, because whoever hears of the action may give the button another source.
    if (const Ref<ICursor> source = m_dataSource)
        RunDataMethod(dataMethod(), *source, m_bookmark, [this](HRESULT failure) { FireDataError(failure); });
}

void CMXCmdCtrl::FireDataError(HRESULT failure) {
    FireError(LOWORD(failure), std::string{LoadString(DataErrorString(failure))});
}

void CMXCmdCtrl::UpdateMethodEnabled() {
    if (g_evaluating || dataMethod() == DataMethod::None) return;
    const ScopedValue evaluating{g_evaluating, true};
    m_sourceCanMove = static_cast<bool>(Query<ICursorMove>(m_dataSource));
    SetMethodCanRun(CanRunDataMethod(dataMethod(), m_dataSource, m_bookmark).value_or(m_methodCanRun));
}

void CMXCmdCtrl::SetMethodCanRun(bool canRun) {
    m_methodCanRun = canRun;
    if (m_buttonEnabled != (canRun && m_requestedEnabled)) ApplyButtonEnabled();
}
