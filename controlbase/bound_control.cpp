/*
 * Links a control to a cursor's notifications and keeps a copy of the cursor's columns. Word of a
 * changed source comes in through XBoundObject and goes to HandleSourceChanged, which asks the
 * container's site for the cursor and hands it to ConnectCursor. Derived controls hear of new or
 * dropped columns through OnColumnsChanged.
 */
#include "controlbase/bound_control.h"

void* CMXBoundControl::FindInterface(const IID& iid) {
    if (void* found = m_xNotifyDBEvents.Match(iid)) return found;
    if (void* found = m_xBoundObject.Match(iid)) return found;
    return CMXOleControl::FindInterface(iid);
}

void CMXBoundControl::ConnectCursor(DISPID id, ICursor& cursor) {
    DisconnectCursor();
    if (FAILED(m_connection.Connect(&cursor, INotifyDBEvents::kIid, m_xNotifyDBEvents))) return;
    // Set after the connection succeeds, so a failed one leaves DISPID_UNKNOWN from
    // DisconnectCursor.
    m_dispidBound = id;
    ReadColumnInfo(cursor);
}

void CMXBoundControl::DisconnectCursor() {
    m_dispidBound = DISPID_UNKNOWN;
    m_connection.Disconnect();
}

void CMXBoundControl::ForgetCursor() {
    DisconnectCursor();
    // Cleared before the call below, so that the derived control finds an empty list when it
    // looks.
    m_columns.clear();
    OnColumnsChanged();
}

void CMXBoundControl::ReadColumnInfo(ICursor& cursor) {
    std::optional<std::vector<CursorColumn>> columns = ReadCursorColumns(cursor);
    if (!columns) return;
    m_columns = std::move(*columns);
    OnColumnsChanged();
}

HRESULT CMXBoundControl::HandleSourceChanged(DISPID id, bool bound) {
    // In design mode the notice is accepted but nothing is connected.
    if (!InUserMode()) return S_OK;
    if (!bound) {
        DisconnectCursor();
    } else if (const auto site = Query<IBoundObjectSite>(GetClientSite())) {
        Ref<ICursor> cursor;
        if (SUCCEEDED(site->GetCursor(id, cursor)) && cursor) ConnectCursor(id, *cursor);
    }
    return S_OK;
}

HRESULT CMXBoundControl::XBoundObject::QueryInterface(const IID& iid, void** object) {
    return Facet::QueryInterface(iid, object);
}

uint32_t CMXBoundControl::XBoundObject::AddRef() {
    return Facet::AddRef();
}

uint32_t CMXBoundControl::XBoundObject::Release() {
    return Facet::Release();
}

HRESULT CMXBoundControl::XBoundObject::OnSourceChanged(DISPID id, bool bound, bool& ownTransfer) {
    // Set first, so the caller has an answer even when the handler fails.
    ownTransfer = false;
    return CatchResult([&] { return m_control.HandleSourceChanged(id, bound); });
}

HRESULT CMXBoundControl::XBoundObject::IsDirty(DISPID id) {
    return m_control.HandleIsDirty(id);
}

MX_DEFINE_NOTIFY_SINK(CMXBoundControl, m_dispidBound)
