#pragma once

#include "platform/framework/module.h"

/// A developer's saved defaults for one control class: its section of the settings file. Keys are named by their
/// string identifiers; with one that the library lacks, a read gives the default and a write fails.
class CMXSettingsStore {
public:
    CMXSettingsStore(const ControlModule& module, int fileId, int sectionId);

    bool HasKey(int keyId) const;

    /// An empty value reads as 0 here, and as absent in all the others but ReadString.
    int16_t ReadInt(int keyId, int16_t defaultValue) const;
    /// A word of flags is its 16 bits, as the platform's integer read gives them: it never saturates as a number
    /// does.
    uint16_t ReadFlags(int keyId, uint16_t defaultValue) const;
    int32_t ReadLong(int keyId, int32_t defaultValue) const;
    OLE_COLOR ReadColor(int keyId, OLE_COLOR defaultValue) const;
    float ReadFloat(int keyId, float defaultValue) const;
    double ReadDouble(int keyId, double defaultValue) const;
    /// Cut to what a buffer of that size holds beside its terminator.
    std::string ReadString(int keyId, size_t bufferSize, std::string_view defaultValue = {}) const;
    std::string ReadCString(int keyId, std::string_view defaultValue = {}) const;

    bool WriteInt(int keyId, int16_t value) const { return WriteLong(keyId, value); }
    bool WriteLong(int keyId, int32_t value) const;
    bool WriteFloat(int keyId, float value) const;
    bool WriteDouble(int keyId, double value) const;
    bool WriteString(int keyId, std::string_view text) const;

    bool DeleteSection() const;

private:
    const ControlModule& m_module;
    std::string_view m_szFileName;
    std::string_view m_szSection;
};
