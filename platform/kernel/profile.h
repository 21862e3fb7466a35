#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Profiles are text files of [sections] with key=value lines. Names ignore case. Every read and every write takes
// the file as it is at that moment, so a change to it, made here or by another program, shows at the next call. A
// file name without a directory lies in the Windows directory. Writers of one file wait for each other, so that
// none loses what another wrote.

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
/// The same, saying why the entry could not be stored.
std::error_code StorePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                                          std::string_view file);

/// Deleting a section that is not there succeeds.
bool DeletePrivateProfileSection(std::string_view section, std::string_view file);

/// Until its Commit, the writes and deletions of profiles are gathered in memory, where reads find them over each
/// file as it is, and each reports success. Commit makes them in each file in one step: the file then holds all of
/// them, or, when it cannot be written, none. A batch begun during another adds to that one; one that ends without
/// its Commit makes nothing.
class ProfileBatch {
public:
    ProfileBatch();
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;
    ~ProfileBatch();

    [[nodiscard]] std::error_code Commit();

    /// A key's value, or without a key the deletion of the section.
    struct Change {
        std::string path;
        std::string section;
        std::optional<std::string> key;
        std::string value;
    };
    void Gather(Change change) { m_changes.push_back(std::move(change)); }
    const std::vector<Change>& changes() const { return m_changes; }

private:
    std::vector<Change> m_changes;
};

/// The same reads from WIN.INI.
std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                             size_t bufferSize);
int16_t GetProfileInt(std::string_view section, std::string_view key, int16_t defaultValue);
