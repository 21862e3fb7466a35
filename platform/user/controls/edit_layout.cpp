/*
 * Breaks an edit control's text into lines and converts between text positions and x coordinates.
 * The constructor finds the range of each line, and the other methods work from these ranges.
 * Measuring, hit testing and the drawing of multiline text step along with the same Advance, so
 * the caret and the selection fall where the characters are drawn. The text is only a view: it
 * must stay alive and unchanged while the layout is in use.
 */
#include "platform/user/controls/edit_layout.h"

#include "platform/gdi/text.h"
#include "platform/kernel/ansi.h"

namespace {

constexpr int kCharactersPerTab = 8;
/// Keeps sums of coordinates from overflowing, however long a line is.
constexpr int kWidest = 1 << 28;

}  // namespace

EditLayout::EditLayout(std::string_view text, const Options& options) : m_text(text), m_options(options) {
    // Runs at least once, so even an empty text has one line, on which LineOf and PositionAt rely.
    for (std::optional start = 0; start;) start = AddLine(*start);
}

std::optional<int> EditLayout::AddLine(int start) {
    const auto length = static_cast<int>(m_text.size());
    const auto finish = [&](int end) {
        // Stored before it is measured, because XOf looks the line up by its index.
        m_lines.push_back({start, end});
        m_widest = std::max(m_widest, XOf(lineCount() - 1, end));
        return end;
    };
    std::optional<int> afterBlank;
    for (int position = start, x = 0; m_options.multiline && position < length; ++position) {
        if (m_text.substr(position).starts_with("\r\n")) return finish(position) + 2;
        x = Advance(x, m_text[position]);
        if (m_text[position] == ' ') {
            afterBlank = position + 1;
        } else if (m_options.wrapWidth && x > *m_options.wrapWidth && position > start) {
            // Breaks after the last blank, or inside a word too wide for the line. With characters
            // 10 wide and a width of 40, "ab cd" breaks at 3 and "abcde" at 4. The test for
            // position > start keeps one character on the line, or the constructor's loop would
            // not advance.
            return finish(afterBlank.value_or(position));
        }
    }
    finish(length);
    return std::nullopt;
}

int EditLayout::Advance(int x, char c) const {
    if (x >= kWidest) return x;
    if (c != '\t' || !m_options.multiline) return x + GetTextExtent(m_options.font, {&c, 1}).cx;
    const int tab = kCharactersPerTab * std::max(1, GetTextMetrics(m_options.font).tmAveCharWidth);
    // With tab stops 48 apart, an x of 50 goes to 96, and so does an x of 48, which is already on
    // a stop.
    return (x / tab + 1) * tab;
}

int EditLayout::LineOf(int position) const {
    // Finds the last line that starts at or before the position, so the place where a line wraps
    // counts as the start of the later line.
    return static_cast<int>(std::ranges::upper_bound(m_lines, position, {}, &Line::start) - m_lines.begin()) - 1;
}

int EditLayout::XOf(int lineIndex, int position) const {
    const Line line = m_lines[lineIndex];
    int x = 0;
    for (int i = line.start; i < std::min(position, line.end); ++i) x = Advance(x, m_text[i]);
    return x;
}

int EditLayout::PositionAt(int lineIndex, int x) const {
    lineIndex = std::clamp(lineIndex, 0, lineCount() - 1);
    const Line line = m_lines[lineIndex];
    // The end of a wrapped line is already the start of the next.
    const int last = LineOf(line.end) == lineIndex ? line.end : line.end - 1;
    int position = line.start;
    for (int left = 0; position < last; ++position) {
        const int right = Advance(left, m_text[position]);
        // The nearer edge wins: for a character from 10 to 17, an x of 13 gives the position
        // before it and 14 the one after.
        if (x < (left + right + 1) / 2) break;
        left = right;
    }
    return position;
}

void EditLayout::DrawLine(HDC dc, int lineIndex, POINT at) const {
    const Line line = m_lines[lineIndex];
    const std::string_view text = m_text.substr(line.start, line.end - line.start);
    if (!m_options.multiline) return TextOut(dc, at, text);
    int x = 0;
    // Tabs are not drawn; they move x on to the next stop.
    for (const std::string_view run : Split(text, '\t')) {
        TextOut(dc, at + POINT{x, 0}, run);
        for (const char c : run) x = Advance(x, c);
        x = Advance(x, '\t');
    }
}
