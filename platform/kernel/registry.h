#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The registration database is the file REG.DAT in the Windows directory: one `key = value` line for each key under
// the classes root, with backslashes between the levels of a key. Keys ignore case.

std::optional<std::string> RegQueryValue(std::string_view key);

/// The lines of the database, with an index of their keys.
class RegistryLines;

/// The database as it was when the object was made. Changes reach the file together, at Commit. Copies share their
/// lines until one of them changes.
class Registry {
public:
    Registry();

    std::optional<std::string> QueryValue(std::string_view key) const;
    void SetValue(std::string_view key, std::string_view value);
    /// With all keys below it.
    void DeleteKey(std::string_view key);
    [[nodiscard]] bool Commit() const;

    friend bool operator==(const Registry& a, const Registry& b);

private:
    friend std::optional<std::string> RegQueryValue(std::string_view key);
    friend class RegistryBatch;

    RegistryLines& Writable();

    std::shared_ptr<RegistryLines> m_lines;
    bool m_readable = false;
};

/// Until its own Commit, what others commit is gathered in memory, where they also read it. Replacing a file is
/// slow when the disk is busy, and this way it happens once, and not at all when nothing changed.
class RegistryBatch {
public:
    RegistryBatch();
    RegistryBatch(const RegistryBatch&) = delete;
    RegistryBatch& operator=(const RegistryBatch&) = delete;
    ~RegistryBatch();

    [[nodiscard]] bool Commit();

private:
    Registry m_gathered;
    Registry m_original;
};
