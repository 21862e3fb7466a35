#include "platform/kernel/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

namespace {

std::string g_windowsDirectory = ".";

constexpr std::string_view kHexDigits = "0123456789abcdef";

std::error_code LastError() {
    return {errno, std::generic_category()};
}

class FileErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int code) const override {
        switch (static_cast<FileError>(code)) {
            case FileError::NotAFile: return "it is not a file";
            case FileError::NoWindowsDirectory: return "the Windows directory is gone";
        }
        return "unknown";
    }
};

class OpenFile {
public:
    OpenFile(const std::string& path, int flags, mode_t mode = 0666)
        : m_descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (*this) close(m_descriptor);
    }

    explicit operator bool() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }
    /// Closing can be where a write to a file system far away fails.
    std::error_code Close() {
        const int result = close(std::exchange(m_descriptor, -1));
        return result == 0 ? std::error_code{} : LastError();
    }

private:
    int m_descriptor;
};

/// A file of the Windows directory is missing because the directory has gone, or only missing.
std::error_code MissingFileError(const std::string& path) {
    struct stat status {};
    const bool noDirectory = std::filesystem::path{path}.parent_path() == g_windowsDirectory &&
                             stat(g_windowsDirectory.c_str(), &status) != 0;
    return noDirectory ? make_error_code(FileError::NoWindowsDirectory)
                       : make_error_code(std::errc::no_such_file_or_directory);
}

/// Only a regular file can be read to its end at once, or taken to be replaced.
std::error_code KindError(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return make_error_code(std::errc::is_a_directory);
    return S_ISREG(status.st_mode) ? std::error_code{} : make_error_code(FileError::NotAFile);
}

/// A name beside the file that no other writer, in this process or another on any machine, takes as well.
std::string UnusedName(const std::string& path) {
    std::array<uint8_t, 8> random{};
    if (getrandom(random.data(), random.size(), 0) != std::ssize(random)) {
        // Without the system's randomness, the address and the clock still differ from writer to writer.
        const uint64_t mixed = reinterpret_cast<uintptr_t>(&random) ^ static_cast<uint64_t>(clock());
        std::copy_n(reinterpret_cast<const uint8_t*>(&mixed), sizeof mixed, random.begin());
    }
    std::string name = path + ".new-";
    for (const uint8_t byte : random) name += {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    return name;
}

/// Made afresh, so that nobody else's file is written; the name is left empty when none could be made.
std::error_code WriteNewFile(std::string& path, const std::string& beside, std::string_view contents,
                             std::optional<mode_t> mode, Durability durability) {
    constexpr int kAttempts = 10;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        path = UnusedName(beside);
        OpenFile file{path, O_WRONLY | O_CREAT | O_EXCL};
        if (!file && errno == EEXIST) continue;
        if (!file) {
            path.clear();
            return errno == ENOENT ? MissingFileError(beside) : LastError();
        }
        if (mode && fchmod(file.descriptor(), *mode) != 0) return LastError();
        while (!contents.empty()) {
            const ssize_t written = write(file.descriptor(), contents.data(), contents.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return LastError();
            contents.remove_prefix(written);
        }
        if (durability == Durability::Synced && fsync(file.descriptor()) != 0) return LastError();
        return file.Close();
    }
    path.clear();
    return make_error_code(std::errc::file_exists);
}

/// In one call where the size is known: the file is read on to its end, whatever its size said.
std::optional<std::string> ReadAll(const OpenFile& file, off_t size, std::error_code& error) {
    std::string contents(size > 0 ? size + 1 : 4096, '\0');
    for (size_t filled = 0;;) {
        if (filled == contents.size()) contents.resize(2 * filled);
        const ssize_t count = read(file.descriptor(), contents.data() + filled, contents.size() - filled);
        if (count < 0 && errno == EINTR) continue;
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

/// Held by one writer of a file at a time: a lock on a file beside it, which the last holder removes. A writer
/// that waited for a lock file that is gone by then takes the one that has come in its place.
class WriterLock {
public:
    explicit WriterLock(const std::string& path) : m_path(path + ".lock") {}
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;
    ~WriterLock() {
        if (m_descriptor < 0) return;
        unlink(m_path.c_str());
        close(m_descriptor);
    }

    std::error_code Take() {
        for (;;) {
            const int descriptor = open(m_path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
            if (descriptor < 0) return errno == ENOENT ? MissingFileError(m_path) : LastError();
            if (const std::error_code error = Wait(descriptor)) {
                close(descriptor);
                // A file system that cannot lock at all still lets one writer at a time work as before.
                return IsUnsupported(error) ? std::error_code{} : error;
            }
            if (IsStillNamed(descriptor)) {
                m_descriptor = descriptor;
                return {};
            }
            close(descriptor);
        }
    }

private:
    static std::error_code Wait(int descriptor) {
        while (flock(descriptor, LOCK_EX) != 0) {
            if (errno != EINTR) return LastError();
        }
        return {};
    }

    static bool IsUnsupported(const std::error_code& error) {
        return error == std::errc::no_lock_available || error == std::errc::operation_not_supported ||
               error == std::errc::function_not_supported;
    }

    bool IsStillNamed(int descriptor) const {
        struct stat held {
        }, named{};
        return fstat(descriptor, &held) == 0 && stat(m_path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
               held.st_dev == named.st_dev;
    }

    std::string m_path;
    int m_descriptor = -1;
};

}  // namespace

std::error_code make_error_code(FileError error) {
    static const FileErrorCategory category;
    return {static_cast<int>(error), category};
}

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

const std::string& GetWindowsDirectory() {
    return g_windowsDirectory;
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
        error = errno == ENOENT ? MissingFileError(hostPath) : LastError();
        return std::nullopt;
    }
    if ((error = KindError(status))) return std::nullopt;
    // Opened without waiting, for what the name holds may have become a pipe since.
    const OpenFile file{hostPath, O_RDONLY | O_NONBLOCK};
    if (!file || fstat(file.descriptor(), &status) != 0) {
        error = LastError();
        return std::nullopt;
    }
    if ((error = KindError(status))) return std::nullopt;
    return ReadAll(file, status.st_size, error);
}

std::error_code ReplaceFile(const std::string& hostPath, std::string_view contents, Durability durability) {
    std::string target = hostPath;
    std::optional<mode_t> mode;
    std::error_code error;
    if (struct stat old{}; stat(hostPath.c_str(), &old) == 0) {
        if ((error = KindError(old))) return error;
        if (!(old.st_mode & S_IWUSR)) return make_error_code(std::errc::permission_denied);
        mode = old.st_mode & ALLPERMS;
        target = std::filesystem::canonical(hostPath, error);  // a link stays a link
        if (error) return error;
    }

    std::string temporary;
    error = WriteNewFile(temporary, target, contents, mode, durability);
    if (!error && rename(temporary.c_str(), target.c_str()) != 0) error = LastError();
    if (error && !temporary.empty()) unlink(temporary.c_str());
    return error;
}

std::error_code UpdateFile(const std::string& hostPath, const FileChange& change, Durability durability) {
    WriterLock lock{hostPath};
    if (const std::error_code error = lock.Take()) return error;
    std::error_code error;
    std::optional<std::string> present = ReadWholeFile(hostPath, error);
    if (!present && error != std::errc::no_such_file_or_directory) return error;
    const std::optional<std::string> changed = change(present.value_or(""));
    return changed ? ReplaceFile(hostPath, *changed, durability) : std::error_code{};
}
