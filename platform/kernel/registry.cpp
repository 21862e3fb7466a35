#include "platform/kernel/registry.h"

#include <algorithm>
#include <utility>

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

std::string DatabasePath() {
    return PathInWindowsDirectory("REG.DAT");
}

/// The text of the file as it is now; empty when there is none. False when it is there but cannot be read.
bool ReadDatabase(std::string& text) {
    std::error_code error;
    text = ReadWholeFile(DatabasePath(), error).value_or("");
    return !error || error == std::errc::no_such_file_or_directory;
}

/// Whatever the lines end with: a file edited by hand may end them with a carriage return alone.
Lines LinesOf(std::string_view text) {
    Lines lines;
    for (const std::string_view line : SplitLines(text)) lines.emplace_back(WithoutBreak(line));
    return lines;
}

/// A key with a line break would make lines of its own when written, so that what a batch laid in memory and what
/// the file says would differ.
bool IsWritable(const RegistryChange& change) {
    return change.key.find_first_of("\r\n") == std::string::npos;
}

std::string TextOf(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text.append(line).push_back('\n');
    return text;
}

constexpr uint64_t kHashStart = 14695981039346656037u;

/// Takes one more character into a hash that is the same for keys that differ only in case.
uint64_t Hashed(uint64_t hash, char c) {
    return (hash ^ static_cast<uint8_t>(AnsiLower(c))) * 1099511628211u;
}

uint64_t HashOf(std::string_view key) {
    uint64_t hash = kHashStart;
    for (const char c : key) hash = Hashed(hash, c);
    return hash;
}

/// Marks the keys that a line has: what comes before each `=`, and before a blank in front of one.
template <class Marks>
void MarkKeysOf(std::string_view line, Marks& marks) {
    uint64_t hash = kHashStart;    // of the line up to here
    uint64_t before = kHashStart;  // up to the character before
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '=') {
            marks.set(hash % marks.size());
            if (i > 0 && IsBlank(line[i - 1])) marks.set(before % marks.size());
        }
        before = std::exchange(hash, Hashed(hash, line[i]));
    }
}

/// The first line of the key, or the end.
template <class Container>
auto FindLine(Container& lines, std::string_view key) {
    return std::ranges::find_if(lines, [&](std::string_view line) { return HasKey(line, key); });
}

std::string ValueOf(std::string_view line, std::string_view key) {
    return std::string{Trim(line.substr(line.find('=', key.size()) + 1))};
}

std::optional<std::string> FindValue(const Lines& lines, std::string_view key) {
    const auto line = FindLine(lines, key);
    return line == lines.end() ? std::nullopt : std::optional{ValueOf(*line, key)};
}

/// The same in the file's text, line by line.
std::optional<std::string> FindValueInText(std::string_view text, std::string_view key) {
    for (const std::string_view line : SplitLines(text)) {
        if (HasKey(WithoutBreak(line), key)) return ValueOf(WithoutBreak(line), key);
    }
    return std::nullopt;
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

/// The text of the lines that changes gave the file's text, when they made a difference.
std::optional<std::string> Changed(std::string_view text, const Lines& lines) {
    return lines == LinesOf(text) ? std::nullopt : std::optional{TextOf(lines)};
}

/// Lays the changes on the file as it is when this writer's turn comes.
bool Write(const std::vector<RegistryChange>& changes) {
    return !UpdateFile(
        DatabasePath(),
        [&](const std::string& text) {
            Lines lines = LinesOf(text);
            Apply(lines, changes);
            return Changed(text, lines);
        },
        Durability::Cached);
}

}  // namespace

std::optional<std::string> RegQueryValue(std::string_view key) {
    if (g_batch) return FindValue(g_batch->LaidLines(), key);
    std::string text;
    if (!ReadDatabase(text)) return std::nullopt;
    return FindValueInText(text, key);
}

std::error_code RegistryReadError() {
    std::error_code error;
    ReadWholeFile(DatabasePath(), error);
    return error == std::errc::no_such_file_or_directory ? std::error_code{} : error;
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
    if (!std::ranges::all_of(m_changes, IsWritable)) return false;
    if (!g_batch) return Write(m_changes);
    g_batch->Gather(m_changes);
    g_batch->LaidLines();  // which finds out whether the file can be read
    return g_batch->m_readable;
}

RegistryBatch::RegistryBatch() {
    g_batch = this;
}

RegistryBatch::~RegistryBatch() {
    if (g_batch == this) g_batch = nullptr;
}

std::error_code RegistryBatch::Commit() {
    g_batch = nullptr;
    return UpdateFile(
        DatabasePath(), [&](const std::string& text) { return Changed(text, LaidLines(text)); },
        Durability::Cached);
}

void RegistryBatch::Gather(const std::vector<RegistryChange>& changes) {
    m_changes.insert(m_changes.end(), changes.begin(), changes.end());
}

const Lines& RegistryBatch::LaidLines() {
    std::string text;
    m_readable = ReadDatabase(text);
    return LaidLines(std::move(text));
}

const Lines& RegistryBatch::LaidLines(std::string text) {
    if (!m_laid || text != m_base) {
        m_base = std::move(text);
        m_lines = LinesOf(m_base);
        m_keyMarks.reset();
        for (const std::string& line : m_lines) MarkKeysOf(line, m_keyMarks);
        m_applied = 0;
        m_laid = true;
    }
    for (; m_applied < m_changes.size(); ++m_applied) Lay(m_changes[m_applied]);
    return m_lines;
}

void RegistryBatch::Lay(const RegistryChange& change) {
    if (!change.value) {
        Apply(m_lines, change);  // the marks of the lines that it takes stay: a mark only costs a look
        return;
    }
    const bool maybeThere = m_keyMarks.test(HashOf(change.key) % m_keyMarks.size());
    std::string entry = change.key + " = " + *change.value;
    MarkKeysOf(entry, m_keyMarks);
    if (maybeThere) {
        Apply(m_lines, change);
    } else {
        m_lines.push_back(std::move(entry));
    }
}
