#pragma once

#include "edit/engine/edit_built_ins.h"
#include "resources/edit/strings.h"
#include "shared/saved_defaults.h"

/// What the edits and the label keep alike in the settings file.
inline void ApplySavedColorsAndFont(Control& control, const CMXSettingsStore& settings) {
    ApplySavedColors(control, settings, {IDS_KEY_BACKCOLOR, kEditBuiltIns.backColor},
                     {IDS_KEY_FORECOLOR, kEditBuiltIns.foreColor});
    ApplySavedFont(control, settings,
                   {IDS_KEY_FONTNAME, IDS_DEFAULT_FONT, IDS_KEY_FONTSIZE, IDS_KEY_FONTBOLD, IDS_KEY_FONTITALIC,
                    IDS_KEY_FONTUNDERLINE, IDS_KEY_FONTSTRIKETHRU});
}
