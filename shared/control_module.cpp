/*
 * Sets up the library's single module object from DescribeLibrary: first the help file's path,
 * then one settings store for each section listed.
 */
#include "shared/control_module.h"

#include "platform/kernel/registry.h"

namespace {

constexpr std::string_view kHelpDirectoryKey = R"(Software\Mirevane\Lumiset\HelpDirectory)";

}  // namespace

// Only the contents are moved out; InitInstance still reads the other fields.
CMXControlModule::CMXControlModule(LibraryDescription description)
    : ControlModule(std::move(description.contents)) {
    InitInstance(description);
}

void CMXControlModule::InitInstance(const LibraryDescription& description) {
    SetHelpFilePath(GetHelpDirectory().append(description.helpFileName));
    for (const int sectionId : description.settingsSectionIds)
        m_settings.emplace_back(*this, description.settingsFileId, sectionId);
}

std::string CMXControlModule::GetHelpDirectory() const {
    if (const auto registered = RegQueryValue(kHelpDirectoryKey)) return *registered;
    const std::string file = GetFileName();
    const size_t backslash = file.rfind('\\');
    // Without a backslash the drive is kept, so "C:X.OCX" gives "C:\Help". With no colon either,
    // npos + 1 is 0 and the result is "\Help".
    return file.substr(0, backslash != std::string::npos ? backslash : file.find(':') + 1) + "\\Help";
}

CMXControlModule& ThisModule() {
    // Built at the first call, so DescribeLibrary must not call ThisModule itself.
    static CMXControlModule module{DescribeLibrary()};
    return module;
}
