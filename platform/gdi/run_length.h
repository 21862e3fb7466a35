#pragma once

#include "platform/gdi/dib.h"

/// The pixels of a BI_RLE8 or BI_RLE4 bitmap. Those that the runs skip take the table's first colour, and those
/// that lie outside the bitmap are dropped. Nothing when the runs end too soon.
std::optional<Image> DecodeRuns(const BITMAPINFO& info, ByteView runs);
