/*
 * Draws a metafile by passing its records, in file order, to a Player. For each record the Player
 * changes its state, its table of objects or the target context, and passes over types it has no
 * case for. Pens, brushes, fonts and the window persist between records, so a record's effect
 * depends on those before it. Coordinates stay in window units until they are drawn, when Map
 * converts them with the window then in force.
 */
#include <variant>

#include "platform/gdi/internal.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/kernel/ansi.h"

namespace {

// Once this many places are taken, Add drops further objects.
constexpr size_t kMostObjects = 1024;

constexpr int PS_NULL = 5;
constexpr int BS_NULL = 1;
constexpr int TA_BOTTOM = 8;
// Includes the bit of TA_BOTTOM, so it also serves as the mask for the vertical alignment.
constexpr int TA_BASELINE = 24;

struct RecordedPen {
    // Without a colour nothing is stroked.
    std::optional<COLORREF> color = kBlack;
    int width = 0;
};

struct RecordedBrush {
    std::optional<COLORREF> color = kWhite;
};

/// Takes up its place in the table, and has no effect.
struct OtherObject {};

using RecordedObject = std::variant<RecordedPen, RecordedBrush, LOGFONT, OtherObject>;

RecordedPen ReadPen(const MetafileRecord& record) {
    if (record.word(0) == PS_NULL) return {std::nullopt};
    // The width is stored as a point whose x alone counts, so the colour starts at word 3, not 2.
    return {record.color(3), record.word(1)};
}

RecordedBrush ReadBrush(const MetafileRecord& record) {
    if (record.word(0) == BS_NULL) return {std::nullopt};
    return {record.color(1)};
}

LOGFONT ReadFont(const MetafileRecord& record) {
    constexpr size_t kFaceSize = 32;
    const auto flag = [&](size_t byte) { return ReadAt<uint8_t>(record.parameters, byte).value_or(0) != 0; };
    // The flags are single bytes, 10 to 12, after five whole words. The face name starts at word
    // 9, which is byte 18.
    return {record.word(0), record.word(4), flag(10),
            flag(11),       flag(12),       std::string{UpToNul(record.text(9, kFaceSize))}};
}

/// Anything but the operations that masked pictures are made with is a copy.
RasterOp ReadOperation(const MetafileRecord& record) {
    const auto operation = static_cast<RasterOp>(record.doubleWord(0));
    return operation == SRCAND || operation == SRCPAINT || operation == SRCINVERT ? operation : SRCCOPY;
}

AxisMapping MappingOf(int windowStart, int windowLength, int targetStart, int targetLength) {
    // A window from 100 to 300 on a target from 0 to 50 gives scale 0.25 and offset -25, so 200
    // maps to 25. A negative length gives a negative scale, which turns the axis round; a length
    // of 0 would divide by zero and gets scale 1.
    const double scale = windowLength != 0 ? static_cast<double>(targetLength) / windowLength : 1;
    return {scale, targetStart - windowStart * scale};
}

/// Does its own mapping, because a metafile's axes may run backwards and its pens and fonts grow with it.
class Player {
public:
    Player(HDC dc, const RECT& window, const RECT& target) : m_dc(dc), m_target(target), m_state{window} {}

    void Play(const MetafileRecord& record) {
        ChangeState(record);
        ManageObjects(record);
        Draw(record);
    }

private:
    // Everything that META_SAVEDC keeps. Selected objects are copies, so deleting one from the
    // table leaves the selection as it is. The window must stay the first member, because the
    // constructor initialises it by position.
    struct State {
        RECT window;
        RecordedPen pen;
        RecordedBrush brush;
        LOGFONT font;
        COLORREF textColor = kBlack;
        COLORREF backColor = kWhite;
        BackgroundMode backgroundMode = OPAQUE;
        FillMode fillMode = ALTERNATE;
        int alignment = TA_LEFT;
        POINT position;
    };

    void ChangeState(const MetafileRecord& record) {
        switch (record.type) {
            // Origin and extent arrive in separate records, so each keeps the other's part: a
            // window of 100 by 50 at 0, 0 given the origin 10, 20 ends at 110, 70.
            case META_SETWINDOWORG: m_state.window = RECT::At(record.point(0), m_state.window.size()); break;
            case META_SETWINDOWEXT: m_state.window = RECT::At(m_state.window.origin(), record.size(0)); break;
            case META_SETTEXTCOLOR: m_state.textColor = record.color(0); break;
            case META_SETBKCOLOR: m_state.backColor = record.color(0); break;
            case META_SETBKMODE: m_state.backgroundMode = record.word(0) == OPAQUE ? OPAQUE : TRANSPARENT; break;
            case META_SETPOLYFILLMODE: m_state.fillMode = record.word(0) == WINDING ? WINDING : ALTERNATE; break;
            case META_SETTEXTALIGN: m_state.alignment = record.word(0); break;
            case META_MOVETO: m_state.position = record.point(0); break;
            case META_SAVEDC: m_saved.push_back(m_state); break;
            case META_RESTOREDC: Restore(record.word(0)); break;
            default: break;
        }
    }

    /// Levels count from 1; a negative one counts back from the latest.
    void Restore(int level) {
        // With three states saved, level -1 gives index 2 and level 1 gives index 0. Level 0 gives
        // -1, which turns into a huge size_t and fails the check below.
        const auto index = static_cast<size_t>(level < 0 ? std::ssize(m_saved) + level : level - 1);
        if (index >= m_saved.size()) return;
        m_state = m_saved[index];
        // Drops the restored state as well as those saved after it.
        m_saved.resize(index);
    }

    void ManageObjects(const MetafileRecord& record) {
        switch (record.type) {
            case META_CREATEPENINDIRECT: return Add(ReadPen(record));
            case META_CREATEBRUSHINDIRECT: return Add(ReadBrush(record));
            case META_CREATEFONTINDIRECT: return Add(ReadFont(record));
            case META_CREATEPATTERNBRUSH:
            // The pattern itself is not kept; solid gray takes its place.
            case META_DIBCREATEPATTERNBRUSH: return Add(RecordedBrush{kGray});
            case META_CREATEPALETTE:
            case META_CREATEREGION: return Add(OtherObject{});
            case META_SELECTOBJECT: return Select(record.count(0));
            case META_DELETEOBJECT:
                // The place is emptied, not erased, because erasing would renumber the objects
                // after it.
                if (record.count(0) < m_objects.size()) m_objects[record.count(0)].reset();
                return;
            default: return;
        }
    }

    /// An object takes the first free place in the table.
    void Add(RecordedObject object) {
        // Records name objects by place, so the numbering has to follow the file: after 0, 1 and 2
        // are created and 1 is deleted, the next object becomes 1.
        const auto free = std::ranges::find_if(m_objects, [](const auto& place) { return !place; });
        if (free != m_objects.end()) {
            *free = std::move(object);
        } else if (m_objects.size() < kMostObjects) {
            m_objects.emplace_back(std::move(object));
        }
    }

    void Select(size_t index) {
        // A number without an object leaves the selection unchanged.
        if (index >= m_objects.size() || !m_objects[index]) return;
        const RecordedObject* object = &*m_objects[index];
        if (const auto* pen = std::get_if<RecordedPen>(object)) m_state.pen = *pen;
        if (const auto* brush = std::get_if<RecordedBrush>(object)) m_state.brush = *brush;
        if (const auto* font = std::get_if<LOGFONT>(object)) m_state.font = *font;
    }

    void Draw(const MetafileRecord& record) {
        switch (record.type) {
            case META_SETPIXEL: return SetPixel(m_dc, Map(record.point(2)), record.color(0));
            case META_LINETO:
                // The exchange yields the old position as the start and stores the end for the
                // next line. It happens even if the pen draws nothing.
                return Stroke({Map(std::exchange(m_state.position, record.point(0))), Map(record.point(0))});
            case META_POLYLINE: return Stroke(ReadPoints(record, 1, record.count(0)));
            case META_POLYGON: return DrawPolygons({ReadPoints(record, 1, record.count(0))});
            case META_POLYPOLYGON: return DrawPolygons(ReadPolygons(record));
            case META_RECTANGLE: return DrawBox(ReadBox(record, 0), {});
            // An ellipse is a box whose corners take up its whole size.
            case META_ELLIPSE: return DrawBox(ReadBox(record, 0), ReadBox(record, 0).size());
            case META_ROUNDRECT: return DrawBox(ReadBox(record, 2), Map(RECT::Of(record.size(0))).size());
            case META_TEXTOUT:
                // The text is padded to whole words and the position follows it: 5 characters fill
                // 3 words, so the point is at word 4.
                return DrawTextAt(record.point(1 + (record.count(0) + 1) / 2), record.text(1, record.count(0)));
            case META_EXTTEXTOUT: return DrawExtendedText(record);
            // Nothing is stretched here, so the size at word 4 serves for both source and target.
            case META_DIBBITBLT: return DrawBitmap(record, RECT::At(record.point(2), record.size(4)), 4);
            case META_DIBSTRETCHBLT: return DrawBitmap(record, RECT::At(record.point(4), record.size(2)), 6);
            case META_STRETCHDIB: return DrawBitmap(record, RECT::At(record.point(5), record.size(3)), 7);
            default: return;
        }
    }

    POINT Map(POINT point) const {
        const RECT& window = m_state.window;
        return {MappingOf(window.left, window.width(), m_target.left, m_target.width()).Map(point.x),
                MappingOf(window.top, window.height(), m_target.top, m_target.height()).Map(point.y)};
    }

    RECT Map(const RECT& rect) const {
        const POINT first = Map(rect.origin());
        const POINT last = Map(POINT{rect.right, rect.bottom});
        // On an axis that runs backwards the first corner lands beyond the last, and without this
        // ordering the rectangle would count as empty.
        return {std::min(first.x, last.x), std::min(first.y, last.y), std::max(first.x, last.x),
                std::max(first.y, last.y)};
    }

    RECT ReadBox(const MetafileRecord& record, size_t at) const {
        // The parameters are stored as bottom, right, top, left.
        return Map(RECT{record.word(at + 3), record.word(at + 2), record.word(at + 1), record.word(at)});
    }

    Outline ReadPoints(const MetafileRecord& record, size_t at, size_t count) const {
        Outline points;
        // Stops at the record's end if the count promises more points than there are. Unlike in
        // ReadBox, x comes before y.
        for (; points.size() < count && at + 2 <= record.wordCount(); at += 2)
            points.push_back(Map(POINT{record.word(at), record.word(at + 1)}));
        return points;
    }

    /// The number of polygons, the number of points in each, then all the points.
    std::vector<Outline> ReadPolygons(const MetafileRecord& record) const {
        std::vector<Outline> polygons;
        // With two polygons of 3 and 4 points, the points start at word 3 and the second polygon's
        // at 3 + 2 * 3 = 9. A polygon without points does not move the position but still counts,
        // so the loop ends.
        for (size_t at = 1 + record.count(0); polygons.size() < record.count(0) && at < record.wordCount();
             at += 2 * polygons.back().size())
            polygons.push_back(ReadPoints(record, at, record.count(1 + polygons.size())));
        return polygons;
    }

    void Stroke(const Outline& points) const {
        // The width is mapped as a horizontal span, so it scales with the picture and is never
        // negative.
        if (m_state.pen.color)
            StrokeOutline(m_dc, points, Map(RECT::Of({m_state.pen.width, 0})).width(), *m_state.pen.color);
    }

    void DrawPolygons(std::vector<Outline> polygons) const {
        // Filling comes first, so that the outline lies on top. All polygons are filled in one
        // call, which lets the fill mode settle where they overlap.
        if (m_state.brush.color) FillOutlines(m_dc, polygons, m_state.fillMode, *m_state.brush.color);
        for (Outline& polygon : polygons) {
            // Repeating the first point makes the stroke draw the closing side.
            if (!polygon.empty()) polygon.push_back(polygon.front());
            Stroke(polygon);
        }
    }

    /// The pen runs along the box's last row and column, not beyond them.
    void DrawBox(const RECT& box, SIZE corner) const {
        if (!box.empty())
            DrawPolygons({RoundedOutline({box.left, box.top, box.right - 1, box.bottom - 1}, corner)});
    }

    void DrawExtendedText(const MetafileRecord& record) const {
        // The rectangle is stored only with one of these flags and pushes the text from word 4 to
        // word 8. Without them words 4 to 7 are not a rectangle, and rect goes unused.
        const bool hasRect = record.word(3) & (ETO_OPAQUE | ETO_CLIPPED);
        const RECT rect = Map(RECT{record.word(4), record.word(5), record.word(6), record.word(7)});
        // Confines the clipping below to this one record.
        const SavedDC saved{m_dc};
        if (record.word(3) & ETO_OPAQUE) FillRect(m_dc, rect, m_state.backColor);
        if (record.word(3) & ETO_CLIPPED) IntersectClipRect(m_dc, rect);
        DrawTextAt(record.point(0), record.text(hasRect ? 8 : 4, record.count(2)));
    }

    void DrawTextAt(POINT at, std::string_view text) const {
        LOGFONT description = m_state.font;
        // Mapping loses the sign, so the next line puts it back: at scale 2 a height of -12
        // becomes 24 and then -24. The minimum of 1 keeps tiny text from reaching 0, while a
        // recorded 0 stays 0.
        const int height = std::max(1, Map(RECT::Of({0, description.lfHeight})).height());
        description.lfHeight = std::clamp(description.lfHeight, -1, 1) * height;
        const Font font{description};
        // Declared after the font, and so destroyed before it.
        const Selected keep{m_dc, font};

        const TEXTMETRIC metrics = GetTextMetrics(font.handle());
        const int vertical = m_state.alignment & TA_BASELINE;
        // Text is placed by its top, so a point on the baseline or the bottom has to be raised by
        // this much. It is subtracted after mapping, because the metrics belong to the font
        // already scaled.
        const int rise = vertical == TA_BASELINE ? metrics.tmAscent : vertical == TA_BOTTOM ? metrics.tmHeight : 0;
        // TA_CENTER has all the bits of the horizontal alignment. The vertical ones are masked
        // out, as the rise already accounts for them.
        SetTextAlign(m_dc, static_cast<TextAlignment>(m_state.alignment & TA_CENTER));
        SetTextColor(m_dc, m_state.textColor);
        SetBkColor(m_dc, m_state.backColor);
        SetBkMode(m_dc, m_state.backgroundMode);
        TextOut(m_dc, Map(at) - POINT{0, rise}, text);
    }

    /// The target's height, width, top and left are the last parameters of all these records.
    void DrawBitmap(const MetafileRecord& record, RECT source, size_t targetAt) const {
        const DeviceContext* context = Find(m_dc);
        if (!record.bitmap || !context) return;
        // In a bitmap 100 rows high, rows 10 to 30 from the bottom are moved by 100 - 30 - 10 =
        // 60, to 70 to 90 from the top.
        if (record.type == META_STRETCHDIB)  // it counts rows from the bottom
            source = source.moved({0, record.bitmap->size().cy - source.bottom - source.top});
        const RECT target = Map(RECT::At(record.point(targetAt + 2), record.size(targetAt)));
        DrawImage(*context, target, *record.bitmap, source, ReadOperation(record));
    }

    HDC m_dc;
    RECT m_target;
    State m_state;
    std::vector<State> m_saved;
    // An empty entry is the place of a deleted object, free for the next one.
    std::vector<std::optional<RecordedObject>> m_objects;
};

}  // namespace

void Metafile::Play(HDC dc, const RECT& rect) const {
    if (rect.empty()) return;
    const SavedDC saved{dc};
    IntersectClipRect(dc, rect);
    // Each playing starts from a fresh state and leaves the metafile unchanged. If m_frame is
    // empty, MappingOf uses scale 1 until a record sets the window's extent.
    Player player{dc, m_frame, rect};
    for (const MetafileRecord& record : m_records) player.Play(record);
}
