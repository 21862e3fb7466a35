// The button's class: its properties, methods and events.

#include "cmdbutton/command_button.h"
#include "resources/cmdbutton/resources.h"
#include "resources/cmdbutton/strings.h"
#include "shared/font_members.h"
#include "shared/mouse_pointer.h"

using namespace dispid;

/// The properties that need no setter of their own are made by kind.
struct CMXCmdCtrl::Members {
    using Self = CMXCmdCtrl;

    /// From 0 to `highest`: the Booleans among them refuse -1.
    template <class T>
    static Member upTo(auto highest, DISPID id, std::string_view name, T Self::*field, int refusal, Stale stale) {
        using Argument = std::conditional_t<std::same_as<T, bool>, BOOL, T>;
        return property(id, name, field, [=](Self& button, Argument value) {
            button.Require(value >= 0 && value <= static_cast<int>(highest), refusal);
            button.*field = value;
            button.PropertyChanged(id, stale);
        });
    }

    /// `isShown` tells whether the button is drawn with that colour just now.
    static Member color(DISPID id, std::string_view name, OLE_COLOR ButtonColors::*field,
                        bool (*isShown)(const Self&) = nullptr) {
        return property(
            id, name, [=](Self& button) { return button.m_colors.*field; },
            [=](Self& button, OLE_COLOR value) {
                button.m_colors.*field = value;
                button.PropertyChanged(id, !isShown || isShown(button) ? Stale::Pixels : Stale::Nothing);
            });
    }

    static Member picture(DISPID id, std::string_view name, PictureHolder Self::*field, auto setter) {
        return property(
            id, name, [=](Self& button) { return ReadPicture(button, button.*field); }, setter);
    }

    static Member font(DISPID id, std::string_view name, FontAttribute attribute) {
        return fontMember(id, name, attribute, {[](Control& control, DISPID changed) {
                              static_cast<Self&>(control).PropertyChanged(changed, Stale::Layout);
                          }});
    }

    static bool IsChiselled(const Self& button) { return button.m_chiselText != 0; }
    static bool IsDisabled(const Self& button) { return !button.m_buttonEnabled; }
    static bool IsUp(const Self& button) { return !button.IsDown(); }
    static bool HasBorder(const Self& button) { return button.m_borderStyle != kNoBorder; }
    static bool HasRoundedCorners(const Self& button) { return button.m_borderStyle == kRoundedBorder; }
    static int16_t GetColorSource(const Self&) { return kCustomColors; }
    static int32_t GetHeight(const Self& button) { return button.GetControlSize().cy; }
    static int32_t GetWidth(const Self& button) { return button.GetControlSize().cx; }
    static void OnStyleChanged(Self& button) { button.PropertyChanged(kStyle, Stale::Layout); }
    static void AboutBox(Self&) { ShowAboutBox(kButtonAbout); }

    static std::vector<Member> Dispatch();
};

std::vector<Member> CMXCmdCtrl::Members::Dispatch() {
    constexpr uint32_t kOlderPropertiesHelp = 3921;
    return {
        memberProperty(kStyle, "Style", &Self::m_style, OnStyleChanged).ofEnum("enumStyle").withHelp(153),
        memberProperty(kDataSource, "DataSource", &Self::m_dataSource, &Self::OnDataSourceChanged).bindable(),
        font(kFontName, "FontName", FontAttribute::Name),
        font(kFontBold, "FontBold", FontAttribute::Bold),
        font(kFontItalic, "FontItalic", FontAttribute::Italic),
        font(kFontUnderline, "FontUnderline", FontAttribute::Underline),
        font(kFontSize, "FontSize", FontAttribute::Size),
        font(kFontStrikethru, "FontStrikethru", FontAttribute::Strikethrough),
        picture(kPicture, "Picture", &Self::m_picture, &Self::SetPicture).withHelp(117),
        color(kLightColor, "LightColor", &ButtonColors::light).withHelp(81),
        color(kShadeColor, "ShadeColor", &ButtonColors::shade).withHelp(141),
        color(kBorderColor, "BorderColor", &ButtonColors::border).withHelp(59),
        upTo(kWidestBevel, kBevelWidth, "BevelWidth", &Self::m_bevelWidth, IDS_BAD_BEVELWIDTH, Stale::Layout)
            .withHelp(71),
        property(kButtonState, "ButtonState", &Self::m_buttonState, &Self::SetButtonState)
            .ofEnum("enumBtnState")
            .withHelp(51),
        property(kToggle, "Toggle", &Self::m_toggle, &Self::SetToggle).withHelp(169),
        property(kZoomFactor, "ZoomFactor", &Self::m_zoomFactor, &Self::SetZoomFactor).withHelp(193),
        upTo(CaptionPosition::Overlaid, kCaptionPosition, "CaptionPosition", &Self::m_captionPosition,
             IDS_BAD_CAPTIONPOSITION, Stale::Layout)
            .ofEnum("enumCapPos")
            .withHelp(39),
        property(kRoundedCorners, "RoundedCorners", HasRoundedCorners, &Self::SetRoundedCorners)
            .hidden()
            .runTimeRead()
            .withHelp(kOlderPropertiesHelp),
        property(kBorder, "Border", HasBorder, &Self::SetBorder)
            .hidden()
            .runTimeRead()
            .withHelp(kOlderPropertiesHelp),
        property(kColorSource, "ColorSource", GetColorSource, &Self::SetColorSource)
            .ofEnum("enumClrSource")
            .hidden()
            .runTimeRead()
            .withHelp(27),
        property(kValue, "Value", IsUp, &Self::SetValue).asDefault().runTimeRead().withHelp(181),
        upTo(TRUE, kSizePicture, "SizePicture", &Self::m_sizePicture, IDS_BAD_SIZEPICTURE, Stale::Layout)
            .withHelp(149),
        upTo(TRUE, kMouseFocus, "MouseFocus", &Self::m_mouseFocus, IDS_BAD_MOUSEFOCUS, Stale::Pixels).withHelp(85),
        picture(kPictureDown, "PictureDown", &Self::m_pictureDown, &Self::SetPictureDown).withHelp(125),
        picture(kPictureDisabled, "PictureDisabled", &Self::m_pictureDisabled, &Self::SetPictureDisabled)
            .withHelp(121),
        property(kDataMethod, "DataMethod", &Self::m_dataMethod, &Self::SetDataMethod)
            .ofEnum("enumDataMethod")
            .withHelp(19),
        upTo(MultiLine::Right, kMultiLine, "MultiLine", &Self::m_multiLine, IDS_BAD_MULTILINE, Stale::Layout)
            .ofEnum("enumMultiLine")
            .withHelp(101),
        color(kChiselColor, "ChiselColor", &ButtonColors::chisel, IsChiselled).withHelp(35),
        upTo(ChiselText::Raised, kChiselText, "ChiselText", &Self::m_chiselText, IDS_BAD_CHISELTEXT, Stale::Pixels)
            .ofEnum("enumChiselType")
            .withHelp(31),
        color(kDisabledColor, "DisabledColor", &ButtonColors::disabled, IsDisabled).withHelp(7),
        property(kToolTip, "ToolTip", &Self::m_toolTip, &Self::SetToolTip).withHelp(173),
        property(kMousePointer, "MousePointer", &Self::m_mousePointer, &Self::SetMousePointer).ofEnum("enumMP"),
        picture(kMouseIcon, "MouseIcon", &Self::m_mouseIcon, &Self::SetMouseIcon),
        property(kHdnHeight, "HdnHeight", GetHeight).hidden(),
        property(kHdnWidth, "HdnWidth", GetWidth).hidden(),
        property(kBookmark, "Bookmark", &Self::m_bookmark, &Self::SetBookmark).withHelp(67),
        upTo(1, kAppearance, "Appearance", &Self::m_appearance, IDS_BAD_APPEARANCE, Stale::Nothing)
            .ofEnum("enumAP")
            .hidden(),
        stockMember(DISPID_BACKCOLOR),
        stockMember(DISPID_FORECOLOR),
        stockMember(DISPID_FONT),
        stockMember(DISPID_CAPTION),
        stockMember(DISPID_HWND),
        upTo(kSquareBorder, DISPID_BORDERSTYLE, "BorderStyle", &Self::m_borderStyle, IDS_BAD_BORDERSTYLE,
             Stale::Layout)
            .ofEnum("enumBS"),
        property(DISPID_ENABLED, "Enabled", &Self::m_buttonEnabled, &Self::SetButtonEnabled),
        stockMember(DISPID_DOCLICK),
        method(DISPID_ABOUTBOX, "AboutBox", AboutBox),
    };
}

const ControlClass& CMXCmdCtrl::Class() {
    static const ControlClass controlClass{
        .type = {"MXCmdBtn",
                 CLSID_MXCmdCtrl,
                 {"_DMXCmd", IID_DMXCmd, Members::Dispatch()},
                 {"_DMXCmdEvents",
                  IID_DMXCmdEvents,
                  {
                      stockEvent(DISPID_CLICK),
                      stockEvent(DISPID_KEYDOWN),
                      stockEvent(DISPID_KEYPRESS),
                      stockEvent(DISPID_KEYUP),
                      stockEvent(DISPID_MOUSEDOWN),
                      stockEvent(DISPID_MOUSEMOVE),
                      stockEvent(DISPID_MOUSEUP),
                      stockEvent(DISPID_ERROREVENT),
                      event(kQueryMethod, "QueryMethod", {byReference<int16_t>("Cancel")}),
                  }}},
        .progId = "MXCMD.MXCmdCtrl.1",
        .nameId = IDS_MXCMD,
        .toolboxBitmap = IDB_MXCMD,
        .miscStatus = ControlClass::kUsualMiscStatus | OLEMISC_ACTSLIKEBUTTON,
        .pages = {CLSID_MXCmdPropPage, CLSID_ColorPropPage, CLSID_FontPropPage, CLSID_PicturePropPage},
        .create = CreateObject<CMXCmdCtrl>,
    };
    return controlClass;
}
