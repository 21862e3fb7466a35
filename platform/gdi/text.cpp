/*
 * Measures and draws single lines of text. ExtTextOut turns position, alignment and options into a
 * cell and a clip in device coordinates, and paints the background before DrawGlyphs and
 * DrawRules, since it would otherwise cover them. Measuring takes the same width and height as the
 * cell, so an extent agrees with what is drawn.
 */
#include "platform/gdi/text.h"

#include "platform/gdi/internal.h"

namespace {

HFONT SelectedFont(HDC dc) {
    const DeviceContext* context = Find(dc);
    return context ? context->state.font : HFONT{};
}

void DrawGlyph(Image& image, const Glyph& glyph, POINT at, const RECT& clip, COLORREF pixel) {
    const RECT ink = glyph.ink.moved(at);
    // When all the ink is visible its runs need no clipping. This relies on the runs lying inside
    // the ink and on the clip lying inside the image, as nothing is checked on writing.
    if (ink.intersection(clip) == ink) {
        for (const Glyph::Run& run : glyph.runs) {
            COLORREF* first = image.row(at.y + run.y) + at.x + run.x;
            *first = pixel;  // most runs are a single pixel
            if (run.length > 1) std::fill_n(first, run.length, pixel);
        }
        return;
    }
    if (!ink.intersects(clip)) return;
    for (const Glyph::Run& run : glyph.runs) {
        const RECT part = RECT::At(at + POINT{run.x, run.y}, {run.length, 1}).intersection(clip);
        if (!part.empty()) std::fill_n(image.row(part.top) + part.left, part.width(), pixel);
    }
}

void DrawGlyphs(const DeviceContext& context, Typeface& typeface, std::string_view text, const RECT& cell,
                const RECT& clip) {
    const int overhang = cell.height();  // no glyph reaches further out of its cell than this
    const COLORREF pixel = context.ToPixel(context.state.textColor);
    // The text is walked anew for each visible part. Characters left of the part must still be
    // stepped over for their advance, and the walk ends once a character starts too far right to
    // reach back into it.
    context.ForEachVisiblePart(cell.grown(overhang).intersection(clip), [&](const RECT& part) {
        POINT at = cell.origin();
        for (const char c : text) {
            if (at.x > part.right + overhang) break;
            const Glyph& glyph = typeface.GlyphOf(c);
            DrawGlyph(context.target->image, glyph, at, part, pixel);
            at.x += glyph.advance;
        }
    });
}

// Both lines scale with the ascent: one of 24 gives them 2 pixels, with the underline 25 below the
// top of the cell and the strike-out 16 below.
void DrawRules(const DeviceContext& context, const FontObject& font, const RECT& cell, const RECT& clip) {
    const int ascent = font.typeface->metrics().tmAscent;
    const auto rule = [&](int y) {
        const SIZE size{cell.width(), std::max(1, ascent / 12)};
        context.Fill(RECT::At({cell.left, cell.top + y}, size).intersection(clip), context.state.textColor);
    };
    if (font.underline) rule(ascent + 1);
    if (font.strikeOut) rule(ascent * 2 / 3);
}

}  // namespace

TEXTMETRIC GetTextMetrics(HDC dc) {
    return GetTextMetrics(SelectedFont(dc));
}

TEXTMETRIC GetTextMetrics(HFONT font) {
    return FontOrSystemFont(font).typeface->metrics();
}

SIZE GetTextExtent(HDC dc, std::string_view text) {
    return GetTextExtent(SelectedFont(dc), text);
}

SIZE GetTextExtent(HFONT font, std::string_view text) {
    Typeface& typeface = *FontOrSystemFont(font).typeface;
    return {typeface.WidthOf(text), typeface.metrics().tmHeight};
}

void ExtTextOut(HDC dc, POINT at, unsigned options, const RECT& rect, std::string_view text) {
    const DeviceContext* context = Find(dc);
    if (!context) return;
    const DrawingState& state = context->state;
    const RECT box = context->ToDevice(rect);
    if (options & ETO_OPAQUE) context->Fill(box, state.backColor);
    if (text.empty()) return;

    const FontObject& font = FontOrSystemFont(state.font);
    const SIZE size{font.typeface->WidthOf(text), font.typeface->metrics().tmHeight};
    // Moves the cell left of the given point: a text 40 pixels wide starts 20 before it when
    // centred and 40 before it when aligned right.
    const int shift = state.alignment == TA_RIGHT ? size.cx : state.alignment == TA_CENTER ? size.cx / 2 : 0;
    const RECT cell = RECT::At(context->ToDevice(at) - POINT{shift, 0}, size);
    const RECT clip = options & ETO_CLIPPED ? box : context->visible.bounds();
    // The clipped cell then lies within the box, which already has the background colour, so
    // filling it again would change nothing.
    const bool filled = (options & ETO_OPAQUE) && (options & ETO_CLIPPED);
    if (state.backgroundMode == OPAQUE && !filled) context->Fill(cell.intersection(clip), state.backColor);
    DrawGlyphs(*context, *font.typeface, text, cell, clip);
    DrawRules(*context, font, cell, clip);
}

void TextOut(HDC dc, POINT at, std::string_view text) {
    ExtTextOut(dc, at, 0, {}, text);
}
