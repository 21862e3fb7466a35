// What the button stores with its form, and the saved defaults that a new one starts from.

#include "cmdbutton/command_button.h"
#include "resources/cmdbutton/strings.h"
#include "shared/control_module.h"
#include "shared/saved_defaults.h"

namespace {

constexpr FontKeys kFontKeys{
    .name = IDS_KEY_FONTNAME,
    .defaultName = IDS_USUAL_FONT,
    .size = IDS_KEY_FONTSIZE,
    .bold = IDS_KEY_FONTBOLD,
    .italic = IDS_KEY_FONTITALIC,
    .underline = IDS_KEY_FONTUNDERLINE,
    .strikethrough = IDS_KEY_FONTSTRIKETHRU,
};

void ExchangeColors(PropExchange& exchange, ButtonColors& colors) {
    const ButtonColors& builtIn = kButtonBuiltIns.colors;
    exchange.Exchange("LightColor", colors.light, builtIn.light);
    exchange.Exchange("ShadeColor", colors.shade, builtIn.shade);
    exchange.Exchange("BorderColor", colors.border, builtIn.border);
    exchange.Exchange("DisabledColor", colors.disabled, builtIn.disabled);
    exchange.Exchange("ChiselColor", colors.chisel, builtIn.chisel);
}

/// The picture's "right" and "bottom" hold its width and height.
void ExchangeLayout(PropExchange& exchange, ButtonLayout& layout) {
    const auto number = [&](std::string_view name, int value) {
        auto stored = Saturate<int16_t>(value);
        exchange.Exchange(name, stored);
        return stored;
    };
    const auto& [picture, caption] = layout;
    const POINT origin{number("rPic.left", picture.left), number("rPic.top", picture.top)};
    const SIZE size{number("rPic.right", picture.width()), number("rPic.bottom", picture.height())};
    layout = {RECT::At(origin, size),
              {number("rText.left", caption.left), number("rText.top", caption.top),
               number("rText.right", caption.right), number("rText.bottom", caption.bottom)}};
}

ButtonColors ReadColors(const CMXSettingsStore& settings) {
    const ButtonColors& builtIn = kButtonBuiltIns.colors;
    return {
        .light = settings.ReadColor(IDS_KEY_LIGHTCOLOR, builtIn.light),
        .shade = settings.ReadColor(IDS_KEY_SHADECOLOR, builtIn.shade),
        .border = settings.ReadColor(IDS_KEY_BORDERCOLOR, builtIn.border),
        .chisel = settings.ReadColor(IDS_KEY_CHISELCOLOR, builtIn.chisel),
        .disabled = settings.ReadColor(IDS_KEY_DISABLEDCOLOR, builtIn.disabled),
    };
}

}  // namespace

void CMXCmdCtrl::DoPropExchange(PropExchange& exchange) {
    exchange.ExchangeVersion(kStoredVersion);
    Control::DoPropExchange(exchange);
    if (exchange.IsConverting()) {
        ConvertOlderProperties(exchange);
    } else {
        exchange.Exchange("BorderStyle", m_borderStyle, kButtonBuiltIns.borderStyle);
    }
    int16_t colorSource = kCustomColors;  // the colours themselves are stored

    const ButtonBuiltIns& builtIn = kButtonBuiltIns;
    ExchangeColors(exchange, m_colors);
    exchange.Exchange("Toggle", m_toggle, builtIn.toggle);
    exchange.Exchange("SizePicture", m_sizePicture, builtIn.sizePicture);
    exchange.Exchange("MouseFocus", m_mouseFocus, builtIn.mouseFocus);
    exchange.Exchange("OwnPicDisabled", m_disabledPictureIsGenerated);
    exchange.Exchange("Enabled", m_buttonEnabled, builtIn.enabled);
    exchange.Exchange("BevelWidth", m_bevelWidth, builtIn.bevelWidth);
    exchange.Exchange("ButtonState", m_buttonState, builtIn.buttonState);
    exchange.Exchange("CaptionPosition", m_captionPosition, builtIn.captionPosition);
    exchange.Exchange("ColorSource", colorSource);
    exchange.Exchange("DataMethod", m_dataMethod, builtIn.dataMethod);
    exchange.Exchange("MultiLine", m_multiLine, builtIn.multiLine);
    exchange.Exchange("ChiselText", m_chiselText, builtIn.chiselText);
    exchange.Exchange("Style", m_style, builtIn.style);
    exchange.Exchange("Appearance", m_appearance, builtIn.appearance);
    exchange.Exchange("ZoomFactor", m_zoomFactor, builtIn.zoomFactor);
    ExchangeLayout(exchange, m_layout);
    exchange.Exchange("ToolTip", m_toolTip, builtIn.toolTip);
    exchange.Exchange("MousePointer", m_mousePointer, builtIn.mousePointer);
    exchange.Exchange("MouseIcon", m_mouseIcon);
    exchange.Exchange("Picture", m_picture);
    exchange.Exchange("PictureDisabled", m_pictureDisabled);
    exchange.Exchange("PictureDown", m_pictureDown);

    if (exchange.IsLoading()) {
        m_methodCanRun = true;
        m_requestedEnabled = m_buttonEnabled;
    }
}

void CMXCmdCtrl::ConvertOlderProperties(PropExchange& exchange) {
    exchange.ConvertOlderFont(GetFontHolder());

    bool border = true;
    bool rounded = true;
    exchange.Exchange("Border", border);
    exchange.Exchange("RoundedCorners", rounded);
    m_borderStyle = !border ? kNoBorder : rounded ? kRoundedBorder : kSquareBorder;

    int16_t colorSource = kCustomColors;
    exchange.Exchange("ColorSource", colorSource);
    if (colorSource == kSystemColors) UseSystemColors();
}

void CMXCmdCtrl::OnResetState() {
    Control::OnResetState();
    SetCaption(AmbientDisplayName());
    ApplySavedDefaults();
    m_pressed = false;
    m_disabledPictureIsGenerated = false;
}

/// The members hold the built-in values by now, which serve for the keys that are absent.
void CMXCmdCtrl::ApplySavedDefaults() {
    const CMXSettingsStore& settings = ThisModule().GetSettings();
    const auto read = [&](int key, auto& member) { member = settings.ReadInt(key, member); };

    ApplySavedColors(*this, settings, {IDS_KEY_BACKCOLOR, kButtonBuiltIns.backColor},
                     {IDS_KEY_FORECOLOR, kButtonBuiltIns.foreColor});
    m_colors = ReadColors(settings);
    read(IDS_KEY_BEVELWIDTH, m_bevelWidth);
    read(IDS_KEY_BUTTONSTATE, m_buttonState);
    read(IDS_KEY_TOGGLE, m_toggle);
    m_zoomFactor = settings.ReadFloat(IDS_KEY_ZOOMFACTOR, m_zoomFactor);
    read(IDS_KEY_CAPTIONPOSITION, m_captionPosition);
    read(IDS_KEY_BORDERSTYLE, m_borderStyle);
    read(IDS_KEY_SIZEPICTURE, m_sizePicture);
    read(IDS_KEY_MOUSEFOCUS, m_mouseFocus);
    read(IDS_KEY_MULTILINE, m_multiLine);
    read(IDS_KEY_CHISELTEXT, m_chiselText);
    read(IDS_KEY_STYLE, m_style);
    read(IDS_KEY_MOUSEPOINTER, m_mousePointer);
    ApplySavedFont(*this, settings, kFontKeys);
}
