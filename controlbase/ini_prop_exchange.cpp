#include "controlbase/ini_prop_exchange.h"

#include "platform/kernel/profile.h"

namespace {

std::optional<std::string> AsProfileText(const Variant& value) {
    switch (value.type()) {
        case VT_I2:
        case VT_I4: return std::to_string(value.As<int32_t>());
        case VT_R4:
        case VT_R8: return std::to_string(value.As<double>());
        case VT_BSTR: return value.As<std::string>();
        case VT_BOOL: return value.As<bool>() ? "1" : "0";
        default: return std::nullopt;
    }
}

/// A BOOL that holds another number than 0 or 1 reaches the exchange as that number, while its default still says
/// that it is a Boolean. The file gets the Boolean that it means.
Variant AsWritten(const Variant& value, const Variant& defaultValue) {
    if (defaultValue.type() != VT_BOOL || value.type() == VT_BOOL) return value;
    return Variant{value.As<int32_t>() != 0};
}

}  // namespace

bool CMXIniPropExchange::ExchangeProp(std::string_view name, Variant& value, const Variant* defaultValue) {
    if (!defaultValue) return true;
    const std::optional<std::string> text =
        AsProfileText(m_bReset ? *defaultValue : AsWritten(value, *defaultValue));
    if (!text) return false;
    const bool written = WritePrivateProfileString(m_strIniSection, name, *text, m_strIniFile);
    m_succeeded &= written;
    return written;
}
