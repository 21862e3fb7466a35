#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// The host's root directory is drive C. Both conversions leave a path that is already in their form alone.
std::string ToDosPath(std::string_view hostPath);
std::string ToHostPath(std::string_view path);

/// The folder of the profiles and the registration database, as a host path.
void SetWindowsDirectory(std::string hostPath);
const std::string& GetWindowsDirectory();

/// The host path of a file; a bare name lies in the Windows directory.
std::string PathInWindowsDirectory(std::string_view file);

/// What the file functions refuse, beside what the system says.
enum class FileError {
    /// A pipe or a device could keep a reader waiting for ever, or never end.
    NotAFile = 1,
    /// Its folder, the Windows directory, has been taken away.
    NoWindowsDirectory,
};
std::error_code make_error_code(FileError error);
template <>
struct std::is_error_code_enum<FileError> : std::true_type {};

/// The whole file. When it cannot be read, `error` says why; only a regular file is read.
std::optional<std::string> ReadWholeFile(const std::string& hostPath, std::error_code& error);

enum class Durability {
    /// On the disk before it takes the old file's place.
    Synced,
    /// For a file that can be made again.
    Cached,
};

/// Replaces a file in one step: after a failure the old one is as it was. A read-only file is not replaced. A
/// reader sees the old text or the new one, never a part of either.
std::error_code ReplaceFile(const std::string& hostPath, std::string_view contents,
                            Durability durability = Durability::Synced);

/// Answers the new text of a file from its present one ("" when there is none), or nothing to leave it as it is.
using FileChange = std::function<std::optional<std::string>(const std::string& present)>;

/// Reads and replaces a file while every other writer that comes this way waits, in this process or another, so
/// that no change is made to a text that another has already replaced. Readers need not wait: they see one whole
/// text or the other.
std::error_code UpdateFile(const std::string& hostPath, const FileChange& change,
                           Durability durability = Durability::Synced);
