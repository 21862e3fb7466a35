#include "platform/kernel/profile.h"

#include <algorithm>
#include <vector>

#include "platform/kernel/ansi.h"
#include "platform/kernel/crt.h"
#include "platform/kernel/files.h"

namespace {

constexpr std::string_view kSystemProfile = "WIN.INI";

std::string_view FirstLine(std::string_view text) {
    return UpToNul(text.substr(0, text.find_first_of("\r\n")));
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

/// The text of a profile as the file has it now; empty when there is none.
std::string ReadProfile(const std::string& path, bool& readable) {
    std::error_code error;
    std::string text = ReadWholeFile(path, error).value_or("");
    readable = !error || error == std::errc::no_such_file_or_directory;
    return text;
}

/// In the first section of that name only, as writing does.
std::optional<std::string> FindInProfile(std::string_view text, std::string_view section, std::string_view key) {
    bool inSection = false;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (const auto name = SectionName(line)) {
            if (inSection) break;
            inSection = EqualsIgnoreCase(*name, Trim(section));
        } else if (inSection && HasKey(line, key)) {
            return ValueOf(line);
        }
    }
    return std::nullopt;
}

/// A profile as its lines, each with the carriage return that it had.
class Profile {
public:
    explicit Profile(std::string_view file) : m_path(PathInWindowsDirectory(file)) {
        const std::string text = ReadProfile(m_path, m_readable);
        for (const std::string_view line : Split(text, '\n')) m_lines.emplace_back(line);
    }

    bool Write(std::string_view section, std::string_view key, std::string_view value) {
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
        return Save();
    }

    bool DeleteSection(std::string_view section) {
        const size_t before = m_lines.size();
        for (auto found = FindSection(section); found.first != m_lines.end(); found = FindSection(section)) {
            m_lines.erase(found.first, found.second);
        }
        return m_lines.size() == before ? m_readable : Save();
    }

private:
    using Line = std::vector<std::string>::iterator;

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
    std::string LineEnd() const { return !m_lines.empty() && m_lines.front().ends_with('\r') ? "\r" : ""; }

    bool Save() const {
        std::string text;
        for (const std::string& line : m_lines) text += line + '\n';
        return m_readable && !ReplaceFile(m_path, text);
    }

    std::string m_path;
    bool m_readable = false;
    std::vector<std::string> m_lines;
};

}  // namespace

std::optional<std::string> FindPrivateProfileString(std::string_view section, std::string_view key,
                                                    std::string_view file) {
    bool readable = false;
    return FindInProfile(ReadProfile(PathInWindowsDirectory(file), readable), section, key);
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
    const bool namesFit = section.find_first_of("]\r\n") == std::string_view::npos &&
                          key.find_first_of("=[\r\n") == std::string_view::npos;
    return namesFit && Profile{file}.Write(section, key, FirstLine(value));
}

bool DeletePrivateProfileSection(std::string_view section, std::string_view file) {
    return Profile{file}.DeleteSection(section);
}

std::string GetProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                             size_t bufferSize) {
    return GetPrivateProfileString(section, key, defaultValue, bufferSize, kSystemProfile);
}

int16_t GetProfileInt(std::string_view section, std::string_view key, int16_t defaultValue) {
    return GetPrivateProfileInt(section, key, defaultValue, kSystemProfile);
}
