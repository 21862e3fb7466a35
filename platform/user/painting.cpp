/*
 * Records what has to be repainted and hands out the contexts that repaint it. Invalidating only
 * marks windows, through an update region in client coordinates and flags for the background and
 * the frame. The queue later asks for the next marked window and sends it the paint messages,
 * while UpdateWindow does so at once. PaintDC takes the marks off as it starts. Contexts that are
 * alive are kept in a list, so that their clipping can be renewed when the layout changes.
 */
#include "platform/user/painting.h"

#include "platform/user/internal.h"

namespace {

std::vector<AttachedDC*> g_attachedContexts;

bool NeedsPainting(const WindowObject& window) {
    return !window.update.empty() || window.mustPaintFrame;
}

// With a client area at (100, 50), a screen rectangle at (110, 60) is stored at (10, 10), so the
// region stays right when the window moves. The erase flag only accumulates: a later call without
// it does not cancel an earlier request.
void AddToUpdateRegion(WindowObject& window, const RECT& onScreen, bool erase) {
    const RECT client = window.ClientOnScreen();
    const RECT inside = onScreen.intersection(client);
    if (inside.empty()) return;
    window.update.Add(inside.moved(-client.origin()));
    window.mustErase |= erase;
}

void InvalidateTree(WindowObject& window, const RECT& onScreen, bool erase) {
    AddToUpdateRegion(window, onScreen, erase);
    if (window.style & WS_CLIPCHILDREN) return;
    for (WindowObject* child : window.children) {
        if (!child->shown() || !child->OnScreen().intersects(onScreen)) continue;
        child->mustPaintFrame = true;
        InvalidateTree(*child, onScreen, erase);
    }
}

/// Painting a window wipes out the transparent windows over it, which must then follow.
void InvalidateTransparentCover(WindowObject& window, const RECT& onScreen) {
    const auto invalidate = [&](WindowObject* cover) {
        if (cover->shown() && cover->transparent()) InvalidateTree(*cover, onScreen, true);
    };
    std::ranges::for_each(window.children, invalidate);
    // Later siblings lie higher, so at each level up to the desktop only those after `level` can
    // cover the window.
    for (const WindowObject* level = &window; level->parent; level = level->parent) {
        const auto& siblings = level->parent->children;
        std::for_each(std::ranges::find(siblings, level) + 1, siblings.end(), invalidate);
    }
}

// Goes depth first, a parent before its children and lower siblings before higher ones, so that
// what lies on top is painted last. A hidden window hides its whole subtree from the search.
HWND FirstToPaint(const WindowObject& window) {
    if (!window.shown()) return {};
    if (NeedsPainting(window)) return window.handle;
    for (const WindowObject* child : window.children) {
        if (const HWND found = FirstToPaint(*child)) return found;
    }
    return {};
}

void PaintFrameIfNeeded(HWND hwnd) {
    WindowObject* window = FindWindow(hwnd);
    // The flag is cleared before the message goes out, so a frame invalidated during WM_NCPAINT is
    // painted again later.
    if (window && std::exchange(window->mustPaintFrame, false)) SendMessage(hwnd, WM_NCPAINT);
}

}  // namespace

void Expose(WindowObject& window, const Region& area) {
    if (area.empty() || !window.shown()) return;
    // The visible part is computed for the bounding box, which can be larger than `area`, hence
    // the second intersection.
    Region seen = VisiblePart(window, area.bounds());
    seen.Intersect(area);
    for (const RECT& rect : seen.rects()) {
        AddToUpdateRegion(window, rect, true);
        // A piece that is not wholly inside the client area touches the frame as well.
        if (rect.intersection(window.ClientOnScreen()) != rect) window.mustPaintFrame = true;
    }
    for (WindowObject* child : window.children) Expose(*child, area);
}

HWND NextWindowToPaint() {
    return FirstToPaint(Desktop());
}

void SendPaint(HWND hwnd) {
    PaintFrameIfNeeded(hwnd);
    // The window is looked up again, because its answer to WM_NCPAINT may have destroyed it. One
    // that needed only its frame gets no WM_PAINT.
    if (const WindowObject* window = FindWindow(hwnd); window && !window->update.empty())
        SendMessage(hwnd, WM_PAINT);
}

void InvalidateRect(HWND hwnd, const std::optional<RECT>& rect, bool erase) {
    WindowObject* window = FindWindow(hwnd);
    if (!window || !window->visible()) return;
    const RECT client = RECT::Of(window->client.size());
    const RECT onScreen = rect.value_or(client).intersection(client).moved(window->ClientOnScreen().origin());
    // A transparent window cannot wipe out what it drew before; what lies under it has to.
    if (window->transparent()) Expose(*window->parent, UncoveredPart(*window, onScreen));
    InvalidateTree(*window, onScreen, erase);
}

void InvalidateScreen(const RECT& rect) {
    Expose(Desktop(), Region{rect});
}

void UpdateWindow(HWND hwnd) {
    if (!IsWindowVisible(hwnd)) return;
    SendPaint(hwnd);
    // Works on handles, and each call checks its own, so a child destroyed by an earlier paint is
    // skipped.
    for (const HWND child : GetChildWindows(hwnd)) UpdateWindow(child);
}

AttachedDC::AttachedDC(HWND hwnd, Area area, std::optional<Region> limit)
    : m_hwnd(hwnd), m_area(area), m_limit(std::move(limit)) {
    // The list holds plain pointers, so the destructor must take this one out again.
    g_attachedContexts.push_back(this);
    UpdateVisibleRegion();
}

AttachedDC::~AttachedDC() {
    std::erase(g_attachedContexts, this);
}

void AttachedDC::FollowLayout() {
    for (const AttachedDC* context : g_attachedContexts) context->UpdateVisibleRegion();
}

void AttachedDC::UpdateVisibleRegion() const {
    const WindowObject* window = FindWindow(m_hwnd);
    if (!window) {
        // A context that outlives its window gets an empty region.
        SetVisibleRegion(m_dc, {}, {});
        return;
    }
    const RECT area = m_area == Area::Client ? window->ClientOnScreen() : window->OnScreen();
    Region visible = VisiblePart(*window, area);
    if (m_limit) {
        // The limit is relative to the area's corner, while the visible part is in screen
        // coordinates; the region is moved there and back. The limit thus travels along when the
        // window moves.
        visible.Move(-area.origin());
        visible.Intersect(*m_limit);
        visible.Move(area.origin());
    }
    SetVisibleRegion(m_dc, area.origin(), std::move(visible));
}

PaintDC::PaintDC(const MSG& paint) : m_dc{paint.wParam}, m_invalid(GetClientRect(paint.hwnd)) {
    // With a context from the message, the whole client area counts as invalid and the window's
    // own marks stay untouched.
    if (m_dc) return;
    PaintFrameIfNeeded(paint.hwnd);
    Region update;
    bool erase = false;
    if (WindowObject* window = FindWindow(paint.hwnd)) {
        // Taken before anything is drawn, so that whatever is invalidated during painting waits
        // for the next WM_PAINT instead of being lost.
        update = std::exchange(window->update, {});
        erase = std::exchange(window->mustErase, false);
        for (const RECT& rect : update.rects())
            InvalidateTransparentCover(*window, rect.moved(window->ClientOnScreen().origin()));
    }
    m_invalid = update.bounds();
    m_dc = m_own.emplace(paint.hwnd, std::move(update));
    // Comes last, because the message carries the context that was just made.
    if (erase) SendMessage(paint.hwnd, WM_ERASEBKGND, m_dc.value);
}
