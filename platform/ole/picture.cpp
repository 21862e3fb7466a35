/*
 * Wraps bitmaps, icons and metafiles as unchanging picture objects that can be drawn, measured and
 * saved. OleLoadPicture tries one reader after another and builds the class that fits, while
 * OleCreatePicture starts from a bitmap and writes the file itself. The base class keeps the type,
 * the HIMETRIC size and a copy of the file's bytes, so saving returns those bytes instead of
 * encoding again.
 */
#include "platform/ole/picture.h"

#include "platform/gdi/drawing.h"
#include "platform/gdi/metafile.h"
#include "platform/ole/members.h"
#include "platform/ole/picture_files.h"
#include "platform/ole/units.h"

namespace {

/// The empty picture, and the base of the others.
class Picture : public DispatchObject<IPicture> {
public:
    // The size is in HIMETRIC; derived classes convert before they pass it on.
    Picture(PictureType type, SIZE size, ByteView file)
        : m_type(type), m_size(size), m_file(file.begin(), file.end()) {}

    PictureType GetType() override { return m_type; }
    SIZE GetSize() override { return m_size; }
    HBITMAP GetBitmap() override { return {}; }
    HICON GetIcon() override { return {}; }
    void Render(HDC, const RECT&) override {}
    const Bytes& SaveAsFile() override { return m_file; }

    const InterfaceInfo& GetTypeInfo() override {
        static const InterfaceInfo table{
            "Picture",
            IDispatch::kIid,
            {
                property(3, "Type", [](Picture& picture) { return static_cast<int16_t>(picture.m_type); }),
                property(4, "Width", [](Picture& picture) { return picture.m_size.cx; }),
                property(5, "Height", [](Picture& picture) { return picture.m_size.cy; }),
            }};
        return table;
    }

private:
    PictureType m_type;
    SIZE m_size;
    Bytes m_file;
};

class BitmapPicture : public Picture {
public:
    BitmapPicture(Bitmap bitmap, SIZE size, ByteView file)
        : Picture(PICTYPE_BITMAP, PixelsToHimetric(size), file),
          m_pixels(RECT::Of(size)),
          m_bitmap(std::move(bitmap)) {}

    HBITMAP GetBitmap() override { return m_bitmap; }

    void Render(HDC dc, const RECT& rect) override {
        const MemoryDC source;
        // GDI can copy from a bitmap only while it is selected into a device context. Declared
        // after the context, the selection ends before the context does.
        const Selected keep{source, m_bitmap};
        StretchBlt(dc, rect, source, m_pixels);
    }

private:
    RECT m_pixels;
    Bitmap m_bitmap;
};

class IconPicture : public Picture {
public:
    IconPicture(const Image& image, ByteView file)
        : Picture(PICTYPE_ICON, PixelsToHimetric(image.size()), file), m_icon(image) {}

    HICON GetIcon() override { return m_icon; }
    void Render(HDC dc, const RECT& rect) override { DrawIcon(dc, rect, m_icon); }

private:
    Icon m_icon;
};

class MetafilePicture : public Picture {
public:
    MetafilePicture(Metafile metafile, ByteView file)
        : Picture(PICTYPE_METAFILE, HimetricSize(metafile), file), m_metafile(std::move(metafile)) {}

    void Render(HDC dc, const RECT& rect) override { m_metafile.Play(dc, rect); }

private:
    static SIZE HimetricSize(const Metafile& metafile) {
        // HIMETRIC is hundredths of a millimetre, 2540 to the inch: 2880 units at 1440 per inch
        // are 5080. MulDiv multiplies in 64 bits and rounds.
        const auto convert = [&](int length) { return MulDiv(length, kHimetricPerInch, metafile.unitsPerInch()); };
        return {convert(metafile.size().cx), convert(metafile.size().cy)};
    }

    Metafile m_metafile;
};

}  // namespace

Ref<IPicture> OleLoadPicture(ByteView file) {
    if (file.empty()) return Make<Picture>(PICTYPE_NONE, SIZE{}, file);
    // Checked before any reader runs, so an oversized file is never decoded.
    if (file.size() > kLargestPictureFile) throw OleError{CTL_E_INVALIDPICTURE};
    // A reader answers nothing both for another kind and for a damaged file, so a damaged bitmap
    // is also offered to the later readers before the error is thrown.
    if (const auto image = ReadBitmapFile(file)) return Make<BitmapPicture>(Bitmap{*image}, image->size(), file);
    if (const auto image = ReadIconFile(file)) return Make<IconPicture>(*image, file);
    // Not const, unlike the two above, since the metafile is moved into the picture.
    if (auto metafile = Metafile::Read(file)) return Make<MetafilePicture>(std::move(*metafile), file);
    throw OleError{CTL_E_INVALIDPICTURE};
}

Ref<IPicture> OleCreatePicture(Bitmap bitmap) {
    const std::optional<BITMAP> format = GetObject(bitmap);
    // A bitmap that GDI cannot describe, such as a null one, becomes the empty picture.
    if (!format) return OleLoadPicture({});
    // The file has to be written before the next line moves the bitmap away. It gives SaveAsFile
    // something that OleLoadPicture can read back.
    const Bytes file = WriteBitmapFile(bitmap, format->size);
    return Make<BitmapPicture>(std::move(bitmap), format->size, file);
}
