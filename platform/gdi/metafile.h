#pragma once

#include "platform/gdi/device_context.h"
#include "platform/gdi/metafile_records.h"

/// A context that records StretchDIBits calls into a picture of the given size in pixels.
class MetafileDC : public Owned<HDC> {
public:
    explicit MetafileDC(SIZE size);

    /// What was recorded, as a placeable Windows metafile.
    Bytes ToPlaceableMetafile() const;

private:
    SIZE m_size;
};

/// A metafile that has been read, placeable or plain. Lines, rectangles, ellipses, polygons, text and bitmaps are
/// drawn, with solid pens and brushes; other records are passed over.
class Metafile {
public:
    /// Nothing for a file of another kind, or one that is damaged or too large.
    static std::optional<Metafile> Read(ByteView file);

    /// In the file's own units. It is empty when the file does not say.
    SIZE size() const { return {std::abs(m_frame.width()), std::abs(m_frame.height())}; }
    int unitsPerInch() const { return m_unitsPerInch; }

    /// Stretches the picture to the rectangle, and draws nothing outside it.
    void Play(HDC dc, const RECT& rect) const;

private:
    RECT m_frame;
    int m_unitsPerInch = kPixelsPerInch;
    std::vector<MetafileRecord> m_records;
};
