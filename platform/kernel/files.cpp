#include "platform/kernel/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {

std::string g_windowsDirectory = ".";

std::error_code LastError() {
    return {errno, std::generic_category()};
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : m_descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (*this) close(m_descriptor);
    }

    explicit operator bool() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};

std::error_code WriteNewFile(const std::string& path, std::string_view contents, std::optional<mode_t> mode,
                             Durability durability) {
    const OpenFile file{path, O_WRONLY | O_CREAT | O_EXCL};
    if (!file || (mode && fchmod(file.descriptor(), *mode) != 0)) return LastError();
    while (!contents.empty()) {
        const ssize_t written = write(file.descriptor(), contents.data(), contents.size());
        if (written < 0) return LastError();
        contents.remove_prefix(written);
    }
    if (durability == Durability::Synced && fsync(file.descriptor()) != 0) return LastError();
    return {};
}

/// In one call where the size is known: the file is read on to its end, whatever its size said.
std::optional<std::string> ReadAll(const OpenFile& file, off_t size, std::error_code& error) {
    if (!file) {
        error = LastError();
        return std::nullopt;
    }
    std::string contents(size > 0 ? size + 1 : 4096, '\0');
    for (size_t filled = 0;;) {
        if (filled == contents.size()) contents.resize(2 * filled);
        const ssize_t count = read(file.descriptor(), contents.data() + filled, contents.size() - filled);
        if (count < 0) {
            error = LastError();
            return std::nullopt;
        }
        if (count == 0) {
            contents.resize(filled);
            return contents;
        }
        filled += count;
    }
}

}  // namespace

std::string ToDosPath(std::string_view hostPath) {
    std::string path{hostPath};
    std::ranges::replace(path, '/', '\\');
    return hostPath.starts_with('/') ? "C:" + path : path;
}

std::string ToHostPath(std::string_view path) {
    if (path.starts_with('/')) return std::string{path};
    std::string host{path.size() >= 2 && path[1] == ':' ? path.substr(2) : path};
    std::ranges::replace(host, '\\', '/');
    return host;
}

void SetWindowsDirectory(std::string hostPath) {
    g_windowsDirectory = std::move(hostPath);
}

std::string PathInWindowsDirectory(std::string_view file) {
    const std::string path = ToHostPath(file);
    return path.find('/') == std::string::npos ? g_windowsDirectory + '/' + path : path;
}

std::optional<std::string> ReadWholeFile(const std::string& hostPath, std::error_code& error) {
    // Most reads of the settings files find no file. Looking the name up says so in less time than an open that
    // fails, and for a file that is there it gives the size that a look-up of the open file would.
    struct stat status {};
    if (stat(hostPath.c_str(), &status) != 0) {
        error = LastError();
        return std::nullopt;
    }
    return ReadAll(OpenFile{hostPath, O_RDONLY}, status.st_size, error);
}

std::error_code ReplaceFile(const std::string& hostPath, std::string_view contents, Durability durability) {
    std::string target = hostPath;
    std::optional<mode_t> mode;
    std::error_code error;
    if (struct stat old{}; stat(hostPath.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return make_error_code(std::errc::is_a_directory);
        if (!S_ISREG(old.st_mode) || !(old.st_mode & S_IWUSR)) return make_error_code(std::errc::permission_denied);
        mode = old.st_mode & ALLPERMS;
        target = std::filesystem::canonical(hostPath, error);  // a link stays a link
        if (error) return error;
    }

    const std::string temporary = target + ".new" + std::to_string(getpid());
    unlink(temporary.c_str());
    error = WriteNewFile(temporary, contents, mode, durability);
    if (!error && rename(temporary.c_str(), target.c_str()) != 0) error = LastError();
    if (error) unlink(temporary.c_str());
    return error;
}
