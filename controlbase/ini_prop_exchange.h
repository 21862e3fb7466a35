#pragma once

#include "platform/framework/prop_exchange.h"
#include "platform/kernel/crt.h"

/// Saves into a section of a profile, one key for each property that has a default and can be put as a text.
class CMXIniPropExchange : public PropExchange {
public:
    enum class Values { Current, BuiltIn };

    CMXIniPropExchange(std::string file, std::string section, Values values)
        : PropExchange(false),
          m_strIniFile(std::move(file)),
          m_strIniSection(std::move(section)),
          m_bReset(values == Values::BuiltIn) {}

    /// Whether the file took every key.
    bool succeeded() const { return m_succeeded; }

private:
    bool ExchangeProp(std::string_view name, Variant& value, const Variant* defaultValue) override;

    std::string m_strIniFile;
    std::string m_strIniSection;
    bool m_bReset;
    bool m_succeeded = true;
};

/// Reads back what CMXIniPropExchange wrote, or a person did: an integer may also be hexadecimal or octal, and one
/// too large for T gives the nearest that T holds.
template <class T>
T FromProfileText(const std::string& text) {
    if constexpr (std::same_as<T, std::string>) {
        return text;
    } else if constexpr (std::floating_point<T>) {
        constexpr double kGreatest = std::numeric_limits<T>::max();
        return static_cast<T>(std::clamp(crt::atof(text), -kGreatest, kGreatest));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(FromProfileText<std::underlying_type_t<T>>(text));
    } else if constexpr (std::same_as<T, bool>) {
        return crt::strtol(text) != 0;
    } else if constexpr (std::unsigned_integral<T>) {
        return Saturate<T>(crt::strtoul(text));
    } else {
        return Saturate<T>(crt::strtol(text));
    }
}
