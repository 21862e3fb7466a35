#pragma once

#include "platform/framework/control.h"
#include "shared/settings_store.h"

// The saved defaults that most controls read alike. A value that its property would refuse is passed over.

/// The size stays as it is unless both keys are there.
void ApplySavedSize(Control& control, const CMXSettingsStore& settings, int widthKey, int heightKey);

struct SavedColor {
    int key;
    OLE_COLOR defaultValue;
};

/// Through the stock setters.
void ApplySavedColors(Control& control, const CMXSettingsStore& settings, SavedColor back, SavedColor fore);

struct FontKeys {
    int name;
    /// The string with the face to take when none is saved.
    int defaultName;
    int size;
    int bold;
    int italic;
    int underline;
    int strikethrough;
};

void ApplySavedFont(Control& control, const CMXSettingsStore& settings, const FontKeys& keys);
