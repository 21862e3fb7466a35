#pragma once

#include "platform/ole/variant.h"

inline bool IsReal(VARTYPE type) {
    return type == VT_R4 || type == VT_R8 || type == VT_DATE;
}

/// A column or a field of numbers, whole, real or amounts.
inline bool IsNumber(VARTYPE type) {
    return type == VT_I2 || type == VT_I4 || type == VT_I8 || type == VT_R4 || type == VT_R8 || type == VT_CY;
}

/// A field's value as a `T`. Nothing for an empty or null field, and for what does not convert.
template <class T>
std::optional<T> NumberOf(const Variant& field) {
    return field.type() == VT_EMPTY ? std::nullopt : field.TryAs<T>();
}

/// The same, except that a real loses its fraction rather than being rounded.
inline std::optional<int32_t> WholeNumberOf(const Variant& field) {
    return NumberOf<int32_t>(IsReal(field.type()) ? Variant{std::trunc(field.As<double>())} : field);
}
