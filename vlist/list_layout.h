#pragma once

#include "vlist/effects.h"

/// Where the parts of the list lie. It is all reckoned from the window's outer size, but in client coordinates.
struct ListLayout {
    SIZE window;
    /// Of a row's text and of a heading's alike.
    int rowHeight = 0;
    Effect borderEffect = Effect::None;
    Effect headingsEffect = Effect::Plain;
    bool hasWindowBorder = false;
    bool hasHeadings = false;
    bool hasVerticalBar = false;
    bool hasHorizontalBar = false;

    /// Of the headings with their effect.
    int GetBandHeight() const;
    RECT GetHeadingRect() const;
    /// The part of that which the headings paint.
    RECT GetHeadingTextRect() const;

    RECT GetListRect() const;
    /// Those that fit wholly, and one more.
    int GetVisibleRows() const;
    /// Of the row at that place from the top, cut at the list's bottom.
    RECT GetRowRect(int place) const;

    RECT GetVScrollRect() const;
    RECT GetHScrollRect() const;
    /// Where the two bars meet.
    RECT GetCornerRect() const;

private:
    int VerticalBarWidth() const;
    int HorizontalBarHeight() const;
    RECT AllowForWindowBorder(const RECT& bar) const;
};
