#pragma once

#include <optional>

#include "platform/gdi/image.h"
#include "platform/kernel/byte_stream.h"

// A metafile is a header and then records, all counted in 16-bit words. A placeable one has a further header first,
// which gives its size.

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr int kHeaderWords = 9;
/// Its length in two words, then its type.
constexpr size_t kRecordHeaderWords = 3;

enum RecordType : uint16_t {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_CREATEPALETTE = 0x00F7,
    META_SETBKMODE = 0x0102,
    META_SETPOLYFILLMODE = 0x0106,
    META_RESTOREDC = 0x0127,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_DELETEOBJECT = 0x01F0,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_SETBKCOLOR = 0x0201,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_SETPIXEL = 0x041F,
    META_TEXTOUT = 0x0521,
    META_POLYPOLYGON = 0x0538,
    META_ROUNDRECT = 0x061C,
    META_CREATEREGION = 0x06FF,
    META_DIBBITBLT = 0x0940,
    META_EXTTEXTOUT = 0x0A32,
    META_DIBSTRETCHBLT = 0x0B41,
    META_STRETCHDIB = 0x0F43,
};

/// Parameters lie in the reverse of the order in which the call takes them; structures and arrays keep their own
/// order. Positions count in words, and whatever a record lacks reads as 0.
struct MetafileRecord {
    RecordType type = META_EOF;
    Bytes parameters;
    std::optional<Image> bitmap;

    size_t wordCount() const { return parameters.size() / 2; }
    int word(size_t at) const { return ReadAt<int16_t>(parameters, 2 * at).value_or(0); }
    size_t count(size_t at) const { return static_cast<uint16_t>(word(at)); }
    uint32_t doubleWord(size_t at) const { return MAKELONG(word(at), word(at + 1)); }
    COLORREF color(size_t at) const { return doubleWord(at) & kWhite; }
    POINT point(size_t at) const { return {word(at + 1), word(at)}; }
    SIZE size(size_t at) const { return {word(at + 1), word(at)}; }
    std::string_view text(size_t at, size_t length) const { return AsText(Slice(parameters, 2 * at, length)); }
};
