#include "platform/kernel/registry.h"

#include <algorithm>

#include "platform/kernel/ansi.h"
#include "platform/kernel/files.h"

namespace {

/// Stands in for the file while a batch is open.
Registry* g_gathered = nullptr;

std::string DatabasePath() {
    return PathInWindowsDirectory("REG.DAT");
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

/// The key, then `=` with at most one blank before it. Most lines fail at the first test, which matters to a
/// registration that sets some hundred keys.
bool HasKey(std::string_view line, std::string_view key) {
    const size_t end = key.size();
    if (line.size() <= end) return false;
    const bool equalsFollows =
        line[end] == '=' || (IsBlank(line[end]) && end + 1 < line.size() && line[end + 1] == '=');
    return equalsFollows && StartsWithIgnoreCase(line, key);
}

std::optional<std::string> FindValue(const std::vector<std::string>& lines, std::string_view key) {
    const auto line =
        std::ranges::find_if(lines, [&](const std::string& candidate) { return HasKey(candidate, key); });
    if (line == lines.end()) return std::nullopt;
    return std::string{Trim(std::string_view{*line}.substr(line->find('=', key.size()) + 1))};
}

struct Database {
    std::vector<std::string> lines;
    bool readable = false;
};

/// Parsed again only when the file has changed.
const Database& ReadDatabase() {
    static std::shared_ptr<const std::string> parsedText;
    static Database database;
    std::error_code error;
    const std::shared_ptr<const std::string> text = ReadFileWhileUnchanged(DatabasePath(), error);
    if (text && text == parsedText) return database;
    parsedText = text;
    database.readable = !error || error == std::errc::no_such_file_or_directory;
    database.lines.clear();
    for (std::string_view line : Split(text ? std::string_view{*text} : std::string_view{}, '\n')) {
        database.lines.emplace_back(line.substr(0, line.find('\r')));
    }
    return database;
}

}  // namespace

std::optional<std::string> RegQueryValue(std::string_view key) {
    return FindValue(g_gathered ? g_gathered->m_lines : ReadDatabase().lines, key);
}

Registry::Registry() {
    if (g_gathered) {
        *this = *g_gathered;
        return;
    }
    const Database& database = ReadDatabase();
    m_lines = database.lines;
    m_readable = database.readable;
}

std::optional<std::string> Registry::QueryValue(std::string_view key) const {
    return FindValue(m_lines, key);
}

void Registry::SetValue(std::string_view key, std::string_view value) {
    std::string entry = std::string{key} + " = " + std::string{value.substr(0, value.find_first_of("\r\n"))};
    const auto line =
        std::ranges::find_if(m_lines, [&](const std::string& candidate) { return HasKey(candidate, key); });
    if (line == m_lines.end()) {
        m_lines.push_back(std::move(entry));
    } else {
        *line = std::move(entry);
    }
}

void Registry::DeleteKey(std::string_view key) {
    const std::string below = std::string{key} + '\\';
    std::erase_if(m_lines,
                  [&](const std::string& line) { return HasKey(line, key) || StartsWithIgnoreCase(line, below); });
}

bool Registry::Commit() const {
    if (g_gathered) {
        *g_gathered = *this;
        return m_readable;
    }
    std::string text;
    for (const std::string& line : m_lines) text.append(line).push_back('\n');
    return m_readable && !ReplaceFile(DatabasePath(), text, Durability::Cached);
}

RegistryBatch::RegistryBatch() : m_original(m_gathered) {
    g_gathered = &m_gathered;
}

RegistryBatch::~RegistryBatch() {
    g_gathered = nullptr;
}

bool RegistryBatch::Commit() {
    g_gathered = nullptr;
    return m_gathered == m_original ? m_gathered.m_readable : m_gathered.Commit();
}
