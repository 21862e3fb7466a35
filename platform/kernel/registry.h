#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The registration database is the file REG.DAT in the Windows directory: one `key = value` line for each key under
// the classes root, with backslashes between the levels of a key. Keys ignore case. Every read sees the file as it
// is then, and every change is made to the text that the file has when it is written.

std::optional<std::string> RegQueryValue(std::string_view key);
/// Why the database cannot be read; nothing when it can, or is not there yet.
std::error_code RegistryReadError();

/// A value set, or a key deleted with all keys below it.
struct RegistryChange {
    std::string key;
    std::optional<std::string> value;
};

/// Changes that reach the file together, at Commit.
class Registry {
public:
    /// The database as it is now, with the changes made here.
    std::optional<std::string> QueryValue(std::string_view key) const;
    void SetValue(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    /// Makes none of the changes when a key has a line break.
    [[nodiscard]] bool Commit() const;

private:
    std::vector<RegistryChange> m_changes;
};

/// Until its own Commit, what others commit is gathered in memory, where they also read it over the file as it is.
/// Replacing a file is slow when the disk is busy, and this way it happens once, and not at all when nothing
/// changed.
class RegistryBatch {
public:
    RegistryBatch();
    RegistryBatch(const RegistryBatch&) = delete;
    RegistryBatch& operator=(const RegistryBatch&) = delete;
    ~RegistryBatch();

    /// The changes gathered, laid on the file as it is when this writer's turn comes.
    [[nodiscard]] std::error_code Commit();

private:
    friend class Registry;
    friend std::optional<std::string> RegQueryValue(std::string_view key);

    void Gather(const std::vector<RegistryChange>& changes);
    /// The lines of the file as it is now, with the changes gathered so far.
    const std::vector<std::string>& LaidLines();
    const std::vector<std::string>& LaidLines(std::string text);
    void Lay(const RegistryChange& change);

    std::vector<RegistryChange> m_changes;
    /// The file's text on which the changes were last laid, and the lines that they gave, with how many of the
    /// changes are in them: what a read can take again while the file still holds that text.
    std::string m_base;
    std::vector<std::string> m_lines;
    size_t m_applied = 0;
    /// Marks for the keys that those lines have, by their folded hash. A value for a key without its mark goes to
    /// the end without a look through all the lines, as most of a registration's do; a mark that another key
    /// shares only costs that look.
    std::bitset<1 << 16> m_keyMarks;
    bool m_laid = false;
    bool m_readable = false;
};
