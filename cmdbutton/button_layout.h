#pragma once

#include <optional>

#include "cmdbutton/button_types.h"

/// Between the bevel and a fitted picture, and between that and the caption.
constexpr int kMargin = 2;

/// In pixels from the control's corner. Positions and sizes fit into 16 bits.
struct ButtonLayout {
    RECT picture;
    RECT caption;
};

struct PictureExtent {
    /// With the zoom applied.
    SIZE size;
    /// Width by height, before the zoom.
    float aspect = 1;
};

struct ButtonContents {
    SIZE controlSize;
    /// What the border and the bevel take on each side.
    int inset = 0;
    std::optional<PictureExtent> picture;
    std::optional<SIZE> caption;
    CaptionPosition captionPosition = CaptionPosition::Top;
    /// The picture takes all the room that there is, keeping its aspect.
    bool fitPicture = false;
};

/// An absent picture becomes empty where it was; an absent caption keeps its rectangle.
ButtonLayout LayOutButton(const ButtonContents& contents, const ButtonLayout& previous);
