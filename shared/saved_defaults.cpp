/*
 * Carries values from the settings store into a control's size, colors and font, with a fallback
 * for what is absent or unusable.
 */
#include "shared/saved_defaults.h"

void ApplySavedSize(Control& control, const CMXSettingsStore& settings, int widthKey, int heightKey) {
    // An absent key reads as 0, so one missing, zero or negative entry fails the test below and
    // leaves both dimensions alone.
    const SIZE size{settings.ReadInt(widthKey, 0), settings.ReadInt(heightKey, 0)};
    if (size.cx > 0 && size.cy > 0) control.SetControlSize(size);
}

void ApplySavedColors(Control& control, const CMXSettingsStore& settings, SavedColor back, SavedColor fore) {
    const auto read = [&](SavedColor saved) {
        const OLE_COLOR color = settings.ReadColor(saved.key, saved.defaultValue);
        return IsValidColor(color) ? color : saved.defaultValue;
    };
    control.SetBackColor(read(back));
    control.SetForeColor(read(fore));
}

void ApplySavedFont(Control& control, const CMXSettingsStore& settings, const FontKeys& keys) {
    FONTDESC font;
    font.name = settings.ReadCString(keys.name, control.LoadString(keys.defaultName));
    // The default is read from the fresh FONTDESC, so an absent size keeps its initial points.
    font.SetPoints(settings.ReadFloat(keys.size, font.points()));
    font.SetBold(settings.ReadInt(keys.bold, 0) != 0);
    font.italic = settings.ReadInt(keys.italic, 0) != 0;
    font.underline = settings.ReadInt(keys.underline, 0) != 0;
    font.strikethrough = settings.ReadInt(keys.strikethrough, 0) != 0;
    control.GetFontHolder().SetDescription(font);
}
