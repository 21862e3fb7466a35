#include "platform/kernel/registry.h"

#include <algorithm>

#include "platform/kernel/ansi.h"
#include "platform/kernel/files.h"

namespace {

using Lines = std::vector<std::string>;

RegistryBatch* g_batch = nullptr;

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

/// The text of the file as it is now; empty when there is none. False when it is there but cannot be read.
bool ReadDatabase(std::string& text) {
    std::error_code error;
    text = ReadWholeFile(PathInWindowsDirectory("REG.DAT"), error).value_or("");
    return !error || error == std::errc::no_such_file_or_directory;
}

/// Each up to its carriage return, if it has one.
std::vector<std::string_view> ViewsOf(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    for (std::string_view& line : lines) line = line.substr(0, line.find('\r'));
    return lines;
}

Lines LinesOf(std::string_view text) {
    const std::vector<std::string_view> views = ViewsOf(text);
    return {views.begin(), views.end()};
}

std::string TextOf(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text.append(line).push_back('\n');
    return text;
}

/// The first line of the key, or the end.
template <class Container>
auto FindLine(Container& lines, std::string_view key) {
    return std::ranges::find_if(lines, [&](std::string_view line) { return HasKey(line, key); });
}

template <class Container>
std::optional<std::string> FindValue(const Container& lines, std::string_view key) {
    const auto line = FindLine(lines, key);
    if (line == lines.end()) return std::nullopt;
    const std::string_view text = *line;
    return std::string{Trim(text.substr(text.find('=', key.size()) + 1))};
}

/// A value takes the place of the key's first line, or else goes at the end.
void Apply(Lines& lines, const RegistryChange& change) {
    const std::string_view key = change.key;
    if (change.value) {
        std::string entry = change.key + " = " + *change.value;
        const auto line = FindLine(lines, key);
        if (line == lines.end()) {
            lines.push_back(std::move(entry));
        } else {
            *line = std::move(entry);
        }
        return;
    }
    const std::string below = change.key + '\\';
    std::erase_if(lines,
                  [&](const std::string& line) { return HasKey(line, key) || StartsWithIgnoreCase(line, below); });
}

void Apply(Lines& lines, const std::vector<RegistryChange>& changes) {
    for (const RegistryChange& change : changes) Apply(lines, change);
}

/// Writes the lines that changes gave the file's text, when they made a difference.
bool Replace(std::string_view text, const Lines& lines) {
    return lines == LinesOf(text) ||
           !ReplaceFile(PathInWindowsDirectory("REG.DAT"), TextOf(lines), Durability::Cached);
}

/// Lays the changes on the file as it is now.
bool Write(const std::vector<RegistryChange>& changes) {
    std::string text;
    if (!ReadDatabase(text)) return false;
    Lines lines = LinesOf(text);
    Apply(lines, changes);
    return Replace(text, lines);
}

}  // namespace

std::optional<std::string> RegQueryValue(std::string_view key) {
    if (g_batch) return FindValue(g_batch->LaidLines(), key);
    std::string text;
    if (!ReadDatabase(text)) return std::nullopt;
    return FindValue(ViewsOf(text), key);
}

std::optional<std::string> Registry::QueryValue(std::string_view key) const {
    Lines lines;
    if (g_batch) {
        lines = g_batch->LaidLines();
    } else if (std::string text; ReadDatabase(text)) {
        lines = LinesOf(text);
    }
    Apply(lines, m_changes);
    return FindValue(lines, key);
}

void Registry::SetValue(std::string_view key, std::string_view value) {
    m_changes.push_back({std::string{key}, std::string{value.substr(0, value.find_first_of("\r\n"))}});
}

void Registry::DeleteKey(std::string_view key) {
    m_changes.push_back({std::string{key}, std::nullopt});
}

bool Registry::Commit() const {
    if (!g_batch) return Write(m_changes);
    g_batch->Gather(m_changes);
    g_batch->LaidLines();
    return g_batch->m_readable;
}

RegistryBatch::RegistryBatch() {
    g_batch = this;
}

RegistryBatch::~RegistryBatch() {
    if (g_batch == this) g_batch = nullptr;
}

bool RegistryBatch::Commit() {
    g_batch = nullptr;
    const Lines& lines = LaidLines();
    return m_readable && Replace(m_base, lines);
}

void RegistryBatch::Gather(const std::vector<RegistryChange>& changes) {
    m_changes.insert(m_changes.end(), changes.begin(), changes.end());
}

const Lines& RegistryBatch::LaidLines() {
    std::string text;
    m_readable = ReadDatabase(text);
    if (!m_laid || text != m_base) {
        m_base = std::move(text);
        m_lines = LinesOf(m_base);
        m_applied = 0;
        m_laid = true;
    }
    for (; m_applied < m_changes.size(); ++m_applied) Apply(m_lines, m_changes[m_applied]);
    return m_lines;
}
