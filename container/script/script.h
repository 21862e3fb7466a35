#pragma once

#include <filesystem>
#include <istream>
#include <ostream>

#include "container/commands/commands.h"

/// Reads commands one at a time, so that a program at the other end of a pipe can wait for each answer.
class Script {
public:
    /// Relative file names in the script start at `folder`.
    Script(std::istream& input, std::string name, std::filesystem::path folder)
        : m_input(input), m_name(std::move(name)), m_folder(std::move(folder)) {}

    /// From now on compares what each command prints with the ">" lines under it, and reports differences there.
    void CheckInto(std::ostream& report) { m_report = &report; }
    bool checking() const { return m_report != nullptr; }
    bool allChecksPassed() const { return m_allPassed; }

    /// Empty at the end, and when a signal interrupts the wait for a line or the line has not come yet, which the
    /// next call waits for again. A malformed line throws a SyntaxError that says "FILE:LINE: what is wrong".
    Action Next();
    /// Reads to the end without running anything.
    void Validate();
    /// The last wait for a line was cut short, or found none yet.
    bool interrupted() const { return m_interrupted; }

    /// A line that the last command has printed.
    void Printed(std::string_view line);
    /// Nothing more will be printed.
    void Finish() { CheckLastCommand(); }

    std::string PathOf(std::string_view file) const;

private:
    /// False at the end or when interrupted.
    bool ReadLine(std::string& text);
    void CheckLastCommand();

    std::istream& m_input;
    std::string m_name;
    std::filesystem::path m_folder;
    int m_lineNumber = 0;
    /// What came of a line before the wait for its rest was interrupted.
    std::string m_unfinished;
    bool m_interrupted = false;

    std::ostream* m_report = nullptr;
    int m_commandLine = 0;
    std::vector<std::string> m_expected;
    std::vector<std::string> m_actual;
    bool m_allPassed = true;
};
