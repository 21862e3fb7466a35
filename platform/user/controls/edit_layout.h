#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/gdi/objects.h"

/// An edit control's text broken into lines. It refers to the text, and is made anew when that changes.
class EditLayout {
public:
    struct Options {
        HFONT font;
        /// Otherwise line ends and tabs are characters like any other.
        bool multiline = false;
        std::optional<int> wrapWidth;
    };

    /// Without its line end.
    struct Line {
        int start = 0;
        int end = 0;
    };

    EditLayout() : EditLayout({}, {}) {}
    EditLayout(std::string_view text, const Options& options);

    int lineCount() const { return static_cast<int>(m_lines.size()); }
    Line line(int index) const { return m_lines[index]; }
    int widest() const { return m_widest; }

    int LineOf(int position) const;
    /// From the left of the line; a position outside the line counts as its nearer end.
    int XOf(int lineIndex, int position) const;
    /// The position nearest to x in the nearest line.
    int PositionAt(int lineIndex, int x) const;

    void DrawLine(HDC dc, int lineIndex, POINT at) const;

private:
    /// Where the next character starts.
    int Advance(int x, char c) const;
    /// Answers where the next line starts, if there is one.
    std::optional<int> AddLine(int start);

    std::string_view m_text;
    Options m_options;
    std::vector<Line> m_lines;
    int m_widest = 0;
};
