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

constexpr int16_t kWidestBevel = 10;
/// The room that a border takes, the ring which marks the default button included.
constexpr int kBorderWidth = 2;
constexpr int kBarBevelWidth = 2;

constexpr int16_t kLastSystemPointer = 15;
constexpr int16_t kCustomPointer = 99;

/// The colours beside BackColor and ForeColor.
struct ButtonColors {
    OLE_COLOR light = SystemColor(COLOR_BTNHIGHLIGHT);
    OLE_COLOR shade = SystemColor(COLOR_BTNSHADOW);
    OLE_COLOR border = SystemColor(COLOR_WINDOWFRAME);
    OLE_COLOR chisel = SystemColor(COLOR_BTNHIGHLIGHT);
    OLE_COLOR disabled = SystemColor(COLOR_GRAYTEXT);
};

/// The button's built-in values: what a new button reads where the settings file says nothing, what a stored set
/// that lacks the property gives, and what "Reset Default" puts into the page. The system's colours are also
/// what a ColorSource of 1 chooses.
struct ButtonBuiltIns {
    OLE_COLOR backColor = SystemColor(COLOR_BTNFACE);
    OLE_COLOR foreColor = SystemColor(COLOR_BTNTEXT);
    ButtonColors colors;
    /// Three-dimensional.
    int16_t appearance = 1;
    int16_t style = kCommandStyle;
    int16_t borderStyle = kRoundedBorder;
    int16_t bevelWidth = 2;
    int16_t captionPosition = static_cast<int16_t>(CaptionPosition::Top);
    int16_t multiLine = static_cast<int16_t>(MultiLine::None);
    int16_t chiselText = static_cast<int16_t>(ChiselText::None);
    float zoomFactor = 1;
    bool sizePicture = false;
    int16_t buttonState = kButtonUp;
    bool toggle = false;
    bool mouseFocus = true;
    bool enabled = true;
    int16_t mousePointer = 0;
    int16_t dataMethod = static_cast<int16_t>(DataMethod::None);
    const char* toolTip = "";
};

constexpr ButtonBuiltIns kButtonBuiltIns;
