#pragma once

#include <type_traits>

#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"

// A fresh context has a black pen, the system font, and black text on an opaque white background.

/// The pixels of the screen.
const Image& Framebuffer();

/// A context on the screen. Windows get theirs from ClientDC and its like.
class ScreenDC : public Owned<HDC> {
public:
    ScreenDC();
};

/// Makes a screen context draw only inside `visible`, with its (0, 0) at `origin`. Both are screen coordinates.
void SetVisibleRegion(HDC dc, POINT origin, Region visible);

/// A context that draws into the bitmap selected into it, at first a single monochrome pixel.
class MemoryDC : public Owned<HDC> {
public:
    MemoryDC();
};

/// Each answers the object that was selected before. A null handle changes nothing.
HPEN SelectObject(HDC dc, HPEN pen);
HFONT SelectObject(HDC dc, HFONT font);
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);

HBITMAP GetCurrentBitmap(HDC dc);

/// Selects an object until the end of the scope.
template <class H>
class Selected {
public:
    Selected(HDC dc, std::type_identity_t<H> object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
    ~Selected() { SelectObject(m_dc, m_previous); }

private:
    HDC m_dc;
    H m_previous;
};

template <class Tag>
Selected(HDC, Handle<Tag>) -> Selected<Handle<Tag>>;
template <class H>
Selected(HDC, const Owned<H>&) -> Selected<H>;

/// A memory context with a bitmap of its own in the display's format.
class BitmapDC {
public:
    explicit BitmapDC(SIZE size) : m_bitmap({size, 1, Bitmap::kDisplayBitsPerPixel}) {
        SelectObject(m_dc, m_bitmap.handle());
    }

    operator HDC() const { return m_dc; }
    /// False when there can be no bitmap of that size.
    explicit operator bool() const { return static_cast<bool>(m_bitmap); }

private:
    Bitmap m_bitmap;
    MemoryDC m_dc;
};

/// Puts back the context's pen, font, colours, modes, mapping and clipping at the end of the scope.
class SavedDC {
public:
    explicit SavedDC(HDC dc);
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;
    ~SavedDC();

private:
    HDC m_dc;
};

enum BackgroundMode { TRANSPARENT = 1, OPAQUE = 2 };
enum TextAlignment { TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6 };

/// Each answers the previous setting.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
BackgroundMode SetBkMode(HDC dc, BackgroundMode mode);
TextAlignment SetTextAlign(HDC dc, TextAlignment alignment);

/// The anisotropic mapping mode: from now on `window` is drawn onto `viewport`, which is given in the coordinates
/// that held until now. Text moves with the mapping but keeps its size.
void SetMapping(HDC dc, const RECT& window, const RECT& viewport);

/// Narrows the selected clipping region. A SavedDC widens it again.
void IntersectClipRect(HDC dc, const RECT& rect);

/// The smallest rectangle around all that the context can draw on.
RECT GetClipBox(HDC dc);
