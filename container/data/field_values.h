#pragma once

// Between what the database stores and what a control reads and writes. A stored value that does not suit its
// column, which SQLite allows, is read as what it is.

#include "container/data/column.h"
#include "container/data/sqlite.h"

Variant ReadValue(const Column& column, const SqlValue& stored);

/// As the user would write it, by WIN.INI. VT_BSTR or VT_NULL.
Variant ReadText(const Column& column, const SqlValue& stored);

/// What is in the database where a value is about to be stored. Dates and times go by it.
struct Surroundings {
    /// A date keeps the time of day of this value, and a time its date.
    SqlValue previous;
    /// A value of the same column. Where that is a number, a number is stored; otherwise an ISO text.
    SqlValue sample;
};

/// An empty value, or a text without letters and digits for a column that holds no texts, is stored as null.
/// Throws DB_E_SCHEMAVIOLATION for a value that the column cannot hold.
SqlValue ToStored(const Column& column, const Variant& value, const Surroundings& surroundings = {});
