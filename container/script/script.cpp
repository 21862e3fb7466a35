/*
 * Reads a script line by line and turns each command into an Action for the caller to run. When
 * checking, the caller passes back every printed line through Printed. The comparison waits until
 * the next command is met, or until Finish, because the expected lines stand below their command.
 */
#include "container/script/script.h"

#include <cerrno>

#include "platform/kernel/ansi.h"
#include "platform/kernel/files.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void List(std::ostream& report, std::string_view heading, const std::vector<std::string>& lines) {
    if (lines.empty()) report << heading << "(nothing)\n";
    for (const std::string& line : lines) report << heading << line << '\n';
}

}  // namespace

Action Script::Next() {
    for (std::string text; ReadLine(text);) {
        std::string_view line = text;
        if (++m_lineNumber == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = Trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('>')) {
            if (checking()) m_expected.emplace_back(Trim(line.substr(1)));
            continue;
        }
        // All expected lines of the previous command have been read by now. This must come before
        // m_commandLine changes, as the report names that line.
        CheckLastCommand();
        m_commandLine = m_lineNumber;
        try {
            return ParseCommand(line);
        } catch (const SyntaxError& error) {
            throw SyntaxError{m_name + ':' + std::to_string(m_lineNumber) + ": " + error.what()};
        }
    }
    return {};
}

bool Script::ReadLine(std::string& text) {
    text.clear();
    // getline does not reset errno, and an old EAGAIN would make the real end look like an
    // interruption.
    errno = 0;
    const bool read = static_cast<bool>(std::getline(m_input, text));
    // A signal, such as the window's close, has cut short the wait for the rest of the line, or the rest has not
    // come yet: the next call goes on.
    m_interrupted = (errno == EINTR || errno == EAGAIN) && m_input.eof();
    if (m_interrupted) {
        // Without this the stream would stay at its end and the next call could read nothing.
        m_input.clear();
        m_unfinished += text;
        return false;
    }
    // Joins the pieces: "sh" kept from an interrupted read and "ow" from this one give "show".
    text.insert(0, std::exchange(m_unfinished, {}));
    // A kept piece still counts as a line when the input ends with nothing after it.
    return read || !text.empty();
}

void Script::Validate() {
    while (Next()) {
    }
}

void Script::Printed(std::string_view line) {
    if (checking()) m_actual.emplace_back(line);
}

void Script::CheckLastCommand() {
    // Both lists stay empty unless checking, so m_report is not null when it is used below.
    if (m_expected != m_actual) {
        m_allPassed = false;
        *m_report << m_name << ':' << m_commandLine << ": the output differs\n";
        List(*m_report, "  expected: ", m_expected);
        List(*m_report, "  actual:   ", m_actual);
    }
    m_expected.clear();
    m_actual.clear();
}

std::string Script::PathOf(std::string_view file) const {
    return m_folder / ToHostPath(file);
}
