#pragma once

#include "platform/framework/module.h"
#include "shared/settings_store.h"

struct LibraryDescription {
    LibraryContents contents;
    /// Appended to the help directory.
    std::string_view helpFileName;
    /// The strings that name the settings file and its sections; none in a library without a settings store.
    int settingsFileId = 0;
    std::vector<int> settingsSectionIds;
};

/// Each library defines this.
LibraryDescription DescribeLibrary();

class CMXControlModule : public ControlModule {
public:
    explicit CMXControlModule(LibraryDescription description);

    void ExitInstance() { m_settings.clear(); }

    /// The registered one, or else "Help" beside the library.
    std::string GetHelpDirectory() const;

    const CMXSettingsStore& GetSettings(size_t sectionIndex = 0) const { return m_settings.at(sectionIndex); }

private:
    void InitInstance(const LibraryDescription& description);

    std::vector<CMXSettingsStore> m_settings;
};

/// The module of the library that this code is linked into.
CMXControlModule& ThisModule();

/// Every library is version 4.1, and stores its properties as that.
constexpr uint32_t kStoredVersion = MAKELONG(1, 4);
