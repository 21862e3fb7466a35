#pragma once

#include <cstdint>

#include "platform/ole/units.h"

// The values of the button's properties.

enum class CaptionPosition : int16_t { Top, Bottom, Left, Right, Overlaid };
enum class MultiLine : int16_t { None, Center, Left, Right };
enum class ChiselText : int16_t { None, Inset, Raised };
enum class DataMethod : int16_t { None, AddNew, Delete, Update, Bookmark, First, Last, Next, Previous };

/// Stored values are not checked when they are loaded, so they are checked when they are used.
template <class Enum>
constexpr Enum EnumOr(int16_t value, Enum last, Enum otherwise) {
    return value >= 0 && value <= static_cast<int16_t>(last) ? static_cast<Enum>(value) : otherwise;
}

// ButtonState. Any other value than down counts as up.
constexpr int16_t kButtonDown = 0;
constexpr int16_t kButtonUp = 1;

// BorderStyle. Any other value counts as square.
constexpr int16_t kNoBorder = 0;
constexpr int16_t kRoundedBorder = 1;
constexpr int16_t kSquareBorder = 2;

// Style. Any other value has the bevel of the bar, but shows the focus.
constexpr int16_t kCommandStyle = 0;
constexpr int16_t kButtonBarStyle = 1;

// ColorSource.
constexpr int16_t kCustomColors = 0;
constexpr int16_t kSystemColors = 1;

constexpr int16_t kUsualBevelWidth = 2;
constexpr int16_t kWidestBevel = 10;
/// The room that a border takes, the ring which marks the default button included.
constexpr int kBorderWidth = 2;
constexpr int kBarBevelWidth = 2;

constexpr int16_t kLastSystemPointer = 15;
constexpr int16_t kCustomPointer = 99;

constexpr OLE_COLOR kUsualBackColor = SystemColor(COLOR_BTNFACE);
constexpr OLE_COLOR kUsualForeColor = SystemColor(COLOR_BTNTEXT);

/// The colours beside BackColor and ForeColor.
struct ButtonColors {
    OLE_COLOR light = SystemColor(COLOR_BTNHIGHLIGHT);
    OLE_COLOR shade = SystemColor(COLOR_BTNSHADOW);
    OLE_COLOR border = SystemColor(COLOR_WINDOWFRAME);
    OLE_COLOR chisel = SystemColor(COLOR_BTNHIGHLIGHT);
    OLE_COLOR disabled = SystemColor(COLOR_GRAYTEXT);
};

constexpr ButtonColors kUsualColors;
