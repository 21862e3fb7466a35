#include "shared/settings_store.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/profile.h"

namespace {

constexpr size_t kLongBuffer = 20;
constexpr size_t kFloatBuffer = 17;
constexpr size_t kDoubleBuffer = 35;
constexpr size_t kStringBuffer = 256;

}  // namespace

CMXSettingsStore::CMXSettingsStore(const ControlModule& module, int fileId, int sectionId)
    : m_module(module), m_szFileName(module.LoadString(fileId)), m_szSection(module.LoadString(sectionId)) {}

bool CMXSettingsStore::HasKey(int keyId) const {
    return ReadInt(keyId, 0) == ReadInt(keyId, 1);
}

int16_t CMXSettingsStore::ReadInt(int keyId, int16_t defaultValue) const {
    const std::string_view key = m_module.LoadString(keyId);
    return key.empty() ? defaultValue : GetPrivateProfileInt(m_szSection, key, defaultValue, m_szFileName);
}

int32_t CMXSettingsStore::ReadLong(int keyId, int32_t defaultValue) const {
    const std::string text = ReadString(keyId, kLongBuffer);
    return text.empty() ? defaultValue : crt::atol(text);
}

OLE_COLOR CMXSettingsStore::ReadColor(int keyId, OLE_COLOR defaultValue) const {
    return ReadLong(keyId, static_cast<int32_t>(defaultValue));
}

float CMXSettingsStore::ReadFloat(int keyId, float defaultValue) const {
    const std::string text = ReadString(keyId, kFloatBuffer);
    return text.empty() ? defaultValue : static_cast<float>(crt::atof(text));
}

double CMXSettingsStore::ReadDouble(int keyId, double defaultValue) const {
    const std::string text = ReadString(keyId, kDoubleBuffer);
    return text.empty() ? defaultValue : crt::atof(text);
}

std::string CMXSettingsStore::ReadString(int keyId, size_t bufferSize, std::string_view defaultValue) const {
    const std::string_view key = m_module.LoadString(keyId);
    return key.empty() ? std::string{defaultValue}
                       : GetPrivateProfileString(m_szSection, key, defaultValue, bufferSize, m_szFileName);
}

std::string CMXSettingsStore::ReadCString(int keyId, std::string_view defaultValue) const {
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
