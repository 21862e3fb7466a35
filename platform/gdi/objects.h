#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/gdi/image.h"
#include "platform/kernel/types.h"

// Drawing objects. Each is made and owned by one of the classes below, and lent to calls as its handle.

using HDC = Handle<struct DeviceContext>;
using HPEN = Handle<struct PenObject>;
using HBRUSH = Handle<struct BrushObject>;
using HFONT = Handle<struct FontObject>;
using HBITMAP = Handle<struct BitmapObject>;
using HICON = Handle<struct IconObject>;

void DeleteObject(HDC dc);
void DeleteObject(HPEN pen);
void DeleteObject(HBRUSH brush);
void DeleteObject(HFONT font);
void DeleteObject(HBITMAP bitmap);
void DeleteObject(HICON icon);

/// Owns a drawing object, or nothing.
template <class H>
class Owned {
public:
    Owned() = default;
    explicit Owned(H handle) : m_handle(handle) {}
    Owned(Owned&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Owned& operator=(Owned&& other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Owned() {
        if (m_handle) DeleteObject(m_handle);
    }

    operator H() const { return m_handle; }
    H handle() const { return m_handle; }
    explicit operator bool() const { return static_cast<bool>(m_handle); }

private:
    H m_handle;
};

/// Solid and one pixel wide.
class Pen : public Owned<HPEN> {
public:
    explicit Pen(COLORREF color);
};

class Brush : public Owned<HBRUSH> {
public:
    Brush() = default;
    explicit Brush(COLORREF color);
    /// Tiles a copy of the bitmap. In a monochrome one, 1 paints the background colour and 0 the text colour.
    explicit Brush(HBITMAP pattern);
};

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

struct LOGFONT {
    /// In pixels: negative for the height of the characters, positive for that of a line, 0 for the usual size.
    int lfHeight = 0;
    int lfWeight = FW_NORMAL;
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    std::string lfFaceName;
};

class Font : public Owned<HFONT> {
public:
    Font() = default;
    explicit Font(const LOGFONT& description);
};

enum StockFont { SYSTEM_FONT, ANSI_VAR_FONT };

HFONT GetStockObject(StockFont font);

struct BITMAP {
    SIZE size;
    int bmPlanes = 1;
    int bmBitsPixel = 1;

    int bitCount() const { return bmPlanes * bmBitsPixel; }
};

/// Holds nothing when the size is empty or too large.
class Bitmap : public Owned<HBITMAP> {
public:
    Bitmap() = default;
    explicit Bitmap(const BITMAP& format);
    /// In the format of the context's own bitmap: monochrome for a fresh memory context.
    Bitmap(HDC compatibleWith, SIZE size);
    /// In the display's format, or with 1 bit per pixel monochrome.
    explicit Bitmap(const Image& image, int bitsPerPixel = kDisplayBitsPerPixel);

    static constexpr int kDisplayBitsPerPixel = 24;
};

std::optional<BITMAP> GetObject(HBITMAP bitmap);

/// An image whose kTransparent pixels let the background through. With a hot spot it also serves as a cursor.
class Icon : public Owned<HICON> {
public:
    Icon() = default;
    /// The hot spot is the middle unless it is given.
    explicit Icon(Image image, std::optional<POINT> hotSpot = std::nullopt);
};

struct ICONINFO {
    Image image;
    POINT hotSpot;
};

/// Null once the icon is gone.
const ICONINFO* GetIconInfo(HICON icon);
