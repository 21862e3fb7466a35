// Where windows are, and what must be repainted when that changes.

#include "platform/user/internal.h"
#include "platform/user/painting.h"

namespace {

/// Runs a change of a window's place, order or visibility, then invalidates the window and what it uncovered.
void Rearrange(WindowObject& window, auto change) {
    // What could be seen of the window is measured before and after the change, and a hidden
    // window yields nothing. If an opaque one moves from x 0..100 to 30..130, the strip 0..30 is
    // exposed to the others and the window repaints all of 30..130. Under a transparent one, both
    // the old and the new place must be repainted from the desktop up.
    Region uncovered = UncoveredPart(window, window.OnScreen());
    change();
    // Must follow the change and come before any painting, or live contexts would still clip to
    // the old layout.
    AttachedDC::FollowLayout();
    const Region covered = UncoveredPart(window, window.OnScreen());
    if (window.transparent()) {
        Expose(Desktop(), covered);
    } else {
        uncovered.Subtract(covered);
    }
    Expose(Desktop(), uncovered);
    Expose(window, covered);
}

RECT Requested(const RECT& current, const RECT& rect, unsigned flags) {
    const POINT origin = flags & SWP_NOMOVE ? current.origin() : rect.origin();
    const SIZE size = flags & SWP_NOSIZE ? current.size() : rect.size();
    // Positions and sizes are held to signed 16 bits, and sizes also to zero or more: 40000
    // becomes 32767 and -5 becomes 0.
    const auto length = [](int value) { return std::max<int>(0, Saturate<int16_t>(value)); };
    return RECT::At({Saturate<int16_t>(origin.x), Saturate<int16_t>(origin.y)}, {length(size.cx), length(size.cy)});
}

RECT ClientRectFor(HWND hwnd, SIZE size) {
    RECT client = RECT::Of(size);
    SendMessage(hwnd, WM_NCCALCSIZE, 0, ToLParam(client));
    // The frame may need more room than there is: a width of 4 less two borders of 3 would be -2,
    // and becomes 0.
    return RECT::At(client.origin(), {std::max(0, client.width()), std::max(0, client.height())});
}

}  // namespace

Region UncoveredPart(const WindowObject& window, const RECT& area) {
    if (!window.visible()) return {};
    Region region{area.intersection(window.OnScreen())};
    // Climbs to the desktop in screen coordinates, clipping to each parent's client area and
    // cutting out the opaque siblings above. Children are stored from bottom to top, so the walk
    // from the back ends at `level`, which must be in its parent's list.
    for (const WindowObject* level = &window; level->parent && !region.empty(); level = level->parent) {
        const RECT inside = level->parent->ClientOnScreen();
        region.Intersect(inside);
        for (auto above = level->parent->children.rbegin(); *above != level; ++above) {
            if ((*above)->shown() && !(*above)->transparent())
                region.Subtract((*above)->rect.moved(inside.origin()));
        }
    }
    return region;
}

Region VisiblePart(const WindowObject& window, const RECT& area) {
    Region region = UncoveredPart(window, area);
    const RECT inside = window.ClientOnScreen();
    for (const WindowObject* child : window.children) {
        // A child is cut to the client area first, as parts of it beyond that are not seen and
        // must not punch holes into the frame.
        if (child->shown() && !child->transparent())
            region.Subtract(child->rect.moved(inside.origin()).intersection(inside));
    }
    return region;
}

void UpdateClientRect(HWND hwnd) {
    const RECT client = ClientRectFor(hwnd, GetWindowRect(hwnd).size());
    // Looked up only after WM_NCCALCSIZE, whose handler may destroy the window.
    if (WindowObject* window = FindWindow(hwnd)) window->client = client;
}

bool IsWindowVisible(HWND hwnd) {
    return IsWindow(hwnd) && FindWindow(hwnd)->visible();
}

void ShowWindow(HWND hwnd, bool show) {
    if (!IsWindow(hwnd) || FindWindow(hwnd)->shown() == show) return;
    // Sent while the old state still holds. The handler may destroy the window, so it is looked up
    // anew.
    SendMessage(hwnd, WM_SHOWWINDOW, show);
    WindowObject* window = FindWindow(hwnd);
    if (!window) return;
    Rearrange(*window, [&] { window->style = show ? window->style | WS_VISIBLE : window->style & ~WS_VISIBLE; });
    if (!show) WithdrawInput(hwnd);
}

RECT GetWindowRect(HWND hwnd) {
    const WindowObject* window = FindWindow(hwnd);
    return window ? window->OnScreen() : RECT{};
}

RECT GetClientRect(HWND hwnd) {
    return IsWindow(hwnd) ? RECT::Of(FindWindow(hwnd)->client.size()) : RECT{};
}

POINT ClientToScreen(HWND hwnd, POINT point) {
    return IsWindow(hwnd) ? point + FindWindow(hwnd)->ClientOnScreen().origin() : point;
}

POINT ScreenToClient(HWND hwnd, POINT point) {
    // Subtracts the client origin, which is where (0, 0) lands on the screen. Without such a
    // window the point comes back unchanged.
    return point - ClientToScreen(hwnd, {});
}

void SetWindowPos(HWND hwnd, const RECT& rect, unsigned flags) {
    if (!IsWindow(hwnd)) return;
    RECT wanted = Requested(FindWindow(hwnd)->rect, rect, flags);
    // The handler may alter `wanted`, so the client area is computed afterwards, from the size
    // that will really be taken.
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, ToLParam(wanted));
    const RECT client = ClientRectFor(hwnd, wanted.size());

    WindowObject* window = FindWindow(hwnd);
    // SWP_FRAMECHANGED forces the repaint even when no rectangle differs.
    if (!window || (wanted == window->rect && client == window->client && !(flags & SWP_FRAMECHANGED))) return;
    const bool resized = client.size() != window->client.size();
    Rearrange(*window, [&] {
        window->rect = wanted;
        window->client = client;
    });
    // Sent after the new rectangles are in place, so the handler sees them; a mere move sends
    // none.
    if (resized) SendMessage(hwnd, WM_SIZE, 0, MAKELONG(client.width(), client.height()));
}

void BringWindowToTop(HWND hwnd) {
    WindowObject* window = FindWindow(hwnd);
    // The last child is the topmost, so a window already there needs no repaint.
    if (!window || !window->parent || window->parent->children.back() == window) return;
    Rearrange(*window, [&] {
        std::erase(window->parent->children, window);
        window->parent->children.push_back(window);
    });
}
