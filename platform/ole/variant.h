#pragma once

#include <compare>
#include <optional>
#include <string>
#include <variant>

#include "platform/ole/unknown.h"
#include "platform/user/messages.h"

enum VARTYPE : uint16_t {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_LPSTR = 30,
    /// A window handle.
    VT_HANDLE = 0x100,
    /// A one-dimensional array of VT_UI1.
    VT_BYTES = 0x2011,
};

/// An amount in ten-thousandths.
struct CY {
    int64_t int64 = 0;

    static constexpr int64_t kScale = 10'000;
    constexpr auto operator<=>(const CY&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// With "." and without trailing zeros: "-1234.5".
std::string CurrencyToString(CY amount);

/// Takes blanks, a sign before or after, parentheses, "12.", ".5" and an exponent, and rounds half to even. Nothing
/// for any other text, or an amount that is too large.
std::optional<CY> CurrencyFromString(std::string_view text, char decimal = '.');

/// A system colour (0x80000000 plus its index) or a COLORREF.
using OLE_COLOR = uint32_t;

/// The type under which a C++ type travels.
template <class T>
constexpr VARTYPE kVarType = VT_EMPTY;
// clang-format off
template <> inline constexpr VARTYPE kVarType<int16_t> = VT_I2;
template <> inline constexpr VARTYPE kVarType<int32_t> = VT_I4;
template <> inline constexpr VARTYPE kVarType<OLE_COLOR> = VT_I4;
template <> inline constexpr VARTYPE kVarType<int64_t> = VT_I8;
template <> inline constexpr VARTYPE kVarType<float> = VT_R4;
template <> inline constexpr VARTYPE kVarType<double> = VT_R8;
template <> inline constexpr VARTYPE kVarType<CY> = VT_CY;
template <> inline constexpr VARTYPE kVarType<std::string> = VT_BSTR;
template <> inline constexpr VARTYPE kVarType<BOOL> = VT_BOOL;
template <> inline constexpr VARTYPE kVarType<bool> = VT_BOOL;
template <> inline constexpr VARTYPE kVarType<HWND> = VT_HANDLE;
template <> inline constexpr VARTYPE kVarType<Bytes> = VT_BYTES;
template <> inline constexpr VARTYPE kVarType<class Variant> = VT_VARIANT;
template <class I> inline constexpr VARTYPE kVarType<Ref<I>> = VT_DISPATCH;
// clang-format on

/// An automation value. It owns what it holds, so there is nothing to clear.
class Variant {
public:
    Variant();
    Variant(int16_t value);
    Variant(int32_t value);
    Variant(OLE_COLOR value);
    Variant(int64_t value);
    Variant(float value);
    Variant(double value);
    Variant(CY value);
    Variant(bool value);
    Variant(BOOL value);
    Variant(HWND value);
    Variant(std::string value);
    Variant(std::string_view value);
    Variant(const char* value);
    Variant(Bytes value);
    Variant(Ref<IUnknown> object);
    template <class I>
    Variant(const Ref<I>& object) : Variant(Query<IUnknown>(object)) {}

    Variant(const Variant&);
    Variant(Variant&&) noexcept;
    Variant& operator=(const Variant&);
    Variant& operator=(Variant&&) noexcept;
    ~Variant();

    /// Any of the integer types; or, with no number, a type that has no value, such as VT_NULL.
    static Variant OfType(VARTYPE type, int64_t number = 0);
    /// Days since 30 December 1899.
    static Variant Date(double days);
    /// What an optional argument is when it was left out.
    static Variant Missing() { return OfType(VT_ERROR); }

    VARTYPE type() const { return m_type; }

    /// Converts as automation does: rounding half to even, TRUE as -1, texts with WIN.INI's decimal character.
    /// Throws DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW. A BOOL takes an integer as it is; a colour takes either sign.
    template <class T>
    T As() const;

    /// The same, giving nothing where that throws.
    template <class T>
    std::optional<T> TryAs() const {
        try {
            return As<T>();
        } catch (const OleError&) {
            return std::nullopt;
        }
    }

    /// The text it holds, as it is; nothing where it holds no text.
    const std::string* IfText() const { return m_type == VT_BSTR ? &std::get<std::string>(m_value) : nullptr; }

    /// As one of the types that kVarType names, or VT_DATE.
    Variant ChangeType(VARTYPE type) const;

    bool operator==(const Variant&) const;

private:
    int64_t ToInteger(int64_t lowest, int64_t highest) const;

    VARTYPE m_type = VT_EMPTY;
    std::variant<int64_t, double, std::string, Bytes, Ref<IUnknown>> m_value;
};

// clang-format off
template <> int16_t Variant::As<int16_t>() const;
template <> int32_t Variant::As<int32_t>() const;
template <> OLE_COLOR Variant::As<OLE_COLOR>() const;
template <> int64_t Variant::As<int64_t>() const;
template <> float Variant::As<float>() const;
template <> double Variant::As<double>() const;
template <> CY Variant::As<CY>() const;
template <> std::string Variant::As<std::string>() const;
template <> BOOL Variant::As<BOOL>() const;
template <> bool Variant::As<bool>() const;
template <> HWND Variant::As<HWND>() const;
template <> Bytes Variant::As<Bytes>() const;
template <> Ref<IUnknown> Variant::As<Ref<IUnknown>>() const;
// clang-format on

/// What is left: the variant itself, and references to other interfaces.
template <class T>
T Variant::As() const {
    if constexpr (std::same_as<T, Variant>) {
        return *this;
    } else {
        const auto object = As<Ref<IUnknown>>();
        T wanted = Query<std::remove_pointer_t<decltype(wanted.get())>>(object);
        if (object && !wanted) throw OleError{DISP_E_TYPEMISMATCH};
        return wanted;
    }
}
