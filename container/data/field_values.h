#pragma once

// Between what the database stores and what a control reads and writes. A stored value that does not suit its
// column, which SQLite allows, is read as what it is.

#include "container/data/column.h"
#include "container/data/moment.h"
#include "container/data/sqlite.h"

/// A value as a control gave it. Of one that the control hides, a refusal quotes nothing, nor anything worked out
/// from it.
struct GivenValue {
    // NOLINTNEXTLINE(google-explicit-constructor): a value is given as it is, unless it is said to be hidden
    GivenValue(const Variant& value, bool hidden = false) : value(value), hidden(hidden) {}

    const Variant& value;
    bool hidden;
};

Variant ReadValue(const Column& column, const SqlValue& stored);

/// As the user would write it, by WIN.INI. VT_BSTR or VT_NULL.
Variant ReadText(const Column& column, const SqlValue& stored);

/// What is in the database where a value is about to be stored. Dates and times go by it, and so do columns of no
/// type.
struct Surroundings {
    /// A date keeps the time of day of this value, and a time its date. In a column of no type, a text that spells
    /// a number keeps a number a number.
    SqlValue previous;
    /// A value of the same column. Where that is a number, a number is stored; otherwise an ISO text.
    SqlValue sample;
    /// The part of a moment that the control showed, where another control shows the rest of the field: an empty
    /// value clears only that part.
    MomentPart part = MomentPart::Whole;
    /// The control hides the value.
    bool hidden = false;
};

/// An empty value, or a text without letters and digits for a column that holds no texts, is stored as null.
/// Throws DB_E_SCHEMAVIOLATION for a value that the column cannot hold.
SqlValue ToStored(const Column& column, const Variant& value, const Surroundings& surroundings = {});

/// The words of every refusal of a value: the column, the value as the control gave it, and why.
std::string Refusal(const Column& column, GivenValue value, std::string_view why);

/// The words for a control that cannot save the value that it has just given, because it stands for nothing that
/// the control holds: an impossible or unfinished date or time, an amount with too many digits.
std::string EntryRefusal(const Column& column, GivenValue value);

/// Throws DB_E_SCHEMAVIOLATION unless the control would read what the column has kept of `sent`, which ToStored
/// made of `value`, as that value: as the same text where it gave a text to a column of texts, else as the same
/// number, amount, truth or moment.
void RequireKept(const Column& column, GivenValue value, const SqlValue& sent, const SqlValue& kept);

/// Two controls that hold changes for one field.
std::string TwoChanges(const Column& column, GivenValue first, GivenValue second);

/// Whether a control that would write `shown` back of a field untouched shows what it holds: whether `sent`, what
/// ToStored made of it, would come back as `stored` by the terms of RequireKept, or spells the number that a stored
/// text spells. Not where the stored text has characters beyond the control's character set or goes on after a
/// NUL. `sent` is empty where the column would not take `shown`. A null field holds nothing to lose.
bool ShowsAsStored(const Column& column, const Variant& shown, const std::optional<SqlValue>& sent,
                   const SqlValue& stored);

/// Throws DB_E_SCHEMAVIOLATION for a value given to a column that the database works out by itself.
void RequireWritable(const Column& column, GivenValue value);
