#pragma once

#include "platform/gdi/device_context.h"

/// A context that records StretchDIBits calls into a picture of the given size in pixels.
class MetafileDC : public Owned<HDC> {
public:
    explicit MetafileDC(SIZE size);

    /// What was recorded, as a placeable Windows metafile.
    Bytes ToPlaceableMetafile() const;

private:
    SIZE m_size;
};
