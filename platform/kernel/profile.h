#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Profiles are text files of [sections] with key=value lines. Names ignore case. Every read and every write takes
// the file as it is at that moment, so a change to it, made here or by another program, shows at the next call. A
// file name without a directory lies in the Windows directory.

/// The value without blanks and outer quotes. Present but empty differs from absent.
std::optional<std::string> FindPrivateProfileString(std::string_view section, std::string_view key,
                                                    std::string_view file);

/// The value or else the default, cut to what a buffer of `bufferSize` holds beside its terminator.
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    size_t bufferSize, std::string_view file);

/// The number that the value starts with, or 0; the default when the key is absent.
int16_t GetPrivateProfileInt(std::string_view section, std::string_view key, int16_t defaultValue,
                             std::string_view file);

/// The value ends at its first line break, so it can never add keys or sections. The rest of the file stays as it
/// is.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view file);

/// Deleting a section that is not there succeeds.
bool DeletePrivateProfileSection(std::string_view section, std::string_view file);

/// The same reads from WIN.INI.
std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                             size_t bufferSize);
int16_t GetProfileInt(std::string_view section, std::string_view key, int16_t defaultValue);
