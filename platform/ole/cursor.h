#pragma once

// The rows of a data source, as a bound control sees them.

#include <array>
#include <cstring>
#include <span>

#include "platform/ole/task_memory.h"
#include "platform/ole/variant.h"

/// A move has passed either end of the rows, or a fetch has found fewer than it asked for.
constexpr HRESULT DB_S_ENDOFCURSOR = 0x00040EC3;
constexpr HRESULT DB_E_BADBINDINFO = 0x80040E00;
constexpr HRESULT DB_E_BADBOOKMARK = 0x80040E01;
constexpr HRESULT DB_E_BADCOLUMNID = 0x80040E02;
constexpr HRESULT DB_E_CANTLOCK = 0x80040E0B;
constexpr HRESULT DB_E_DATACHANGED = 0x80040E0D;
constexpr HRESULT DB_E_NOTSUPPORTED = 0x80040E0F;
constexpr HRESULT DB_E_NOCURRENTROW = 0x80040E10;
constexpr HRESULT DB_E_ROWDELETED = 0x80040E11;
constexpr HRESULT DB_E_SCHEMAVIOLATION = 0x80040E13;
constexpr HRESULT DB_E_STATEERROR = 0x80040E14;
constexpr HRESULT DB_E_UPDATEINPROGRESS = 0x80040E15;
constexpr HRESULT DB_E_BUFFERTOOSMALL = 0x80040E1B;

/// CatchErrors, for work that has a result of its own to give.
HRESULT CatchResult(auto&& work) {
    HRESULT result = S_OK;
    const HRESULT failure = CatchErrors([&] { result = work(); });
    return FAILED(failure) ? failure : result;
}

// Columns.

constexpr uint16_t DBCOLKIND_GUID_NUMBER = 1;

struct DBCOLUMNID {
    GUID guid;
    uint16_t dwKind = DBCOLKIND_GUID_NUMBER;
    uint32_t lNumber = 0;

    constexpr bool operator==(const DBCOLUMNID&) const = default;
};

constexpr DBCOLUMNID MetadataColumn(uint32_t number) {
    return {"{FE284700-D188-11CD-AD48-00AA003C9CB6}"_guid, DBCOLKIND_GUID_NUMBER, number};
}

// The columns of a columns cursor, each of whose rows describes one column of another cursor.
constexpr DBCOLUMNID COLUMN_COLUMNID = MetadataColumn(7);
constexpr DBCOLUMNID COLUMN_DATACOLUMN = MetadataColumn(9);
constexpr DBCOLUMNID COLUMN_MAXLENGTH = MetadataColumn(14);
constexpr DBCOLUMNID COLUMN_NAME = MetadataColumn(16);
constexpr DBCOLUMNID COLUMN_TYPE = MetadataColumn(23);

/// Identifies no column of any cursor.
constexpr DBCOLUMNID COLUMN_INVALID = MetadataColumn(0xFFFFFFFF);
/// The column of bookmarks. It is listed after the data columns and has no name.
constexpr DBCOLUMNID COLUMN_BMK{"{F6304BB0-D188-11CD-AD48-00AA003C9CB6}"_guid, DBCOLKIND_GUID_NUMBER, 0};

// Bindings and fetches.

constexpr auto DBTYPE_COLUMNID = static_cast<VARTYPE>(507);
/// An offset for something that is not wanted.
constexpr size_t DB_NOVALUE = 0xFFFFFFFF;

/// Where a fetch puts one column in the caller's row, and as what:
///
///     VT_LPSTR         a `const char*` into the variable area; null for a null field
///     VT_I4, VT_BOOL   an int32_t, a BOOL
///     DBTYPE_COLUMNID  a DBCOLUMNID
///     VT_VARIANT       a Variant, which the caller has constructed there; VT_NULL for a null field
struct DBCOLUMNBINDING {
    DBCOLUMNID columnID;
    size_t obData = 0;
    /// A text is cut to this many bytes, its NUL included. 0 is no limit.
    size_t cbMaxLen = 0;
    /// Of a uint32_t that takes the length of a text.
    size_t obVarDataLen = DB_NOVALUE;
    VARTYPE dwDataType = VT_LPSTR;
};

/// The cursor makes both areas, as large as the rows need. They last until the next fetch with the same record.
constexpr uint32_t DBROWFETCH_CALLEEALLOCATES = 1;

struct DBFETCHROWS {
    size_t cRowsRequested = 1;
    uint32_t dwFlags = 0;
    /// The rows, one after the other.
    std::span<std::byte> pData{};
    /// Their texts. The fetch ends before a row whose texts do not fit.
    std::span<std::byte> pVarData{};
    size_t cRowsReturned = 0;
    /// Owns the areas that the cursor has made.
    std::vector<TaskMemory> allocated{};

    /// The value at an offset of `pData`.
    template <class T>
    T Read(size_t offset) const {
        T value;
        std::memcpy(&value, pData.subspan(offset, sizeof value).data(), sizeof value);
        return value;
    }
};

/// A fetch of one row into a record, and of its texts into a buffer.
DBFETCHROWS FetchInto(auto& row, std::span<char> texts = {}) {
    return {.pData = std::as_writable_bytes(std::span{&row, 1}), .pVarData = std::as_writable_bytes(texts)};
}

// Positions: the beginning, the rows, the end.

/// One of the three below, or the longer one of a row.
using Bookmark = std::span<const uint8_t>;

inline constexpr std::array<uint8_t, 1> DBBMK_CURRENT{1};
inline constexpr std::array<uint8_t, 1> DBBMK_BEGINNING{2};
inline constexpr std::array<uint8_t, 1> DBBMK_END{3};

struct ICursor : IUnknown {
    static constexpr IID kIid = "{9F6AA700-D188-11CD-AD48-00AA003C9CB6}"_guid;
    static constexpr std::string_view kTypeName = "ICursor";

    /// A cursor that stands before the first of `count` rows, one for each column of this one.
    virtual HRESULT GetColumnsCursor(Ref<ICursor>& columns, uint32_t& count) = 0;
    /// Replaces the bindings, unless it refuses one of them.
    virtual HRESULT SetBindings(std::span<const DBCOLUMNBINDING> bindings, size_t rowLength) = 0;
    /// Fetches from the row after the current one.
    virtual HRESULT GetNextRows(DBFETCHROWS& fetch) = 0;
};

struct ICursorMove : ICursor {
    using Base = ICursor;
    static constexpr IID kIid = "{ACFF0690-D188-11CD-AD48-00AA003C9CB6}"_guid;

    /// Goes `offset` rows from the bookmark. A fetch starts with the row moved to, and leaves the cursor on the
    /// last row fetched. Passing either end leaves the cursor there.
    virtual HRESULT Move(Bookmark from, int64_t offset, DBFETCHROWS* fetch = nullptr) = 0;
    /// Of the current position, in the column COLUMN_BMK. DB_E_BUFFERTOOSMALL when it is longer than `maxLength`.
    virtual HRESULT GetBookmark(const DBCOLUMNID& column, size_t maxLength, Bytes& bookmark) = 0;
    /// The clone starts on this cursor's row, has a position and bindings of its own, and notifies nobody.
    virtual HRESULT Clone(Ref<ICursorMove>& clone) = 0;
};

struct ICursorScroll : ICursorMove {
    using Base = ICursorMove;
    static constexpr IID kIid = "{BB87E420-D188-11CD-AD48-00AA003C9CB6}"_guid;

    virtual HRESULT GetApproximateCount(uint64_t& count, uint32_t& fullyPopulated) = 0;
};

// Changing the current row.

enum class RowAction : uint32_t { Update = 1, Add = 3 };
enum class EditMode : uint32_t { None = 1, Update = 2, Add = 3 };

struct ICursorUpdateARow : IUnknown {
    static constexpr IID kIid = "{D14216A0-D188-11CD-AD48-00AA003C9CB6}"_guid;

    /// Starts to edit the current row, or a new and empty one.
    virtual HRESULT BeginUpdate(RowAction action) = 0;
    virtual HRESULT GetEditMode(EditMode& mode) = 0;
    /// Converts the value to the column's type and keeps it for Update.
    virtual HRESULT SetColumn(const DBCOLUMNID& column, const Variant& value) = 0;
    /// Lets the listeners set their columns, then saves the row, whole or not at all.
    virtual HRESULT Update() = 0;
    /// Leaves the cursor between the row's neighbours.
    virtual HRESULT Delete() = 0;
};

/// How a control may change a field that it has just taken.
enum class FieldChanges : uint32_t {
    Any,
    /// The control cannot show the field exactly: an edit of part of it would save what is not shown along with it.
    WholeOnly,
    /// The database works the field out, or will not have it written.
    None,
};

/// This system's own, beside the row update. A control that has just taken a field of the current row tells the
/// source what it would write back of it untouched. From then on the source takes that value from that control as
/// no change, and leaves the field as it is; so a control may write what it showed whenever it likes. A control
/// that finds no such source writes as ever.
struct ICursorShownField : IUnknown {
    static constexpr IID kIid = "{5B3E9C14-7A2D-4F61-B8C0-93D27E6A41F5}"_guid;

    /// `taker` is the control's identity. Tells the listeners nothing, and leaves the source's last failure as it
    /// was.
    virtual HRESULT TakeField(const DBCOLUMNID& column, const Variant& shown, const IUnknown& taker,
                              FieldChanges& changes) = 0;
    /// Whether the control hides what it shows, as behind a password character: the source's words then never
    /// quote its values, nor anything worked out from them.
    virtual HRESULT HideValues(const IUnknown& taker, bool hidden) = 0;
};
