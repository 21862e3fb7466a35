#pragma once

#include <filesystem>

/// Makes a folder the Windows directory, creating it if need be. Throws std::filesystem::filesystem_error.
class WindowsDirectory {
public:
    /// Without a path, a new temporary folder that goes with the object.
    explicit WindowsDirectory(const std::filesystem::path& path = {});
    WindowsDirectory(const WindowsDirectory&) = delete;
    WindowsDirectory& operator=(const WindowsDirectory&) = delete;
    ~WindowsDirectory();

    /// Where a person's settings are kept from run to run.
    static std::filesystem::path ForUser();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    bool m_temporary;
};
