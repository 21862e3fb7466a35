/*
 * Breaks a text into lines and places them in a rectangle. DrawText makes a TextLayout, which
 * splits the text at line ends, takes out the prefixes, wraps each paragraph and passes every line
 * to AddLine. The height in m_size is also the place of the next line, so lines must be added from
 * top to bottom. Measuring takes the same path and leaves AddLine before anything is drawn.
 */
#include "platform/gdi/drawing.h"
#include "platform/gdi/internal.h"
#include "platform/gdi/text.h"

namespace {

constexpr size_t kNone = std::string::npos;
constexpr int kCharactersPerTab = 8;

/// A text without its "&" prefixes, and the character that the last of them marked.
struct PlainText {
    std::string text;
    size_t underlined = kNone;
};

// "&&" becomes a plain "&", and a lone "&" at the end is dropped. "&File && E&xit" gives "File &
// Exit" with 8 underlined, the place of the x in the new text.
PlainText RemovePrefixes(std::string_view text) {
    PlainText plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (++i == text.size()) break;
            if (text[i] != '&') plain.underlined = plain.text.size();
        }
        plain.text += text[i];
    }
    return plain;
}

class TextLayout {
public:
    TextLayout(HDC dc, const DeviceContext& context, const RECT& rect, unsigned format)
        : m_dc(dc),
          m_typeface(*FontOrSystemFont(context.state.font).typeface),
          m_color(context.state.textColor),
          m_rect(rect),
          m_format(format) {}

    RECT Run(std::string_view text) {
        const TEXTMETRIC& metrics = m_typeface.metrics();
        m_lineHeight = metrics.tmHeight + (m_format & DT_EXTERNALLEADING ? metrics.tmExternalLeading : 0);
        if (m_format & DT_SINGLELINE) {
            // A font 14 high in a rectangle of 20 moves down by 3. Only the drawing moves; the
            // rectangle answered still starts at the origin of the given one.
            if (m_format & DT_VCENTER) m_top += (m_rect.height() - metrics.tmHeight) / 2;
            AddParagraph(text);
        } else {
            AddParagraphs(text);
        }
        return RECT::At(m_rect.origin(), m_size);
    }

private:
    void AddParagraphs(std::string_view text) {
        while (!text.empty()) {
            const size_t end = std::min(text.find_first_of("\r\n"), text.size());
            AddParagraph(text.substr(0, end));
            text.remove_prefix(end);
            // "\r\n" is one line end, not two. The minimum covers the last paragraph, after which
            // there is nothing left to remove. A line end that closes the text adds no empty line.
            text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(1, text.size()));
        }
    }

    void AddParagraph(std::string_view source) {
        const PlainText plain = m_format & DT_NOPREFIX ? PlainText{std::string{source}} : RemovePrefixes(source);
        const std::string_view text = plain.text;
        size_t start = 0;
        // The body runs at least once, so that an empty paragraph still takes up a line.
        do {
            const size_t length = LengthThatFits(text.substr(start));
            // Where the mark is missing or lies before this line, the unsigned difference is huge,
            // and AddLine finds it beyond the end of the line.
            AddLine(text.substr(start, length), plain.underlined - start);
            // Blanks at a break are swallowed. If nothing but blanks is left, the paragraph ends
            // without another line.
            start = text.find_first_not_of(' ', start + length);
        } while (start != kNone);
    }

    /// Lines break at blanks. A word that is too long stays whole.
    size_t LengthThatFits(std::string_view text) const {
        if (!(m_format & DT_WORDBREAK) || (m_format & DT_SINGLELINE)) return text.size();
        size_t lastBreak = kNone;
        int x = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            // Only the first blank after a word is a break, so a line neither ends in blanks nor
            // is empty, and each turn of the caller's loop moves on.
            if (text[i] == ' ' && i > 0 && text[i - 1] != ' ') lastBreak = i;
            x = Advance(x, text[i]);
            if (x > m_rect.width() && lastBreak != kNone) return lastBreak;
        }
        return text.size();
    }

    int Advance(int x, char c) const {
        // The cap keeps the sums for very long texts from overflowing.
        constexpr int kWidest = 1 << 24;
        const int tab = kCharactersPerTab * m_typeface.metrics().tmAveCharWidth;
        // A tab goes to the next stop, even from a stop: with an average width of 6 the stops are
        // 48 apart, and both 48 and 50 lead to 96. The average is at least 1, so the division
        // holds.
        return std::min(kWidest, c == '\t' && (m_format & DT_EXPANDTABS) ? (x / tab + 1) * tab
                                                                         : x + m_typeface.GlyphOf(c).advance);
    }

    int WidthOf(std::string_view text) const {
        int x = 0;
        for (const char c : text) x = Advance(x, c);
        return x;
    }

    void AddLine(std::string_view line, size_t underlined) {
        const int width = WidthOf(line);
        const int spare = m_rect.width() - width;
        const POINT at{m_rect.left + (m_format & DT_CENTER  ? spare / 2
                                      : m_format & DT_RIGHT ? spare
                                                            : 0),
                       m_top + m_size.cy};
        m_size = {std::max(m_size.cx, width), Saturate<int16_t>(m_size.cy + m_lineHeight)};
        if (m_format & DT_CALCRECT) return;

        DrawBetweenTabs(line, at);
        if (underlined < line.size()) {
            const POINT start = at + POINT{WidthOf(line.substr(0, underlined)), m_typeface.metrics().tmAscent + 1};
            FillRect(m_dc, RECT::At(start, {m_typeface.GlyphOf(line[underlined]).advance, 1}).intersection(m_rect),
                     m_color);
        }
    }

    void DrawBetweenTabs(std::string_view line, POINT at) const {
        for (int x = 0; !line.empty();) {
            // Without DT_EXPANDTABS the piece is the whole line, and the loop runs once.
            const std::string_view piece = line.substr(0, m_format & DT_EXPANDTABS ? line.find('\t') : kNone);
            ExtTextOut(m_dc, at + POINT{x, 0}, ETO_CLIPPED, m_rect, piece);
            x = Advance(x + WidthOf(piece), '\t');
            line.remove_prefix(std::min(line.size(), piece.size() + 1));
        }
    }

    HDC m_dc;
    Typeface& m_typeface;
    COLORREF m_color;
    RECT m_rect;
    unsigned m_format;
    // Must be declared after m_rect, since members are initialised in the order of their
    // declaration.
    int m_top = m_rect.top;
    int m_lineHeight = 0;
    SIZE m_size;
};

}  // namespace

RECT DrawText(HDC dc, std::string_view text, const RECT& rect, unsigned format) {
    const DeviceContext* context = Find(dc);
    if (!context) return {};
    // AddLine works out left edges itself, and ExtTextOut would shift them again by the alignment
    // of the context. The old one is put back afterwards.
    const TextAlignment alignment = SetTextAlign(dc, TA_LEFT);
    const RECT occupied = TextLayout{dc, *context, rect, format}.Run(text);
    SetTextAlign(dc, alignment);
    return occupied;
}
