/*
 * Chooses a folder, creates it and sets it as the Windows directory for as long as the program
 * needs it. A folder made here for want of a path is deleted with the object; one that the caller
 * named is left on the disk.
 */
#include "container/windows_directory.h"

#include <cstdlib>

#include "platform/kernel/files.h"

namespace fs = std::filesystem;

namespace {

/// Where TMPDIR says, as other programs take it: an empty one is not set.
fs::path TemporaryFolders() {
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? fs::path{folder} : fs::path{"/tmp"};
}

fs::path MakeTemporaryFolder() {
    const fs::path folders = TemporaryFolders();
    std::string name = folders / "lumiset-XXXXXX";
    // mkdtemp overwrites the six X's in place, so name holds the real path afterwards.
    if (!mkdtemp(name.data()))
        throw fs::filesystem_error{"cannot make a temporary folder in", folders, {errno, std::generic_category()}};
    return name;
}

}  // namespace

WindowsDirectory::WindowsDirectory(const fs::path& path)
    : m_path(path.empty() ? MakeTemporaryFolder() : fs::absolute(path)), m_temporary(path.empty()) {
    fs::create_directories(m_path);
    SetWindowsDirectory(m_path);
}

WindowsDirectory::~WindowsDirectory() {
    std::error_code ignored;
    if (m_temporary) fs::remove_all(m_path, ignored);
}

fs::path WindowsDirectory::ForUser() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) return fs::path{config} / "lumiset";
    const char* home = std::getenv("HOME");
    // Without HOME the path is empty, which the constructor takes as a request for a temporary
    // folder.
    return home ? fs::path{home} / ".config/lumiset" : fs::path{};
}
