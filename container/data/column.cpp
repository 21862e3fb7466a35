/*
 * Derives what a column holds, and the type and length reported for it, from the type text in its
 * declaration. Fixed-point types with few decimals are singled out first, then the text is
 * searched for the words of an ordered table. A length in parentheses replaces the table's for
 * texts alone.
 */
#include "container/data/column.h"

#include <array>

#include "platform/kernel/ansi.h"
#include "platform/kernel/crt.h"

namespace {

/// For a text with no declared length.
constexpr int32_t kUsualTextLength = 255;
// VT_CY is an integer scaled by 10000, so it holds four decimals exactly.
constexpr int kCurrencyDecimals = 4;

// The word must be in capitals, as it is sought in an uppercased type.
struct TypeRule {
    std::string_view word;
    ColumnKind kind;
    VARTYPE type;
    int32_t length;
};

constexpr TypeRule kCurrency{"CURRENCY", ColumnKind::Currency, VT_CY, 8};

/// The first rule whose word occurs in the declared type holds; the last one always does.
constexpr auto kTypeRules = std::to_array<TypeRule>({
    {"SMALLINT", ColumnKind::Short, VT_I2, 2},
    {"TINYINT", ColumnKind::Short, VT_I2, 2},
    {"INT2", ColumnKind::Short, VT_I2, 2},
    {"SHORT", ColumnKind::Short, VT_I2, 2},
    {"BIGINT", ColumnKind::Huge, VT_I8, 8},
    {"INT8", ColumnKind::Huge, VT_I8, 8},
    // SQLite keeps 64 bits in every other column of integers.
    {"INT", ColumnKind::Huge, VT_I8, 8},
    {"CHAR", ColumnKind::Text, VT_BSTR, kUsualTextLength},
    {"TEXT", ColumnKind::Text, VT_BSTR, kUsualTextLength},
    {"CLOB", ColumnKind::Text, VT_BSTR, kUsualTextLength},
    kCurrency,
    {"MONEY", ColumnKind::Currency, VT_CY, 8},
    {"REAL", ColumnKind::Real, VT_R8, 8},
    {"FLOA", ColumnKind::Real, VT_R8, 8},
    {"DOUB", ColumnKind::Real, VT_R8, 8},
    {"BOOL", ColumnKind::Boolean, VT_BOOL, 2},
    {"DATETIME", ColumnKind::DateTime, VT_DATE, 8},
    {"TIMESTAMP", ColumnKind::DateTime, VT_DATE, 8},
    {"DATE", ColumnKind::Date, VT_DATE, 8},
    {"TIME", ColumnKind::Time, VT_DATE, 8},
    {"DECIMAL", ColumnKind::Real, VT_R8, 8},
    {"NUMERIC", ColumnKind::Real, VT_R8, 8},
    {"", ColumnKind::Any, VT_VARIANT, kUsualTextLength},
});

/// 0 when there is none.
int32_t NumberAfter(char mark, std::string_view text) {
    const size_t position = text.find(mark);
    // For "DECIMAL(10,2)" the comma gives 2, and for "VARCHAR(20)" the parenthesis gives 20, as
    // the conversion stops at the closing one.
    return position == std::string_view::npos ? 0 : crt::atol(text.substr(position + 1));
}

const TypeRule& FindRule(std::string declaredType) {
    std::ranges::transform(declaredType, declaredType.begin(), AnsiUpper);
    const int32_t decimals = NumberAfter(',', declaredType);
    const bool fixedPoint = declaredType.starts_with("DECIMAL") || declaredType.starts_with("NUMERIC");
    // This has to precede the table, whose rules would make these types Real. "NUMERIC(10,2)"
    // becomes currency, while "NUMERIC(10,5)" and "NUMERIC(10)" go on to the table.
    if (fixedPoint && decimals > 0 && decimals <= kCurrencyDecimals) return kCurrency;
    // A longer word must stand before one it contains: with INT ahead of SMALLINT, a "SMALLINT"
    // would be reported as 64 bits. The empty word at the end is what makes dereferencing the
    // result valid.
    return *std::ranges::find_if(
        kTypeRules, [&](const TypeRule& rule) { return declaredType.find(rule.word) != std::string::npos; });
}

}  // namespace

Column Column::Declared(std::string name, std::string_view declaredType) {
    const TypeRule& rule = FindRule(std::string{declaredType});
    const int32_t declaredLength = rule.kind == ColumnKind::Text ? NumberAfter('(', declaredType) : 0;
    // "VARCHAR(20)" gives 20, "VARCHAR" and "VARCHAR(0)" give 255, and "INT(11)" keeps its 8
    // bytes.
    return {std::move(name), rule.kind, rule.type, declaredLength > 0 ? declaredLength : rule.length};
}
