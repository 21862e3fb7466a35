#pragma once

// What the sources of this folder share. Nothing outside it includes this file.

#include <memory>
#include <optional>

#include "platform/gdi/drawing.h"
#include "platform/gdi/typeface.h"
#include "platform/kernel/diagnostics.h"
#include "platform/kernel/handle_table.h"

/// Pixels are colours in every format; a monochrome bitmap holds black and white only.
struct BitmapObject {
    Image image;
    int planes = 1;
    int bitsPerPixel = 1;

    bool monochrome() const { return planes * bitsPerPixel == 1; }
};

struct PenObject {
    COLORREF color = kBlack;
};

struct BrushObject {
    COLORREF color = kWhite;
    std::optional<BitmapObject> pattern;
};

struct FontObject {
    std::shared_ptr<Typeface> typeface;
    bool underline = false;
    bool strikeOut = false;
};

struct IconObject : ICONINFO {};

/// The objects of one kind. Stock objects live for ever and are not counted.
template <class T>
class ObjectTable {
public:
    static Handle<T> AddStock(T object) { return Table().Add(std::make_shared<T>(std::move(object))); }

    static Handle<T> Add(T object) {
        const Handle<T> handle = AddStock(std::move(object));
        if (handle) CountLive(LiveKind::DrawingObject, 1);
        return handle;
    }

    static const std::shared_ptr<T>& Peek(Handle<T> handle) { return Table().Find(handle); }

    /// Null for a null handle, and for a stale one, which is reported.
    static const std::shared_ptr<T>& Find(Handle<T> handle) {
        const auto& object = Peek(handle);
        if (handle && !object) ReportMisuse("a drawing object was used after it was deleted");
        return object;
    }

    static void Delete(Handle<T> handle) {
        if (!Find(handle)) return;
        Table().Remove(handle);
        CountLive(LiveKind::DrawingObject, -1);
    }

private:
    static HandleTable<Handle<T>, T>& Table() {
        static HandleTable<Handle<T>, T> table;
        return table;
    }
};

template <class T>
T* Find(Handle<T> handle) {
    return ObjectTable<T>::Find(handle).get();
}

/// A null or stale font gives the system font.
const FontObject& FontOrSystemFont(HFONT font);

/// From logical coordinates to pixels, along one axis.
struct AxisMapping {
    double scale = 1;
    double offset = 0;

    /// Far-off coordinates are drawn nearer, where sums of them cannot overflow.
    int Map(int logical) const {
        constexpr double kFarthest = 1 << 24;
        return static_cast<int>(std::floor(std::clamp(logical * scale + offset, -kFarthest, kFarthest) + 0.5));
    }
    int Unmap(int device) const { return Saturate<int>(std::round((device - offset) / scale)); }
};

/// What a SavedDC keeps.
struct DrawingState {
    HPEN pen;
    HFONT font;
    COLORREF textColor = kBlack;
    COLORREF backColor = kWhite;
    BackgroundMode backgroundMode = OPAQUE;
    TextAlignment alignment = TA_LEFT;
    AxisMapping x;
    AxisMapping y;
    /// Relative to the context's origin.
    std::optional<RECT> clip;
};

struct DeviceContext {
    enum class Kind { Screen, Memory, Metafile };

    Kind kind = Kind::Screen;
    std::shared_ptr<BitmapObject> target;
    HBITMAP bitmap;
    POINT origin;
    Region visible;
    DrawingState state;
    std::vector<DrawingState> savedStates;
    /// Of a metafile context.
    std::vector<Bytes> records;

    POINT ToDevice(POINT point) const { return origin + POINT{state.x.Map(point.x), state.y.Map(point.y)}; }
    RECT ToDevice(const RECT& rect) const {
        const POINT first = ToDevice(rect.origin());
        const POINT last = ToDevice(POINT{rect.right, rect.bottom});
        return {first.x, first.y, last.x, last.y};
    }

    /// The colour as the target can hold it.
    COLORREF ToPixel(COLORREF color) const;

    /// Calls `draw` with each part of a device rectangle that may be drawn on.
    void ForEachVisiblePart(RECT area, auto draw) const {
        if (state.clip) area = area.intersection(state.clip->moved(origin));
        if (area.empty()) return;
        for (const RECT& rect : visible.rects()) {
            if (const RECT part = rect.intersection(area); !part.empty()) draw(part);
        }
    }

    /// Calls `change(pixel, position)` for each pixel of a device rectangle that may be drawn on.
    void ForEachVisiblePixel(const RECT& area, auto change) const {
        ForEachVisiblePart(area, [&](const RECT& part) {
            for (int y = part.top; y < part.bottom; ++y) {
                COLORREF* row = target->image.row(y);
                for (int x = part.left; x < part.right; ++x) change(row[x], POINT{x, y});
            }
        });
    }

    void Fill(const RECT& area, COLORREF color) const;
};

/// In its default state, with nothing visible yet.
HDC CreateContext(DeviceContext::Kind kind);

/// Stretches part of an image onto a context, leaving out transparent pixels.
void DrawImage(const DeviceContext& context, const RECT& to, const Image& image, const RECT& from,
               RasterOp operation);

/// Adds the record of a StretchDIBits call to a metafile context.
void RecordDib(DeviceContext& context, const RECT& to, SIZE size, const Bytes& packedDib);
