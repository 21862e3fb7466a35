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
    exchange.Exchange("LightColor", colors.light, kUsualColors.light);
    exchange.Exchange("ShadeColor", colors.shade, kUsualColors.shade);
    exchange.Exchange("BorderColor", colors.border, kUsualColors.border);
    exchange.Exchange("DisabledColor", colors.disabled, kUsualColors.disabled);
    exchange.Exchange("ChiselColor", colors.chisel, kUsualColors.chisel);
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
    return {
        .light = settings.ReadColor(IDS_KEY_LIGHTCOLOR, kUsualColors.light),
        .shade = settings.ReadColor(IDS_KEY_SHADECOLOR, kUsualColors.shade),
        .border = settings.ReadColor(IDS_KEY_BORDERCOLOR, kUsualColors.border),
        .chisel = settings.ReadColor(IDS_KEY_CHISELCOLOR, kUsualColors.chisel),
        .disabled = settings.ReadColor(IDS_KEY_DISABLEDCOLOR, kUsualColors.disabled),
    };
}

}  // namespace

void CMXCmdCtrl::DoPropExchange(PropExchange& exchange) {
    exchange.ExchangeVersion(kStoredVersion);
    Control::DoPropExchange(exchange);
    if (exchange.IsConverting()) {
        ConvertOlderProperties(exchange);
    } else {
        exchange.Exchange("BorderStyle", m_borderStyle, kRoundedBorder);
    }
    int16_t colorSource = kCustomColors;  // the colours themselves are stored

    ExchangeColors(exchange, m_colors);
    exchange.Exchange("Toggle", m_toggle, false);
    exchange.Exchange("SizePicture", m_sizePicture, false);
    exchange.Exchange("MouseFocus", m_mouseFocus, true);
    exchange.Exchange("OwnPicDisabled", m_disabledPictureIsGenerated);
    exchange.Exchange("Enabled", m_buttonEnabled, true);
    exchange.Exchange("BevelWidth", m_bevelWidth, kUsualBevelWidth);
    exchange.Exchange("ButtonState", m_buttonState, kButtonUp);
    exchange.Exchange("CaptionPosition", m_captionPosition, 0);
    exchange.Exchange("ColorSource", colorSource);
    exchange.Exchange("DataMethod", m_dataMethod, 0);
    exchange.Exchange("MultiLine", m_multiLine, 0);
    exchange.Exchange("ChiselText", m_chiselText, 0);
    exchange.Exchange("Style", m_style, kCommandStyle);
    exchange.Exchange("Appearance", m_appearance, 1);
    exchange.Exchange("ZoomFactor", m_zoomFactor, 1);
    ExchangeLayout(exchange, m_layout);
    exchange.Exchange("ToolTip", m_toolTip, "");
    exchange.Exchange("MousePointer", m_mousePointer, 0);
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

    ApplySavedColors(*this, settings, {IDS_KEY_BACKCOLOR, kUsualBackColor}, {IDS_KEY_FORECOLOR, kUsualForeColor});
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
