#include "platform/kernel/registry.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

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

}  // namespace

class RegistryLines {
public:
    explicit RegistryLines(std::vector<std::string> lines) : m_lines(std::move(lines)) {}

    const std::vector<std::string>& lines() const { return m_lines; }

    /// The first line of the key, or the end.
    size_t Find(std::string_view key) const {
        if (!IsPlainKey(key) || !Indexed()) {
            const auto line =
                std::ranges::find_if(m_lines, [&](const std::string& candidate) { return HasKey(candidate, key); });
            return static_cast<size_t>(line - m_lines.begin());
        }
        const auto found = m_index.find(Lowered(key));
        return found == m_index.end() ? m_lines.size() : found->second;
    }

    void Replace(size_t line, std::string entry) {
        if (m_indexed == true && KeyOf(entry) != KeyOf(m_lines[line])) Forget();
        m_lines[line] = std::move(entry);
    }

    void Append(std::string entry) {
        if (m_indexed == true) {
            if (const auto key = KeyOf(entry)) {
                m_index.try_emplace(*key, m_lines.size());
            } else {
                Forget();
            }
        }
        m_lines.push_back(std::move(entry));
    }

    void EraseIf(const std::function<bool(const std::string&)>& doomed) {
        std::erase_if(m_lines, doomed);
        Forget();
    }

    bool operator==(const RegistryLines& other) const { return m_lines == other.m_lines; }

private:
    /// No `=` and no blank at its end. In a line as the database writes it, `key = value`, such a key is all that
    /// comes before ` = `, and the only one that the line has.
    static bool IsPlainKey(std::string_view key) {
        return !key.empty() && key.find('=') == std::string_view::npos && !IsBlank(key.back());
    }

    static std::string Lowered(std::string_view text) {
        std::string lowered{text};
        std::ranges::transform(lowered, lowered.begin(), AnsiLower);
        return lowered;
    }

    /// The plain key of a line as the database writes it, in lower case; none for another line.
    static std::optional<std::string> KeyOf(std::string_view line) {
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals < 2 || line[equals - 1] != ' ' ||
            equals + 1 >= line.size() || line[equals + 1] != ' ' || !IsPlainKey(line.substr(0, equals - 1)))
            return std::nullopt;
        return Lowered(line.substr(0, equals - 1));
    }

    /// Made when every line is as the database writes it. A line edited by hand could match keys that the index
    /// does not know, so then every search goes through the lines.
    bool Indexed() const {
        if (m_indexed) return *m_indexed;
        m_indexed = true;
        for (size_t line = 0; line < m_lines.size(); ++line) {
            const auto key = KeyOf(m_lines[line]);
            if (!key) {
                m_index.clear();
                return *(m_indexed = false);
            }
            m_index.try_emplace(*key, line);
        }
        return true;
    }

    void Forget() {
        m_indexed.reset();
        m_index.clear();
    }

    std::vector<std::string> m_lines;
    mutable std::optional<bool> m_indexed;
    mutable std::unordered_map<std::string, size_t> m_index;
};

namespace {

std::optional<std::string> FindValue(const RegistryLines& lines, std::string_view key) {
    const size_t line = lines.Find(key);
    if (line == lines.lines().size()) return std::nullopt;
    const std::string_view text = lines.lines()[line];
    return std::string{Trim(text.substr(text.find('=', key.size()) + 1))};
}

struct Database {
    std::shared_ptr<RegistryLines> lines;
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
    std::vector<std::string> lines;
    for (std::string_view line : Split(text ? std::string_view{*text} : std::string_view{}, '\n')) {
        lines.emplace_back(line.substr(0, line.find('\r')));
    }
    database.lines = std::make_shared<RegistryLines>(std::move(lines));
    return database;
}

}  // namespace

std::optional<std::string> RegQueryValue(std::string_view key) {
    return FindValue(g_gathered ? *g_gathered->m_lines : *ReadDatabase().lines, key);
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
    return FindValue(*m_lines, key);
}

void Registry::SetValue(std::string_view key, std::string_view value) {
    std::string entry = std::string{key} + " = " + std::string{value.substr(0, value.find_first_of("\r\n"))};
    const size_t line = m_lines->Find(key);
    if (line == m_lines->lines().size()) {
        Writable().Append(std::move(entry));
    } else if (m_lines->lines()[line] != entry) {
        Writable().Replace(line, std::move(entry));
    }
}

void Registry::DeleteKey(std::string_view key) {
    const std::string below = std::string{key} + '\\';
    const auto doomed = [&](const std::string& line) {
        return HasKey(line, key) || StartsWithIgnoreCase(line, below);
    };
    if (std::ranges::any_of(m_lines->lines(), doomed)) Writable().EraseIf(doomed);
}

bool Registry::Commit() const {
    if (g_gathered) {
        *g_gathered = *this;
        return m_readable;
    }
    std::string text;
    for (const std::string& line : m_lines->lines()) text.append(line).push_back('\n');
    return m_readable && !ReplaceFile(DatabasePath(), text, Durability::Cached);
}

bool operator==(const Registry& a, const Registry& b) {
    return a.m_readable == b.m_readable && (a.m_lines == b.m_lines || *a.m_lines == *b.m_lines);
}

RegistryLines& Registry::Writable() {
    if (m_lines.use_count() > 1) m_lines = std::make_shared<RegistryLines>(*m_lines);
    return *m_lines;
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
