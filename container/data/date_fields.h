#pragma once

// Columns of dates and times. They hold ISO texts or, as SQLite's date functions read them, Julian day numbers; a
// column of times holds automation's fractions of a day, or whole numbers of seconds.

#include "container/data/column.h"
#include "container/data/moment.h"
#include "container/data/sqlite.h"

/// The part of a moment that a control showed, as it would write it back: a date, a time of day, or else all
/// of it.
MomentPart PartShownBy(const Variant& shown);

/// Nothing for other kinds of column, and for a value that is no date or time.
std::optional<Moment> ReadMoment(ColumnKind kind, const SqlValue& stored);

/// Replaces those parts of `previous` that the value has, and gives the result the form of `sample`. A date edit's
/// value is a whole number of days, a time edit's a fraction of one. An empty value clears `part`. Throws for a
/// value that is no date or time.
SqlValue StoreMoment(ColumnKind kind, const Variant& value, const SqlValue& previous, const SqlValue& sample,
                     MomentPart part = MomentPart::Whole);
