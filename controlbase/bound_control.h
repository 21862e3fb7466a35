#pragma once

// Compiled once on the full bases and once on the slim ones; see CMakeLists.txt.
#ifdef MX_SLIM_BASES
#include "controlbase/slim_bases.h"
#else
#include "controlbase/ole_control.h"
#endif

#include "shared/cursor_columns.h"
#include "shared/notify_sink.h"

/// The base of a list that takes its rows from a cursor. It listens to the cursor and knows its columns; holding
/// the cursor and reading its rows are left to the derived control.
class CMXBoundControl : public CMXOleControl {
protected:
    using CMXOleControl::CMXOleControl;

    void* FindInterface(const IID& iid) override;
    /// The cursor holds the control for as long as they are connected.
    void OnClose() override { DisconnectCursor(); }

    /// Ends the previous connection, listens to the cursor on behalf of a property, and reads its columns. After a
    /// failure the control is disconnected.
    void ConnectCursor(DISPID id, ICursor& cursor);
    /// The columns stay as they were read.
    void DisconnectCursor();
    /// Disconnects and drops the columns, so that they are never taken for those of another cursor.
    void ForgetCursor();
    /// The columns stay when the cursor will not describe its own.
    void ReadColumnInfo(ICursor& cursor);

    const std::vector<CursorColumn>& GetColumns() const { return m_columns; }
    /// The columns have been read or dropped, at the container's word too. Positions among the old ones are void.
    virtual void OnColumnsChanged() = 0;

    virtual HRESULT HandleSourceChanged(DISPID id, bool bound);
    virtual HRESULT HandleIsDirty(DISPID /*id*/) { return S_FALSE; }

    // The phases of the cursor's notifications. Each gets the property for which the cursor was connected, the
    // DBEVENT_ flags and the reasons.

    virtual HRESULT NDB_OKToDo(DISPID, uint32_t, DBReasons) { return S_OK; }
    virtual HRESULT NDB_Cancelled(DISPID, uint32_t, DBReasons) { return S_OK; }
    virtual HRESULT NDB_SyncBefore(DISPID, uint32_t, DBReasons) { return S_OK; }
    virtual HRESULT NDB_AboutToDo(DISPID, uint32_t, DBReasons) { return S_OK; }
    virtual HRESULT NDB_FailedToDo(DISPID, uint32_t, DBReasons) { return S_OK; }
    virtual HRESULT NDB_SyncAfter(DISPID, uint32_t, DBReasons) { return S_OK; }
    virtual HRESULT NDB_DidEvent(DISPID, uint32_t, DBReasons) { return S_OK; }

private:
    class XBoundObject : public Facet<IBoundObject> {
    public:
        explicit XBoundObject(CMXBoundControl& control) : Facet(*control.identity()), m_control(control) {}

        MX_EXPORT HRESULT QueryInterface(const IID& iid, void** object) override;
        MX_EXPORT uint32_t AddRef() override;
        MX_EXPORT uint32_t Release() override;
        MX_EXPORT HRESULT OnSourceChanged(DISPID id, bool bound, bool& ownTransfer) override;
        MX_EXPORT HRESULT IsDirty(DISPID id) override;

    private:
        CMXBoundControl& m_control;
    };
    MX_DECLARE_NOTIFY_SINK(CMXBoundControl);

    std::vector<CursorColumn> m_columns;
    XBoundObject m_xBoundObject{*this};
    XNotifyDBEvents m_xNotifyDBEvents{*this};
    DISPID m_dispidBound = DISPID_UNKNOWN;
    Connection m_connection;
};
