#pragma once

#include "platform/gdi/geometry.h"

/// The colour for disabled text: the usual one, made darker when it would vanish on the background.
constexpr COLORREF LegibleOn(COLORREF background, COLORREF text) {
    constexpr uint8_t kStep = 64;
    const auto darker = [](uint8_t component) {
        return static_cast<uint8_t>(component >= kStep ? component - kStep : component);
    };
    return text != background ? text
                              : RGB(darker(GetRValue(text)), darker(GetGValue(text)), darker(GetBValue(text)));
}
