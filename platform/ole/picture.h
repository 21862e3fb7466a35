#pragma once

#include "platform/gdi/objects.h"
#include "platform/kernel/byte_stream.h"
#include "platform/ole/dispatch.h"

enum PictureType : int16_t {
    PICTYPE_UNINITIALIZED = -1,
    PICTYPE_NONE = 0,
    PICTYPE_BITMAP = 1,
    PICTYPE_METAFILE = 2,
    PICTYPE_ICON = 3,
};

/// A picture never changes, so controls share it. Its properties are Type, Width and Height.
struct IPicture : IDispatch {
    using Base = IDispatch;
    static constexpr IID kIid = "{7BF80980-BF32-101A-8BBB-00AA00300CAB}"_guid;
    static constexpr std::string_view kTypeName = "IPictureDisp";

    virtual PictureType GetType() = 0;
    /// In HIMETRIC.
    virtual SIZE GetSize() = 0;
    /// Null unless the picture is of that type. The picture owns them.
    virtual HBITMAP GetBitmap() = 0;
    virtual HICON GetIcon() = 0;
    /// Stretches the picture to the rectangle.
    virtual void Render(HDC dc, const RECT& rect) = 0;
    /// What OleLoadPicture takes.
    virtual const Bytes& SaveAsFile() = 0;
};

/// In bytes: room for the largest bitmap that there can be, at 24 bits per pixel.
constexpr size_t kLargestPictureFile = 50 << 20;

/// From the contents of a picture file; no bytes give the empty picture. Throws CTL_E_INVALIDPICTURE for a file
/// that is damaged, too large or of an unknown kind.
Ref<IPicture> OleLoadPicture(ByteView file);

/// The picture owns the bitmap from now on. No bitmap gives the empty picture.
Ref<IPicture> OleCreatePicture(Bitmap bitmap);
