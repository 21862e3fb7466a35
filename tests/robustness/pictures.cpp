#include "tests/robustness/pictures.h"

#include "platform/gdi/dib.h"
#include "platform/gdi/metafile.h"

std::vector<Bytes> PictureFiles() {
    const BITMAPINFO info{{8, 4}, 1, {kGray, kWhite}};
    const Bytes rows(info.rowSize() * info.size.cy, 0x5A);

    Bytes bitmap{'B', 'M'};
    Append<uint32_t>(bitmap, 0, 0, 0);
    AppendBytes(bitmap, PackDib(info, rows));

    // The same rows make an icon of half the height and its mask.
    Bytes icon;
    Append<uint16_t>(icon, 0, 1, 1, 0x0208, 0, 0, 0, 0, 0, 22, 0);
    AppendBytes(icon, PackDib(info, rows));

    const MetafileDC metafile{info.size};
    StretchDIBits(metafile, RECT::Of(info.size), info, rows);
    return {bitmap, icon, metafile.ToPlaceableMetafile()};
}
