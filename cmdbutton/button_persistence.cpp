// What the button stores with its form, and the saved defaults that a new one starts from.

#include "cmdbutton/command_button.h"
#include "resources/cmdbutton/strings.h"
#include "shared/control_module.h"
#include "shared/saved_defaults.h"

namespace {

std::string_view StoredName(DISPID id) {
    return CMXCmdCtrl::Properties().Find(id).storedName();
}

/// The keys of the font's rows.
FontKeys SavedFontKeys() {
    using namespace dispid;
    const auto key = [](DISPID id) { return CMXCmdCtrl::Properties().Find(id).savedKey(); };
    return {
        .name = key(kFontName),
        .defaultName = IDS_USUAL_FONT,
        .size = key(kFontSize),
        .bold = key(kFontBold),
        .italic = key(kFontItalic),
        .underline = key(kFontUnderline),
        .strikethrough = key(kFontStrikethru),
    };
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

}  // namespace

void CMXCmdCtrl::DoPropExchange(PropExchange& exchange) {
    using namespace dispid;
    using Self = CMXCmdCtrl;
    using Step = PropertyTable<Self>::Stored;
    static constexpr std::array<Step, 24> kStored{
        kLightColor,
        kShadeColor,
        kBorderColor,
        kDisabledColor,
        kChiselColor,
        kToggle,
        kSizePicture,
        kMouseFocus,
        +[](Self& button, PropExchange& form) {
            form.Exchange("OwnPicDisabled", button.m_disabledPictureIsGenerated);
        },
        DISPID_ENABLED,
        kBevelWidth,
        kButtonState,
        kCaptionPosition,
        +[](Self&, PropExchange& form) {
            int16_t colorSource = kCustomColors;  // the colours themselves are stored
            form.Exchange(StoredName(kColorSource), colorSource);
        },
        kDataMethod,
        kMultiLine,
        kChiselText,
        kStyle,
        kAppearance,
        kZoomFactor,
        +[](Self& button, PropExchange& form) { ExchangeLayout(form, button.m_layout); },
        kToolTip,
        kMousePointer,
        +[](Self& button, PropExchange& form) {
            form.Exchange(StoredName(kMouseIcon), button.m_mouseIcon);
            form.Exchange(StoredName(kPicture), button.m_picture);
            form.Exchange(StoredName(kPictureDisabled), button.m_pictureDisabled);
            form.Exchange(StoredName(kPictureDown), button.m_pictureDown);
        },
    };

    exchange.ExchangeVersion(kStoredVersion);
    Control::DoPropExchange(exchange);
    if (exchange.IsConverting()) {
        ConvertOlderProperties(exchange);
    } else {
        Properties().Find(DISPID_BORDERSTYLE).Exchange(*this, exchange);
    }
    Properties().Exchange(*this, exchange, kStored);

    if (exchange.IsLoading()) {
        m_methodCanRun = true;
        m_requestedEnabled = m_buttonEnabled;
    }
}

void CMXCmdCtrl::ConvertOlderProperties(PropExchange& exchange) {
    exchange.ConvertOlderFont(GetFontHolder());

    using namespace dispid;
    bool border = true;
    bool rounded = true;
    exchange.Exchange(StoredName(kBorder), border);
    exchange.Exchange(StoredName(kRoundedCorners), rounded);
    m_borderStyle = !border ? kNoBorder : rounded ? kRoundedBorder : kSquareBorder;

    int16_t colorSource = kCustomColors;
    exchange.Exchange(StoredName(kColorSource), colorSource);
    if (colorSource == kSystemColors) UseSystemColors();
}

void CMXCmdCtrl::OnResetState() {
    Control::OnResetState();
    SetCaption(AmbientDisplayName());
    ApplySavedDefaults();
    m_pressed = false;
    m_disabledPictureIsGenerated = false;
}

/// The colours, the size and the font are read through the stock properties.
void CMXCmdCtrl::ApplySavedDefaults() {
    const CMXSettingsStore& settings = ThisModule().GetSettings();
    ApplySavedColors(*this, settings, {IDS_KEY_BACKCOLOR, kButtonBuiltIns.backColor},
                     {IDS_KEY_FORECOLOR, kButtonBuiltIns.foreColor});
    Properties().ReadSaved(*this, settings);
    ApplySavedFont(*this, settings, SavedFontKeys());
}
