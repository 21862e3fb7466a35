/*
 * Reads and writes typed values in one section of a profile file, with key names loaded from the
 * module's string table by id. An empty key name counts as absent: reads give the default and
 * writes fail. Most numeric reads take the entry as text through ReadString and convert it here,
 * limiting what is too large for the type, while the writers format their value and end in
 * WriteString.
 */
#include "shared/settings_store.h"

#include <charconv>

#include "platform/kernel/crt.h"
#include "platform/kernel/profile.h"

namespace {

constexpr size_t kLongBuffer = 20;
constexpr size_t kFloatBuffer = 17;
constexpr size_t kDoubleBuffer = 35;
constexpr size_t kStringBuffer = 256;

/// The decimal number that a text starts with, as the C library reads it, except that a number too large for T
/// gives the nearest one that T holds: the file is edited by hand, and a margin of 99999 is a wide one, not a
/// negative one.
template <std::integral T>
T ReadDecimal(std::string_view text) {
    // For text that is all blanks the search gives npos, which min turns into the full length,
    // leaving an empty text that reads as 0.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t")));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    uint64_t magnitude = 0;
    // On overflow from_chars leaves magnitude at 0, so the largest value is put in by hand. Text
    // without digits also leaves 0, which is then the result.
    if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec == std::errc::result_out_of_range)
        magnitude = UINT64_MAX;
    // Capped before the sign is applied, so the negation cannot overflow. For int16_t, "99999"
    // ends as 32767 and "-99999" as -32768.
    const auto wide = static_cast<int64_t>(std::min<uint64_t>(magnitude, INT64_MAX));
    return Saturate<T>(negative ? -wide : wide);
}

}  // namespace

CMXSettingsStore::CMXSettingsStore(const ControlModule& module, int fileId, int sectionId)
    : m_module(module), m_szFileName(module.LoadString(fileId)), m_szSection(module.LoadString(sectionId)) {}

bool CMXSettingsStore::HasKey(int keyId) const {
    const std::string_view key = m_module.LoadString(keyId);
    return !key.empty() && FindPrivateProfileString(m_szSection, key, m_szFileName).has_value();
}

int16_t CMXSettingsStore::ReadInt(int keyId, int16_t defaultValue) const {
    const std::string_view key = m_module.LoadString(keyId);
    const std::optional<std::string> text =
        key.empty() ? std::nullopt : FindPrivateProfileString(m_szSection, key, m_szFileName);
    // The default stands in only for a missing entry: one found with empty text reads as 0, unlike
    // in ReadLong.
    return text ? ReadDecimal<int16_t>(*text) : defaultValue;
}

uint16_t CMXSettingsStore::ReadFlags(int keyId, uint16_t defaultValue) const {
    const std::string_view key = m_module.LoadString(keyId);
    // The result is cut to its low 16 bits instead of being limited, so 65537 becomes 1. A default
    // of 0x8000 goes in as -32768 and comes back as 0x8000.
    return key.empty() ? defaultValue
                       : static_cast<uint16_t>(GetPrivateProfileInt(
                             m_szSection, key, static_cast<int16_t>(defaultValue), m_szFileName));
}

int32_t CMXSettingsStore::ReadLong(int keyId, int32_t defaultValue) const {
    const std::string text = ReadString(keyId, kLongBuffer);
    return text.empty() ? defaultValue : ReadDecimal<int32_t>(text);
}

OLE_COLOR CMXSettingsStore::ReadColor(int keyId, OLE_COLOR defaultValue) const {
    // A color with the top bit set passes through as a negative number: 0x80000005 is -2147483643.
    return ReadLong(keyId, static_cast<int32_t>(defaultValue));
}

float CMXSettingsStore::ReadFloat(int keyId, float defaultValue) const {
    constexpr double kGreatest = std::numeric_limits<float>::max();
    const std::string text = ReadString(keyId, kFloatBuffer);
    // Clamped while still a double, because converting a value beyond float's range is undefined.
    return text.empty() ? defaultValue : static_cast<float>(std::clamp(crt::atof(text), -kGreatest, kGreatest));
}

double CMXSettingsStore::ReadDouble(int keyId, double defaultValue) const {
    constexpr double kGreatest = std::numeric_limits<double>::max();
    const std::string text = ReadString(keyId, kDoubleBuffer);
    // Turns an infinite result into the largest finite double of the same sign.
    return text.empty() ? defaultValue : std::clamp(crt::atof(text), -kGreatest, kGreatest);
}

std::string CMXSettingsStore::ReadString(int keyId, size_t bufferSize, std::string_view defaultValue) const {
    const std::string_view key = m_module.LoadString(keyId);
    return key.empty() ? std::string{defaultValue}
                       : GetPrivateProfileString(m_szSection, key, defaultValue, bufferSize, m_szFileName);
}

std::string CMXSettingsStore::ReadCString(int keyId, std::string_view defaultValue) const {
    // Read with no default, so that an entry present but empty also falls back to defaultValue.
    const std::string text = ReadString(keyId, kStringBuffer);
    return text.empty() ? std::string{defaultValue} : text;
}

bool CMXSettingsStore::WriteLong(int keyId, int32_t value) const {
    return WriteString(keyId, std::to_string(value));
}

bool CMXSettingsStore::WriteFloat(int keyId, float value) const {
    return WriteString(keyId, crt::gcvt(value, crt::kFloatDigits));
}

bool CMXSettingsStore::WriteDouble(int keyId, double value) const {
    return WriteString(keyId, crt::gcvt(value, crt::kDoubleDigits));
}

bool CMXSettingsStore::WriteString(int keyId, std::string_view text) const {
    const std::string_view key = m_module.LoadString(keyId);
    return !key.empty() && WritePrivateProfileString(m_szSection, key, text, m_szFileName);
}

bool CMXSettingsStore::DeleteSection() const {
    return DeletePrivateProfileSection(m_szSection, m_szFileName);
}
