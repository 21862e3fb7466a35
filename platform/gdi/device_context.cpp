/*
 * Keeps the state behind each drawing context and changes it by handle. The setters look the
 * context up and swap one field of its DrawingState, so SavedDC can put pen, font, colours,
 * mapping and clip back by copying that one struct. Target, bitmap, origin and visible region lie
 * outside it and are not restored. Drawing code reaches the pixels through ToPixel and Fill, which
 * need a visible region that fits the target.
 */
#include "platform/gdi/device_context.h"

#include "platform/gdi/internal.h"

namespace {

const std::shared_ptr<BitmapObject>& Screen() {
    // Each ScreenDC shares this one image as its target, so Framebuffer shows what any of them
    // drew.
    static const auto screen =
        std::make_shared<BitmapObject>(BitmapObject{Image{kScreenSize}, 1, Bitmap::kDisplayBitsPerPixel});
    return screen;
}

template <class T>
T Replace(HDC dc, T DrawingState::*setting, T value) {
    // An unknown handle stores nothing and answers T{}, which for a colour is 0.
    DeviceContext* context = Find(dc);
    return context ? std::exchange(context->state.*setting, value) : T{};
}

template <class T>
Handle<T> Select(HDC dc, Handle<T> DrawingState::*slot, Handle<T> object) {
    // The new object is looked up first, so a null handle leaves the selection alone. Selected
    // relies on this when its own selection failed and it hands back a null handle.
    return Find(object) ? Replace(dc, slot, object) : Handle<T>{};
}

// Adds a window-to-viewport step to device = offset + scale * logical. The offset must change
// before the scale, because the viewport is given in the old units. From offset 0 and scale 1,
// window start 0 and length 100 on viewport start 10 and length 50 give offset 10 and scale 0.5.
void Compose(AxisMapping& axis, int windowStart, int windowLength, int viewportStart, int viewportLength) {
    // With a zero length on either side the step only shifts, which avoids a division by zero and
    // a scale of 0.
    const double scale =
        windowLength != 0 && viewportLength != 0 ? static_cast<double>(viewportLength) / windowLength : 1;
    axis.offset += (viewportStart - windowStart * scale) * axis.scale;
    axis.scale *= scale;
}

}  // namespace

// On a monochrome target the sum of the components decides: RGB(128, 127, 127) gives 382 and turns
// white, while 381 is still black.
COLORREF DeviceContext::ToPixel(COLORREF color) const {
    if (!target || !target->monochrome()) return color & kWhite;
    return GetRValue(color) + GetGValue(color) + GetBValue(color) > 3 * 127 ? kWhite : kBlack;
}

void DeviceContext::Fill(const RECT& area, COLORREF color) const {
    const COLORREF pixel = ToPixel(color);
    ForEachVisiblePart(area, [&](const RECT& part) {
        // Copying a finished row is faster than filling each.
        const COLORREF* first = target->image.row(part.top) + part.left;
        std::fill_n(target->image.row(part.top) + part.left, part.width(), pixel);
        for (int y = part.top + 1; y < part.bottom; ++y)
            std::copy_n(first, part.width(), target->image.row(y) + part.left);
    });
}

HDC CreateContext(DeviceContext::Kind kind) {
    static const HPEN black = ObjectTable<PenObject>::AddStock({});
    return ObjectTable<DeviceContext>::Add({.kind = kind, .state = {black, GetStockObject(SYSTEM_FONT)}});
}

const Image& Framebuffer() {
    return Screen()->image;
}

ScreenDC::ScreenDC() : Owned(CreateContext(DeviceContext::Kind::Screen)) {
    // The target has to be set first, because SetVisibleRegion returns early without one.
    if (DeviceContext* context = Find(handle())) context->target = Screen();
    SetVisibleRegion(handle(), {}, Region{RECT::Of(kScreenSize)});
}

void SetVisibleRegion(HDC dc, POINT origin, Region visible) {
    DeviceContext* context = Find(dc);
    if (!context || !context->target) return;
    // Drawing trusts the visible region, so it must not reach outside the image.
    visible.Intersect(context->target->image.bounds());
    context->origin = origin;
    context->visible = std::move(visible);
}

MemoryDC::MemoryDC() : Owned(CreateContext(DeviceContext::Kind::Memory)) {
    static const HBITMAP onePixel = ObjectTable<BitmapObject>::AddStock({Image{{1, 1}}});
    SelectObject(handle(), onePixel);
}

HPEN SelectObject(HDC dc, HPEN pen) {
    return Select(dc, &DrawingState::pen, pen);
}

HFONT SelectObject(HDC dc, HFONT font) {
    return Select(dc, &DrawingState::font, font);
}

HBITMAP SelectObject(HDC dc, HBITMAP bitmap) {
    DeviceContext* context = Find(dc);
    const auto& object = ObjectTable<BitmapObject>::Find(bitmap);
    if (!context || context->kind != DeviceContext::Kind::Memory || !object) return {};
    context->target = object;
    // The old region belonged to the previous bitmap's size. Origin and clip stay as they were.
    context->visible = Region{object->image.bounds()};
    return std::exchange(context->bitmap, bitmap);
}

HBITMAP GetCurrentBitmap(HDC dc) {
    const DeviceContext* context = Find(dc);
    return context ? context->bitmap : HBITMAP{};
}

SavedDC::SavedDC(HDC dc) : m_dc(dc) {
    // The states form a stack in the context, so SavedDC objects on one context must end in
    // reverse order, as nested scopes do.
    if (DeviceContext* context = Find(dc)) context->savedStates.push_back(context->state);
}

SavedDC::~SavedDC() {
    if (DeviceContext* context = Find(m_dc)) {
        context->state = context->savedStates.back();
        context->savedStates.pop_back();
    }
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    return Replace(dc, &DrawingState::textColor, color);
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    return Replace(dc, &DrawingState::backColor, color);
}

BackgroundMode SetBkMode(HDC dc, BackgroundMode mode) {
    return Replace(dc, &DrawingState::backgroundMode, mode);
}

TextAlignment SetTextAlign(HDC dc, TextAlignment alignment) {
    return Replace(dc, &DrawingState::alignment, alignment);
}

void SetMapping(HDC dc, const RECT& window, const RECT& viewport) {
    DeviceContext* context = Find(dc);
    if (!context) return;
    Compose(context->state.x, window.left, window.width(), viewport.left, viewport.width());
    Compose(context->state.y, window.top, window.height(), viewport.top, viewport.height());
}

void IntersectClipRect(HDC dc, const RECT& rect) {
    DeviceContext* context = Find(dc);
    if (!context) return;
    // The clip is stored relative to the origin and so moves with it. With the origin at (100,
    // 50), a corner at target pixel (110, 60) is kept as (10, 10).
    const RECT area = context->ToDevice(rect).moved(-context->origin);
    context->state.clip = context->state.clip.value_or(area).intersection(area);
}

RECT GetClipBox(HDC dc) {
    const DeviceContext* context = Find(dc);
    if (!context) return {};
    const DrawingState& state = context->state;
    // Works back from target pixels to logical coordinates: origin first, then the clip, which is
    // relative to it, then the mapping.
    RECT box = context->visible.bounds().moved(-context->origin);
    if (state.clip) box = box.intersection(*state.clip);
    if (box.empty()) return {};
    return {state.x.Unmap(box.left), state.y.Unmap(box.top), state.x.Unmap(box.right), state.y.Unmap(box.bottom)};
}
