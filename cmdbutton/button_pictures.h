#pragma once

#include "cmdbutton/button_layout.h"
#include "platform/framework/holders.h"

/// Nothing for a holder without a picture.
std::optional<PictureExtent> MeasurePicture(const PictureHolder& picture, float zoom);

/// A copy of a bitmap picture in which every other pixel has the background's colour.
Ref<IPicture> FadedCopy(IPicture& picture, COLORREF background);
