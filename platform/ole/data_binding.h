#pragma once

// What a data source and a container tell a bound control.

#include "platform/ole/cursor.h"

// What an operation changes.
constexpr uint32_t DBEVENT_CURRENT_ROW_CHANGED = 0x1;
constexpr uint32_t DBEVENT_CURRENT_ROW_DATA_CHANGED = 0x2;
constexpr uint32_t DBEVENT_NONCURRENT_ROW_DATA_CHANGED = 0x4;
constexpr uint32_t DBEVENT_SET_OF_COLUMNS_CHANGED = 0x8;
constexpr uint32_t DBEVENT_ORDER_OF_COLUMNS_CHANGED = 0x10;
constexpr uint32_t DBEVENT_SET_OF_ROWS_CHANGED = 0x20;
constexpr uint32_t DBEVENT_ORDER_OF_ROWS_CHANGED = 0x40;
constexpr uint32_t DBEVENT_METADATA_CHANGED = 0x80;

/// The events after which a list must read its rows again, and its columns.
constexpr uint32_t kRowEvents = DBEVENT_CURRENT_ROW_DATA_CHANGED | DBEVENT_NONCURRENT_ROW_DATA_CHANGED |
                                DBEVENT_SET_OF_ROWS_CHANGED | DBEVENT_ORDER_OF_ROWS_CHANGED;
constexpr uint32_t kColumnEvents =
    DBEVENT_SET_OF_COLUMNS_CHANGED | DBEVENT_ORDER_OF_COLUMNS_CHANGED | DBEVENT_METADATA_CHANGED;

/// Why it does.
enum DBREASON : uint32_t {
    DBREASON_DELETED = 1,
    DBREASON_INSERTED = 2,
    DBREASON_MODIFIED = 3,
    DBREASON_MOVE = 4,
    DBREASON_ADDNEW = 20,
    /// The rows have been read afresh.
    DBREASON_REFRESH = 33,
};

using DBReasons = std::span<const DBREASON>;

/// Each phase goes to all listeners before the next one starts: OKToDo, SyncBefore, AboutToDo, the operation
/// itself, SyncAfter, DidEvent. Any answer to OKToDo but S_OK ends that with Cancelled; a failure of SyncBefore,
/// AboutToDo or the operation ends it with FailedToDo.
struct INotifyDBEvents : IUnknown {
    static constexpr IID kIid = "{DB526CC0-D188-11CD-AD48-00AA003C9CB6}"_guid;

    virtual HRESULT OKToDo(uint32_t events, DBReasons reasons) = 0;
    virtual HRESULT Cancelled(uint32_t events, DBReasons reasons) = 0;
    virtual HRESULT SyncBefore(uint32_t events, DBReasons reasons) = 0;
    virtual HRESULT AboutToDo(uint32_t events, DBReasons reasons) = 0;
    virtual HRESULT FailedToDo(uint32_t events, DBReasons reasons) = 0;
    virtual HRESULT SyncAfter(uint32_t events, DBReasons reasons) = 0;
    virtual HRESULT DidEvent(uint32_t events, DBReasons reasons) = 0;
};

struct IBoundObject : IUnknown {
    static constexpr IID kIid = "{9BFBBC00-EFF1-101A-84ED-00AA00341D07}"_guid;

    /// A source has been bound to the property, or taken from it. The control answers in `ownTransfer` whether it
    /// will move the property's data by itself.
    virtual HRESULT OnSourceChanged(int32_t dispid, bool bound, bool& ownTransfer) = 0;
    /// S_OK or S_FALSE.
    virtual HRESULT IsDirty(int32_t dispid) = 0;
};

struct IBoundObjectSite : IUnknown {
    static constexpr IID kIid = "{9BFBBC01-EFF1-101A-84ED-00AA00341D07}"_guid;

    /// The source that is bound to the property; null when there is none.
    virtual HRESULT GetCursor(int32_t dispid, Ref<ICursor>& cursor) = 0;
};
