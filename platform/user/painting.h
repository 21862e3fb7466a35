#pragma once

#include <optional>

#include "platform/gdi/device_context.h"
#include "platform/user/messages.h"

/// Adds to what the next WM_PAINT will repaint; no rectangle means the whole client area.
void InvalidateRect(HWND hwnd, const std::optional<RECT>& rect = std::nullopt, bool erase = true);

/// Invalidates whatever windows can be seen in a part of the screen.
void InvalidateScreen(const RECT& rect);

/// Paints now whatever is invalid in the window and its children.
void UpdateWindow(HWND hwnd);

/// A context that draws at once on what can be seen of a window. It follows when windows move.
class AttachedDC {
public:
    enum class Area { Client, Window };

    AttachedDC(const AttachedDC&) = delete;
    AttachedDC& operator=(const AttachedDC&) = delete;

    operator HDC() const { return m_dc; }

    /// Called by the system when windows have moved, appeared or gone.
    static void FollowLayout();

protected:
    AttachedDC(HWND hwnd, Area area, std::optional<Region> limit = std::nullopt);
    ~AttachedDC();

private:
    void UpdateVisibleRegion() const;

    ScreenDC m_dc;
    HWND m_hwnd;
    Area m_area;
    std::optional<Region> m_limit;
};

class ClientDC : public AttachedDC {
public:
    explicit ClientDC(HWND hwnd) : AttachedDC(hwnd, Area::Client) {}
};

/// Covers the frame too; its origin is the window's outer corner.
class WindowDC : public AttachedDC {
public:
    explicit WindowDC(HWND hwnd) : AttachedDC(hwnd, Area::Window) {}
};

/// The context for answering WM_PAINT: clipped to the update region, which it empties, with the frame painted and
/// the background erased if that was asked for. When the message brings a context of its own, it stands for that
/// one.
class PaintDC {
public:
    explicit PaintDC(const MSG& paint);

    operator HDC() const { return m_dc; }
    const RECT& invalid() const { return m_invalid; }

private:
    struct UpdateDC : AttachedDC {
        UpdateDC(HWND hwnd, Region update) : AttachedDC(hwnd, Area::Client, std::move(update)) {}
    };

    std::optional<UpdateDC> m_own;
    HDC m_dc;
    RECT m_invalid;
};
