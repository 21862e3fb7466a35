#pragma once

#include <limits>

#include "platform/ole/variant.h"

/// Binds an item of a property page to a property of the controls.
struct PageRow {
    enum class Kind {
        /// A drop-down list, whose selected index is a 16-bit value.
        Index,
        Check,
        // The rest are edits.
        Integer,
        Long,
        Float,
        Double,
        Text,
    };
    struct Range {
        int32_t lowest;
        int32_t highest;
    };

    /// Empty for an item that is only checked.
    std::string_view property;
    int item = 0;
    Kind kind = Kind::Text;
    std::optional<Range> range;
    size_t maxLength = std::numeric_limits<size_t>::max();

    constexpr PageRow within(int32_t lowest, int32_t highest) const {
        return {property, item, kind, Range{lowest, highest}};
    }
    constexpr PageRow atMost(size_t characters) const { return {property, item, kind, std::nullopt, characters}; }

    /// A value as the type of this kind of row; zero or empty when it cannot be that.
    Variant Coerce(const Variant& value) const;
    /// A coerced value as an edit shows it.
    std::string Format(const Variant& value) const;
    /// The value of an edit's text. Throws an OleError with the message for the person.
    Variant Parse(std::string_view text) const;
    /// Throws the same way for a value outside the range, or one that is too long.
    void Check(const Variant& value) const;
};

/// The kinds of row, for writing them as tables. Without a property, for a table that names it elsewhere.
namespace row {

constexpr PageRow index(std::string_view property, int item) {
    return {property, item, PageRow::Kind::Index};
}
constexpr PageRow index(int item) {
    return index({}, item);
}
constexpr PageRow check(std::string_view property, int item) {
    return {property, item, PageRow::Kind::Check};
}
constexpr PageRow check(int item) {
    return check({}, item);
}
constexpr PageRow integer(std::string_view property, int item) {
    return {property, item, PageRow::Kind::Integer};
}
constexpr PageRow integer(int item) {
    return integer({}, item);
}
constexpr PageRow longInteger(std::string_view property, int item) {
    return {property, item, PageRow::Kind::Long};
}
constexpr PageRow longInteger(int item) {
    return longInteger({}, item);
}
constexpr PageRow real(std::string_view property, int item) {
    return {property, item, PageRow::Kind::Float};
}
constexpr PageRow real(int item) {
    return real({}, item);
}
constexpr PageRow doubleReal(std::string_view property, int item) {
    return {property, item, PageRow::Kind::Double};
}
constexpr PageRow doubleReal(int item) {
    return doubleReal({}, item);
}
constexpr PageRow text(std::string_view property, int item) {
    return {property, item, PageRow::Kind::Text};
}
constexpr PageRow text(int item) {
    return text({}, item);
}

}  // namespace row
