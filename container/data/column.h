#pragma once

#include "platform/ole/variant.h"

/// `Any` is a column with no declared type, or an unknown one: its values are taken as they come.
enum class ColumnKind { Any, Text, Short, Long, Huge, Real, Currency, Boolean, Date, DateTime, Time };

struct Column {
    /// UTF-8, as the database has it.
    std::string name;
    ColumnKind kind = ColumnKind::Any;
    /// What a cursor reports: the type of the values, and the most characters of a text or the bytes of a number.
    VARTYPE type = VT_VARIANT;
    int32_t maxLength = 0;
    /// Worked out by the database, which takes no value for it.
    bool generated = false;

    /// From a type such as "VARCHAR(20)".
    static Column Declared(std::string name, std::string_view declaredType);

    bool operator==(const Column&) const = default;
};
