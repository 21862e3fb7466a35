#pragma once

#include "platform/gdi/objects.h"

enum SystemBitmap {
    /// Four columns (clear, checked, and both again pressed) by three rows (check box, option button, grayed check
    /// box). In the older look it is monochrome and a cell is 14 x 13, its last column blank; in the newer look a
    /// cell is 13 x 13, with the button face around an option button.
    OBM_CHECKBOXES = 32759,
    /// The arrow on a combo box's button, black on the button face.
    OBM_COMBO = 32738,
};

/// A copy of its own for each caller, in the present look.
Bitmap LoadBitmap(SystemBitmap bitmap);
