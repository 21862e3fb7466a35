/*
 * Works out where the headings, the rows, the scroll bars and the corner between the bars lie,
 * computed anew from the fields at each call. A table tells what room an effect takes, and the
 * list's rectangle is what remains after the border, the headings' band and the bars. The
 * functions for rows and for the corner build on that rectangle, so a change to it moves them too.
 */
#include "vlist/list_layout.h"

#include <array>

#include "platform/user/appearance.h"

namespace {

/// The room that an effect takes.
struct EffectMetrics {
    /// How far it moves the origin of what it surrounds, across and down.
    int inset = 0;
    /// What it takes from the width and from the height.
    int loss = 0;
    /// How far it moves each edge of the list's bars.
    RECT verticalBar;
    RECT horizontalBar;
};

// Indexed by the value of Effect, so the entries must keep the order of the enumeration.
constexpr std::array<EffectMetrics, 5> kMetrics{{
    {},                                        // None
    {2, 4, {-1, 1, -1, -1}, {1, -2, 0, -2}},   // Pop
    {2, 4, {-2, 2, -2, -2}, {2, -2, -1, -2}},  // Drop
    {1, 4, {-2, 1, -2, -2}, {1, -2, -1, -2}},  // Shadow
    {2, 4, {-2, 2, -2, -2}, {2, -2, -2, -2}},  // Inset
}};

constexpr RECT kBarInsideWindowBorder{-1, 0, -2, -1};
constexpr RECT kHeadingTextInsideHeading{1, 1, -2, 1};
constexpr int kHeadingPadding = 2;

const EffectMetrics& MetricsOf(Effect effect) {
    // Plain is 5 and has no entry, so it takes that of None. A negative number turns into a huge
    // index and does the same.
    const auto index = static_cast<size_t>(effect);
    return kMetrics[index < kMetrics.size() ? index : 0];
}

RECT WithEdgesMoved(const RECT& rect, const RECT& by) {
    return {rect.left + by.left, rect.top + by.top, rect.right + by.right, rect.bottom + by.bottom};
}

}  // namespace

int ListLayout::GetBandHeight() const {
    const EffectMetrics& effect = MetricsOf(headingsEffect);
    // A row height of 16 under Pop gives 16 + 2 + 4 = 22: the heading starts at 2, is 18 high with
    // its padding, and leaves 2 below it.
    return rowHeight + effect.inset + effect.loss;
}

RECT ListLayout::GetHeadingRect() const {
    const EffectMetrics& effect = MetricsOf(headingsEffect);
    const bool padded = headingsEffect > Effect::None && headingsEffect <= Effect::Plain;
    return RECT::At({effect.inset, effect.inset},
                    {window.cx - effect.loss, rowHeight + (padded ? kHeadingPadding : 0)});
}

RECT ListLayout::GetHeadingTextRect() const {
    RECT rect = WithEdgesMoved(GetHeadingRect(), kHeadingTextInsideHeading);
    rect.right -= HorizontalBarHeight();
    return rect;
}

RECT ListLayout::GetListRect() const {
    const EffectMetrics& effect = MetricsOf(borderEffect);
    const int band = hasHeadings ? GetBandHeight() : 0;
    const int extraWidth = (borderEffect == Effect::Shadow ? 1 : 0) - (hasWindowBorder ? 1 : 0);
    return RECT::At({effect.inset, effect.inset + band}, {window.cx - VerticalBarWidth() - effect.loss + extraWidth,
                                                          window.cy - HorizontalBarHeight() - band - effect.loss});
}

int ListLayout::GetVisibleRows() const {
    // The division needs a row height above 0. A list 40 high with rows of 16 gives 2 + 1 = 3, and
    // GetRowRect cuts the third row to 32 through 40.
    return std::max(GetListRect().height(), 0) / rowHeight + 1;
}

RECT ListLayout::GetRowRect(int place) const {
    const RECT list = GetListRect();
    const int top = list.top + place * rowHeight;
    return {list.left, top, list.right, std::min(top + rowHeight, list.bottom)};
}

RECT ListLayout::GetVScrollRect() const {
    // The width comes from the system and not from hasVerticalBar, so the place can be asked for
    // before the bar exists.
    const RECT bar{window.cx - GetSystemMetrics(SM_CXVSCROLL),
                   hasHeadings && headingsEffect != Effect::Plain ? GetBandHeight() : 0, window.cx,
                   window.cy - HorizontalBarHeight()};
    return AllowForWindowBorder(WithEdgesMoved(bar, MetricsOf(borderEffect).verticalBar));
}

RECT ListLayout::GetHScrollRect() const {
    const RECT bar{0, window.cy - GetSystemMetrics(SM_CYHSCROLL), window.cx - VerticalBarWidth(), window.cy};
    return AllowForWindowBorder(WithEdgesMoved(bar, MetricsOf(borderEffect).horizontalBar));
}

RECT ListLayout::GetCornerRect() const {
    const RECT list = GetListRect();
    // Has no area unless both bars are there, as a missing one counts as 0.
    return RECT::At({list.right, list.bottom}, {VerticalBarWidth(), HorizontalBarHeight()});
}

int ListLayout::VerticalBarWidth() const {
    return hasVerticalBar ? GetSystemMetrics(SM_CXVSCROLL) : 0;
}

int ListLayout::HorizontalBarHeight() const {
    return hasHorizontalBar ? GetSystemMetrics(SM_CYHSCROLL) : 0;
}

RECT ListLayout::AllowForWindowBorder(const RECT& bar) const {
    return hasWindowBorder ? WithEdgesMoved(bar, kBarInsideWindowBorder) : bar;
}
