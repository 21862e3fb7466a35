#include "container/data/field_values.h"

#include <charconv>
#include <cmath>

#include "container/data/date_fields.h"
#include "platform/kernel/ansi.h"
#include "platform/kernel/international.h"
#include "platform/ole/cursor.h"
#include "platform/ole/number_text.h"

namespace {

/// The value as it is stored, in the control's character set.
struct AsItIs {
    Variant operator()(SqlNull) const { return Variant::OfType(VT_NULL); }
    Variant operator()(int64_t value) const {
        return std::in_range<int32_t>(value) ? Variant{static_cast<int32_t>(value)} : Variant{value};
    }
    Variant operator()(double value) const { return value; }
    Variant operator()(const std::string& text) const { return Utf8ToAnsi(text); }
    Variant operator()(const Bytes& bytes) const { return std::string{bytes.begin(), bytes.end()}; }
};

/// The amount that the real number's shortest decimal form spells.
std::optional<CY> RealToCurrency(double value) {
    // No real lies exactly on an end of the range; the nearest is just outside.
    if (std::abs(value) == Variant{CY{INT64_MAX}}.As<double>()) return CY{value < 0 ? -INT64_MAX : INT64_MAX};
    std::array<char, 32> text{};
    return CurrencyFromString({text.data(), std::to_chars(text.begin(), text.end(), value).ptr});
}

std::optional<CY> ReadCurrency(const Variant& plain) {
    if (plain.type() == VT_R8) return RealToCurrency(plain.As<double>());
    return plain.type() == VT_BSTR ? CurrencyFromString(plain.As<std::string>()) : plain.TryAs<CY>();
}

/// A number wherever that is exact. Otherwise the digits, as a blob: SQLite would round a text to a real.
SqlValue StoreCurrency(CY amount) {
    if (amount.int64 % CY::kScale == 0) return amount.int64 / CY::kScale;
    const std::string digits = CurrencyToString(amount);
    double real = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), real);
    const bool atEnd = amount.int64 == INT64_MAX || amount.int64 == -INT64_MAX;
    if (!atEnd && RealToCurrency(real) == amount) return real;
    return Bytes{digits.begin(), digits.end()};
}

/// The shortest text that reads back as the same real, with WIN.INI's decimal character.
std::string RealToText(const Variant& real) {
    std::array<char, 32> text{};
    const char* end = real.type() == VT_R4 ? std::to_chars(text.begin(), text.end(), real.As<float>()).ptr
                                           : std::to_chars(text.begin(), text.end(), real.As<double>()).ptr;
    std::string written{text.data(), static_cast<size_t>(end - text.data())};
    std::ranges::replace(written, '.', InternationalChar("sDecimal"));
    return written;
}

/// A text keeps a real's every digit, and a date or any other value the form that automation gives it.
std::string StoreAsText(const Variant& value) {
    const bool real = value.type() == VT_R4 || value.type() == VT_R8 || value.type() == VT_DATE;
    return AnsiToUtf8(real && std::isfinite(value.As<double>()) ? RealToText(value) : value.As<std::string>());
}

SqlValue StoreAsItIs(const Variant& value) {
    switch (value.type()) {
        case VT_BSTR: return AnsiToUtf8(value.As<std::string>());
        case VT_CY: return StoreCurrency(value.As<CY>());
        case VT_R4:
        case VT_R8:
        case VT_DATE: return value.As<double>();
        default: return value.As<int64_t>();
    }
}

bool IsBlank(const Variant& value) {
    return value.type() == VT_BSTR && std::ranges::none_of(value.As<std::string>(), [](char c) {
               return IsDigit(c) || AnsiUpper(c) != AnsiLower(c);
           });
}

std::string WithoutCurrencySymbol(std::string text) {
    for (const std::string& symbol : {InternationalText("sCurrency"), std::string{"$"}}) {
        const size_t position = symbol.empty() ? std::string::npos : text.find(symbol);
        if (position == std::string::npos) continue;
        std::erase(text.erase(position, symbol.size()), ' ');
    }
    return text;
}

/// "1,5" is not fifteen: it was written with another decimal character than WIN.INI's.
void CheckGrouping(std::string_view text) {
    constexpr size_t kGroupDigits = 3;
    const std::string grouping = InternationalText("sThousand");
    if (grouping.empty() || grouping == InternationalText("sDecimal")) return;
    for (size_t mark = text.find(grouping); mark != std::string_view::npos; mark = text.find(grouping)) {
        text.remove_prefix(mark + 1);
        if (std::ranges::find_if_not(text, IsDigit) - text.begin() != kGroupDigits)
            throw OleError{DISP_E_TYPEMISMATCH};
    }
}

/// Makes the display text of a numeric edit one that automation converts. The blank before a number, where a sign
/// would stand, is no grouping mark even where WIN.INI's is a blank.
Variant AsNumber(const Variant& value) {
    if (value.type() != VT_BSTR) return value;
    const std::string text{Trim(WithoutCurrencySymbol(value.As<std::string>()))};
    CheckGrouping(text);
    return text;
}

/// A number's digits without zeros at either end, so that two forms of one number are alike.
std::optional<DecimalNumber> Normalised(std::optional<DecimalNumber> number) {
    if (!number) return number;
    const size_t last = number->digits.find_last_not_of('0');
    if (last == std::string::npos) return DecimalNumber{};
    number->exponent += static_cast<int>(number->digits.size() - last - 1);
    number->digits.resize(last + 1);
    return number;
}

std::optional<DecimalNumber> PlainNumber(std::string_view text) {
    return Normalised(DecimalNumber::Parse(text, '.', 0));
}

/// Exactly the number that a control's value or text stands for; nothing for what is no number.
std::optional<DecimalNumber> ExactNumber(const Variant& value) {
    switch (value.type()) {
        case VT_BSTR:
            return Normalised(DecimalNumber::Parse(WithoutCurrencySymbol(value.As<std::string>()),
                                                   InternationalChar("sDecimal"), InternationalChar("sThousand")));
        case VT_R4:
        case VT_R8:
        case VT_DATE: {
            std::string text = RealToText(value);
            std::ranges::replace(text, InternationalChar("sDecimal"), '.');
            return PlainNumber(text);
        }
        case VT_CY: return PlainNumber(CurrencyToString(value.As<CY>()));
        default: return PlainNumber(std::to_string(value.As<int64_t>()));
    }
}

/// The same for what the database holds, which writes its numbers with a point.
std::optional<DecimalNumber> ExactNumber(const SqlValue& kept) {
    if (const auto* whole = std::get_if<int64_t>(&kept)) return PlainNumber(std::to_string(*whole));
    if (const auto* real = std::get_if<double>(&kept)) return ExactNumber(Variant{*real});
    if (const auto* text = std::get_if<std::string>(&kept)) return PlainNumber(*text);
    if (const auto* bytes = std::get_if<Bytes>(&kept))
        return PlainNumber(std::string{bytes->begin(), bytes->end()});
    return std::nullopt;
}

bool SameNumber(const std::optional<DecimalNumber>& a, const std::optional<DecimalNumber>& b) {
    return a && b && a->negative == b->negative && a->digits == b->digits && a->exponent == b->exponent;
}

bool IsReal(const Variant& value) {
    return value.type() == VT_R4 || value.type() == VT_R8 || value.type() == VT_DATE;
}

/// Automation would round the rest to the nearest integer.
bool IsWhole(const Variant& number) {
    if (number.type() == VT_CY) return number.As<CY>().int64 % CY::kScale == 0;
    if (!IsReal(number) && number.type() != VT_BSTR) return true;
    const auto real = number.As<double>();
    return real == std::trunc(real);
}

/// SQLite stores a NaN as null, and no column of numbers is meant for an endless amount.
const Variant& RequireFinite(const Variant& value) {
    if (IsReal(value) && !std::isfinite(value.As<double>())) throw OleError{DISP_E_OVERFLOW, "Not a finite number"};
    return value;
}

const Variant& RequireWhole(const Variant& number) {
    if (!IsWhole(RequireFinite(number))) throw OleError{DISP_E_OVERFLOW, "Not a whole number"};
    return number;
}

/// Automation would round what lies beyond the fourth decimal. A real may still miss a four-decimal amount by its
/// own rounding (0.1 + 0.2), by a millionth of the smallest unit or by a few of its last bits, whichever is more.
Variant RequireAmount(const Variant& number) {
    constexpr double kLeeway = 1e-6 / CY::kScale;
    constexpr double kLastBits = 4 * std::numeric_limits<double>::epsilon();
    const Variant amount = RequireFinite(number.ChangeType(VT_CY));
    if (!IsReal(number) && number.type() != VT_BSTR) return amount;
    const auto real = number.As<double>();
    if (std::abs(real - amount.As<double>()) > std::max(kLeeway, std::abs(real) * kLastBits))
        throw OleError{DISP_E_OVERFLOW, "More than four decimals"};
    return amount;
}

/// A whole number that a real would round keeps its digits.
std::optional<int64_t> BeyondReals(const Variant& number) {
    constexpr int64_t kLargestExactInReal = int64_t{1} << std::numeric_limits<double>::digits;
    const auto exact = number.type() == VT_I8 || number.type() == VT_BSTR ? ExactNumber(number) : std::nullopt;
    const auto whole = exact && exact->exponent >= 0 ? exact->Scaled(0) : std::nullopt;
    return whole && (*whole > kLargestExactInReal || *whole < -kLargestExactInReal) ? whole : std::nullopt;
}

/// A column of reals may still round it; what the column keeps is looked at afterwards.
SqlValue StoreReal(const Variant& number) {
    if (const auto whole = BeyondReals(number)) return *whole;
    return StoreAsItIs(RequireFinite(number.ChangeType(VT_R8)));
}

/// True and False, and the numbers that automation gives them; any other number would be taken for True.
bool ToTruth(const Variant& value) {
    const bool truth = value.As<bool>();
    if (value.type() == VT_BOOL) return truth;
    if (value.type() == VT_BSTR) {
        const std::string text = value.As<std::string>();
        if (EqualsIgnoreCase(text, "True") || EqualsIgnoreCase(text, "False")) return truth;
    }
    const auto number = value.As<double>();
    if (number != 0 && number != 1 && number != -1) throw OleError{DISP_E_OVERFLOW, "Neither true nor false"};
    return truth;
}

/// In a column of no type, a text that spells a number where there was one keeps the field a number, if the
/// number is written back as the same text.
std::optional<SqlValue> NumberSpelled(const Column& column, const Variant& value, const SqlValue& previous) {
    if (value.type() != VT_BSTR ||
        !(std::holds_alternative<int64_t>(previous) || std::holds_alternative<double>(previous)))
        return std::nullopt;
    const auto number = ExactNumber(value);
    if (!number) return std::nullopt;
    std::optional<SqlValue> spelled;
    if (const auto whole = number->exponent >= 0 ? number->Scaled(0) : std::nullopt) {
        spelled = *whole;
    } else {
        try {
            spelled = value.ChangeType(VT_R8).As<double>();
        } catch (const OleError&) {
            return std::nullopt;
        }
    }
    return ReadText(column, *spelled) == value ? spelled : std::nullopt;
}

SqlValue Convert(const Column& column, const Variant& value, const Surroundings& surroundings) {
    // A control that shows part of a moment clears only that part.
    if (column.type == VT_DATE && surroundings.part != MomentPart::Whole)
        return StoreMoment(column.kind, value, surroundings.previous, surroundings.sample, surroundings.part);
    if (value.type() == VT_EMPTY || value.type() == VT_NULL) return SqlNull{};
    if (column.kind != ColumnKind::Any && column.kind != ColumnKind::Text && IsBlank(value)) return SqlNull{};
    switch (column.kind) {
        case ColumnKind::Any:
            return NumberSpelled(column, value, surroundings.previous).value_or(StoreAsItIs(RequireFinite(value)));
        case ColumnKind::Text: return StoreAsText(value);
        case ColumnKind::Short:
        case ColumnKind::Long:
        case ColumnKind::Huge: return StoreAsItIs(RequireWhole(AsNumber(value)).ChangeType(column.type));
        case ColumnKind::Real: return StoreReal(AsNumber(value));
        case ColumnKind::Currency: return StoreAsItIs(RequireAmount(AsNumber(value)));
        case ColumnKind::Boolean: return int64_t{ToTruth(value)};
        case ColumnKind::Date:
        case ColumnKind::DateTime:
        case ColumnKind::Time: return StoreMoment(column.kind, value, surroundings.previous, surroundings.sample);
    }
    return SqlNull{};
}

constexpr const char* kHidden = "\"***\"";

/// For an error message: a text in quotes and cut short, a number as the control would show it.
std::string Described(GivenValue given) {
    constexpr size_t kLongest = 40;
    if (given.hidden) return kHidden;
    std::string text = given.value.TryAs<std::string>().value_or("");
    if (given.value.type() != VT_BSTR) return text;
    return '"' + (text.size() > kLongest ? text.substr(0, kLongest) + "..." : text) + '"';
}

/// The same for what the database would keep of a value.
std::string DescribedKept(const SqlValue& kept, bool hidden = false) {
    if (hidden) return kHidden;
    if (std::holds_alternative<SqlNull>(kept)) return "null";
    const Variant value = std::visit(AsItIs{}, kept);
    return IsReal(value) ? RealToText(value) : Described(value);
}

/// Whether a value that a Value binding reads back converts to what the control handed over.
bool ReadsAs(const Variant& value, const Variant& back) {
    try {
        return back.ChangeType(value.type()) == value;
    } catch (const OleError&) {
        return false;
    }
}

/// Whether the control, reading the field back in the form in which it handed the value over, finds that value.
bool ComesBack(const Column& column, const Variant& value, const SqlValue& sent, const SqlValue& kept) {
    if (std::holds_alternative<SqlNull>(sent)) return std::holds_alternative<SqlNull>(kept);
    switch (column.kind) {
        case ColumnKind::Boolean: return kept == sent;
        case ColumnKind::Date:
        case ColumnKind::DateTime:
        case ColumnKind::Time:
            return kept == sent || ReadMoment(column.kind, kept) == ReadMoment(column.kind, sent);
        case ColumnKind::Currency: return ReadValue(column, kept) == RequireAmount(AsNumber(value));
        case ColumnKind::Text:
            return value.type() == VT_BSTR ? ReadText(column, kept) == value
                                           : ReadsAs(value, ReadValue(column, kept));
        case ColumnKind::Any:
            if (value.type() == VT_BSTR) return ReadText(column, kept) == value;
            break;
        default: break;
    }
    return SameNumber(ExactNumber(value), ExactNumber(kept));
}

Variant OrElse(const auto& wanted, const Variant& otherwise) {
    return wanted ? Variant{*wanted} : otherwise;
}

/// A date edit's and a time edit's values are numbers that say little; their moments say more.
std::string DescribedIn(const Column& column, GivenValue value) {
    if (column.type != VT_DATE || value.hidden) return Described(value);
    try {
        const SqlValue stored = Convert(column, value.value, {});
        return std::holds_alternative<SqlNull>(stored) ? "empty" : DescribedKept(stored);
    } catch (const OleError&) {
        return Described(value);
    }
}

}  // namespace

Variant ReadValue(const Column& column, const SqlValue& stored) {
    const Variant plain = std::visit(AsItIs{}, stored);
    const bool whole = plain.type() == VT_I4;
    switch (column.kind) {
        case ColumnKind::Short: return whole ? OrElse(plain.TryAs<int16_t>(), plain) : plain;
        case ColumnKind::Real: return whole ? Variant{plain.As<double>()} : plain;
        case ColumnKind::Currency: return OrElse(ReadCurrency(plain), plain);
        case ColumnKind::Boolean: return OrElse(plain.TryAs<bool>(), plain);
        default: break;
    }
    const auto moment = ReadMoment(column.kind, stored);
    return moment ? Variant::Date(moment->ToDays()) : plain;
}

Variant ReadText(const Column& column, const SqlValue& stored) {
    if (const auto moment = ReadMoment(column.kind, stored)) return moment->ToUsersText();
    const Variant value = ReadValue(column, stored);
    return value.type() == VT_NULL ? value : value.ChangeType(VT_BSTR);
}

SqlValue ToStored(const Column& column, const Variant& value, const Surroundings& surroundings) {
    try {
        return Convert(column, value, surroundings);
    } catch (const OleError& error) {
        throw OleError{DB_E_SCHEMAVIOLATION, Refusal(column, {value, surroundings.hidden}, error.what())};
    }
}

std::string Refusal(const Column& column, GivenValue value, std::string_view why) {
    return "The value " + DescribedIn(column, value) + " does not fit the column " + Utf8ToAnsi(column.name) +
           ": " + std::string{why};
}

std::string EntryRefusal(const Column& column, GivenValue value) {
    return "The value " + Described(value) + " cannot be saved in the column " + Utf8ToAnsi(column.name) +
           ": its control can make no value of it";
}

void RequireKept(const Column& column, GivenValue value, const SqlValue& sent, const SqlValue& kept) {
    if (!ComesBack(column, value.value, sent, kept))
        throw OleError{DB_E_SCHEMAVIOLATION,
                       Refusal(column, value, "It would be stored as " + DescribedKept(kept, value.hidden))};
}

std::string TwoChanges(const Column& column, GivenValue first, GivenValue second) {
    return "Two controls hold changes for the field " + Utf8ToAnsi(column.name) + ": " +
           DescribedIn(column, first) + " and " + DescribedIn(column, second);
}

bool ShowsAsStored(const Column& column, const Variant& shown, const std::optional<SqlValue>& sent,
                   const SqlValue& stored) {
    if (std::holds_alternative<SqlNull>(stored)) return true;
    const auto* storedText = std::get_if<std::string>(&stored);
    if (storedText &&
        (storedText->find('\0') != std::string::npos || AnsiToUtf8(Utf8ToAnsi(*storedText)) != *storedText))
        return false;
    try {
        // A number and a text are alike only where the text spells exactly that number: a column of texts would
        // take a number rounded otherwise, and the control's own way of writing one is still the number stored.
        const bool text = (column.kind == ColumnKind::Text || column.kind == ColumnKind::Any) && storedText;
        const bool number = shown.type() != VT_BSTR && shown.type() != VT_DATE;
        if (text && (number || shown.type() == VT_BSTR) && SameNumber(ExactNumber(shown), ExactNumber(stored)))
            return true;
        return sent && !(text && number) && ComesBack(column, shown, *sent, stored);
    } catch (const OleError&) {
        // Not even a value of the column's kind: certainly not the one stored.
        return false;
    }
}

void RequireWritable(const Column& column, GivenValue value) {
    if (column.generated)
        throw OleError{DB_E_SCHEMAVIOLATION, Refusal(column, value, "The database works the column out by itself")};
}
