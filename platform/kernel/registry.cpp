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

bool HasKey(std::string_view line, std::string_view key) {
    return line.size() > key.size() && Trim(line.substr(key.size(), 2)).starts_with('=') &&
           StartsWithIgnoreCase(line, key);
}

}  // namespace

std::optional<std::string> RegQueryValue(std::string_view key) {
    return Registry{}.QueryValue(key);
}

Registry::Registry() {
    if (g_gathered) {
        *this = *g_gathered;
        return;
    }
    std::error_code error;
    const std::string text = ReadWholeFile(DatabasePath(), error).value_or("");
    m_readable = !error || error == std::errc::no_such_file_or_directory;
    for (std::string_view line : Split(text, '\n')) m_lines.emplace_back(line.substr(0, line.find('\r')));
}

std::optional<std::string> Registry::QueryValue(std::string_view key) const {
    const auto line =
        std::ranges::find_if(m_lines, [&](const std::string& candidate) { return HasKey(candidate, key); });
    if (line == m_lines.end()) return std::nullopt;
    return std::string{Trim(std::string_view{*line}.substr(line->find('=', key.size()) + 1))};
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
