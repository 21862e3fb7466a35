#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// The host's root directory is drive C. Both conversions leave a path that is already in their form alone.
std::string ToDosPath(std::string_view hostPath);
std::string ToHostPath(std::string_view path);

/// The folder of the profiles and the registration database, as a host path.
void SetWindowsDirectory(std::string hostPath);

/// The host path of a file; a bare name lies in the Windows directory.
std::string PathInWindowsDirectory(std::string_view file);

/// The whole file. When it cannot be read, `error` says why.
std::optional<std::string> ReadWholeFile(const std::string& hostPath, std::error_code& error);

enum class Durability {
    /// On the disk before it takes the old file's place.
    Synced,
    /// For a file that can be made again.
    Cached,
};

/// Replaces a file in one step: after a failure the old one is as it was. A read-only file is not replaced.
std::error_code ReplaceFile(const std::string& hostPath, std::string_view contents,
                            Durability durability = Durability::Synced);
