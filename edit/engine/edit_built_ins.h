#pragma once

#include <cstdint>

#include "platform/ole/units.h"
#include "platform/user/appearance.h"

/// The built-in values of the properties that every edit has: what a new edit reads where the settings file says
/// nothing, what a stored set that lacks the property gives, and what "Reset Default" puts into a page.
///
/// Justification and DataProperty are the two on which a stored set and a reset disagree. Stored, each defaults to
/// its first choice whatever the edit. Reset, the text edit is left-justified and bound by its Text, the date and
/// time edits are centred and the numeric edits right-justified, and those five are bound by their Value.
struct EditBuiltIns {
    OLE_COLOR backColor = SystemColor(COLOR_WINDOW);
    OLE_COLOR foreColor = SystemColor(COLOR_WINDOWTEXT);
    bool autoScroll = true;
    int16_t borderEffect = 0;
    int16_t borderStyle = 1;
    bool readOnly = false;
    bool eolTab = false;
    bool errorBeep = false;
    bool focusSelect = false;
    bool insert = true;
    bool hideSelection = true;
    /// Also what an empty FillChar stands for.
    char fillChar = '_';
    /// The I-beam.
    int16_t mousePointer = 3;

    int16_t storedJustification = 0;
    int16_t textJustification = 0;
    int16_t fixedFieldJustification = 1;
    int16_t numberJustification = 2;

    /// Text.
    int16_t storedDataProperty = 0;
    /// Text for the text edit, Value for the others.
    int16_t textDataProperty = 0;
    int16_t valueDataProperty = 2;
};

constexpr EditBuiltIns kEditBuiltIns;
