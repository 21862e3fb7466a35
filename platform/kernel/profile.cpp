#include "platform/kernel/profile.h"

#include <algorithm>
#include <span>

#include "platform/kernel/ansi.h"
#include "platform/kernel/crt.h"
#include "platform/kernel/files.h"

namespace {

constexpr std::string_view kSystemProfile = "WIN.INI";

ProfileBatch* g_batch = nullptr;

std::string_view FirstLine(std::string_view text) {
    return UpToNul(WithoutBreak(text));
}

bool IsQuoted(std::string_view value) {
    return value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
}

std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(FirstLine(line));
    if (!line.starts_with('[')) return std::nullopt;
    return Trim(line.substr(1, line.find(']') - 1));
}

bool HasKey(std::string_view line, std::string_view key) {
    const size_t equals = line.find('=');
    return equals != std::string_view::npos && !Trim(line).starts_with(';') &&
           EqualsIgnoreCase(Trim(line.substr(0, equals)), Trim(key));
}

std::string ValueOf(std::string_view line) {
    const std::string_view value = Trim(FirstLine(line.substr(line.find('=') + 1)));
    return std::string{IsQuoted(value) ? value.substr(1, value.size() - 2) : value};
}

/// In the first section of that name only, as writing does.
std::optional<std::string> FindInProfile(std::string_view text, std::string_view section, std::string_view key) {
    bool inSection = false;
    for (const std::string_view line : SplitLines(text)) {
        if (const auto name = SectionName(line)) {
            if (inSection) break;
            inSection = EqualsIgnoreCase(*name, Trim(section));
        } else if (inSection && HasKey(line, key)) {
            return ValueOf(line);
        }
    }
    return std::nullopt;
}

/// A profile as its lines, each with the break that ends it.
class Profile {
public:
    explicit Profile(std::string_view text) {
        for (const std::string_view line : SplitLines(text)) m_lines.emplace_back(line);
        if (!m_lines.empty() && WithoutBreak(m_lines.back()) == m_lines.back()) m_lines.back() += LineEnd();
    }

    std::string Text() const {
        std::string text;
        for (const std::string& line : m_lines) text += line;
        return text;
    }

    void Make(const ProfileBatch::Change& change) {
        change.key ? Write(change.section, *change.key, change.value) : DeleteSection(change.section);
    }

private:
    using Line = std::vector<std::string>::iterator;

    void Write(std::string_view section, std::string_view key, std::string_view value) {
        // Quotes keep what reading would otherwise trim away.
        const std::string quote = Trim(value) != value || IsQuoted(value) ? "\"" : "";
        const std::string entry = std::string{key} + '=' + quote + std::string{value} + quote + LineEnd();
        auto [header, end] = FindSection(section);
        if (header == m_lines.end()) {
            if (!m_lines.empty() && !IsBlank(m_lines.back())) m_lines.push_back(LineEnd());
            m_lines.push_back('[' + std::string{section} + ']' + LineEnd());
            m_lines.push_back(entry);
        } else if (const auto line = FindKey(header, end, key); line != end) {
            *line = entry;
        } else {
            while (IsBlank(*(end - 1))) --end;
            m_lines.insert(end, entry);
        }
    }

    void DeleteSection(std::string_view section) {
        for (auto found = FindSection(section); found.first != m_lines.end(); found = FindSection(section)) {
            m_lines.erase(found.first, found.second);
        }
    }

    static bool IsBlank(std::string_view line) { return Trim(FirstLine(line)).empty(); }

    static Line FindKey(Line header, Line end, std::string_view key) {
        return std::find_if(header == end ? end : header + 1, end,
                            [&](const std::string& line) { return HasKey(line, key); });
    }

    /// From the section's header to the next one.
    std::pair<Line, Line> FindSection(std::string_view section) {
        const auto header = std::ranges::find_if(m_lines, [&](const std::string& line) {
            const auto name = SectionName(line);
            return name && EqualsIgnoreCase(*name, Trim(section));
        });
        if (header == m_lines.end()) return {header, header};
        return {header, std::find_if(header + 1, m_lines.end(),
                                     [](const std::string& line) { return SectionName(line).has_value(); })};
    }

    /// New lines end as the first one does.
    std::string LineEnd() const {
        const std::string_view first = m_lines.empty() ? "" : std::string_view{m_lines.front()};
        const std::string_view end = first.substr(WithoutBreak(first).size());
        return end.empty() ? "\n" : std::string{end};
    }

    std::vector<std::string> m_lines;
};

/// The text of a profile as the file has it now, with what a batch has gathered for it; empty when there is none.
std::string ReadProfile(const std::string& path) {
    std::error_code error;
    std::string text = ReadWholeFile(path, error).value_or("");
    if (!g_batch) return text;
    Profile profile{text};
    bool changed = false;
    for (const ProfileBatch::Change& change : g_batch->changes()) {
        if (change.path != path) continue;
        profile.Make(change);
        changed = true;
    }
    return changed ? profile.Text() : text;
}

/// The changes to one file, made to it as it is when its writers' turn comes.
std::error_code MakeChanges(const std::string& path, std::span<const ProfileBatch::Change> changes) {
    return UpdateFile(path, [&](const std::string& text) -> std::optional<std::string> {
        Profile profile{text};
        for (const ProfileBatch::Change& change : changes) {
            if (change.path == path) profile.Make(change);
        }
        std::string changed = profile.Text();
        return changed == text ? std::nullopt : std::optional{std::move(changed)};
    });
}

std::error_code Make(ProfileBatch::Change change) {
    if (g_batch) {
        g_batch->Gather(std::move(change));
        return {};
    }
    return MakeChanges(change.path, {&change, 1});
}

}  // namespace

ProfileBatch::ProfileBatch() {
    if (!g_batch) g_batch = this;
}

ProfileBatch::~ProfileBatch() {
    if (g_batch == this) g_batch = nullptr;
}

std::error_code ProfileBatch::Commit() {
    if (g_batch == this) g_batch = nullptr;
    std::error_code first;
    for (size_t index = 0; index < m_changes.size(); ++index) {
        const std::string& path = m_changes[index].path;
        const bool earlier = std::ranges::any_of(m_changes.begin(), m_changes.begin() + index,
                                                 [&](const Change& change) { return change.path == path; });
        if (earlier) continue;
        const std::error_code error = MakeChanges(path, m_changes);
        if (!first) first = error;
    }
    m_changes.clear();
    return first;
}

std::optional<std::string> FindPrivateProfileString(std::string_view section, std::string_view key,
                                                    std::string_view file) {
    return FindInProfile(ReadProfile(PathInWindowsDirectory(file)), section, key);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    size_t bufferSize, std::string_view file) {
    return FindPrivateProfileString(section, key, file)
        .value_or(std::string{defaultValue})
        .substr(0, bufferSize - 1);
}

int16_t GetPrivateProfileInt(std::string_view section, std::string_view key, int16_t defaultValue,
                             std::string_view file) {
    const auto value = FindPrivateProfileString(section, key, file);
    return value ? crt::atoi(*value) : defaultValue;
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view file) {
    return !StorePrivateProfileString(section, key, value, file);
}

std::error_code StorePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                                          std::string_view file) {
    const bool namesFit = section.find_first_of("]\r\n") == std::string_view::npos &&
                          key.find_first_of("=[\r\n") == std::string_view::npos;
    if (!namesFit) return make_error_code(std::errc::invalid_argument);
    return Make(
        {PathInWindowsDirectory(file), std::string{section}, std::string{key}, std::string{FirstLine(value)}});
}

bool DeletePrivateProfileSection(std::string_view section, std::string_view file) {
    return !Make({PathInWindowsDirectory(file), std::string{section}, std::nullopt, {}});
}

std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                             size_t bufferSize) {
    return GetPrivateProfileString(section, key, defaultValue, bufferSize, kSystemProfile);
}

int16_t GetProfileInt(std::string_view section, std::string_view key, int16_t defaultValue) {
    return GetPrivateProfileInt(section, key, defaultValue, kSystemProfile);
}
