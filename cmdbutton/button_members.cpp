// The button's class: its properties, methods and events.

#include "cmdbutton/command_button.h"
#include "resources/cmdbutton/page_dialog.h"
#include "resources/cmdbutton/resources.h"
#include "resources/cmdbutton/strings.h"
#include "shared/font_members.h"
#include "shared/mouse_pointer.h"

using namespace dispid;

/// The properties that need no setter of their own are made by kind.
struct CMXCmdCtrl::Members {
    using Self = CMXCmdCtrl;
    using Row = PropertyRow<Self>;

    /// The report of a change, with what it makes stale.
    static ChangeAction<Self> Redraws(Stale stale) {
        return [stale](Self& button, const Written& written) { button.Accepted(written.id, stale); };
    }
    /// The same for a colour, which repaints only if `isShown` tells that the button is drawn with it just now.
    static ChangeAction<Self> RedrawsIfShown(bool (*isShown)(const Self&)) {
        return [isShown](Self& button, const Written& written) {
            button.Accepted(written.id, !isShown || isShown(button) ? Stale::Pixels : Stale::Nothing);
        };
    }
    static Row color(DISPID id, std::string_view name, OLE_COLOR ButtonColors::*field,
                     bool (*isShown)(const Self&) = nullptr) {
        const Place<Self, OLE_COLOR> place = [=](Self& button) -> OLE_COLOR& { return button.m_colors.*field; };
        return Row::color(id, name, place, kButtonBuiltIns.colors.*field, RedrawsIfShown(isShown));
    }

    /// Saved and reset with the stock font.
    static Row font(DISPID id, std::string_view name, FontAttribute attribute, int savedKey, Variant builtIn) {
        const Member member = fontMember(id, name, attribute, {[](Control& control, DISPID changed) {
                                             static_cast<Self&>(control).Accepted(changed, Stale::Layout);
                                         }});
        return Row{member}.savedAs(savedKey).readByHand().resetOnPageTo(std::move(builtIn));
    }

    static bool IsChiselled(const Self& button) { return button.m_chiselText != 0; }
    static bool IsDisabled(const Self& button) { return !button.m_buttonEnabled; }
    static bool IsUp(const Self& button) { return !button.IsDown(); }
    static bool HasBorder(const Self& button) { return button.m_borderStyle != kNoBorder; }
    static bool HasRoundedCorners(const Self& button) { return button.m_borderStyle == kRoundedBorder; }
    static int16_t GetColorSource(const Self&) { return kCustomColors; }
    static int32_t GetHeight(const Self& button) { return button.GetControlSize().cy; }
    static int32_t GetWidth(const Self& button) { return button.GetControlSize().cx; }
    static void OnStyleChanged(Self& button, int16_t style) {
        button.m_style = style;
        button.Accepted(kStyle, Stale::Layout);
    }
    static void AboutBox(Self&) { ShowAboutBox(kButtonAbout); }

    static std::vector<Row> Rows();
};

std::vector<PropertyRow<CMXCmdCtrl>> CMXCmdCtrl::Members::Rows() {
    constexpr uint32_t kOlderPropertiesHelp = 3921;
    const ButtonBuiltIns& builtIn = kButtonBuiltIns;
    const FONTDESC usualFont;
    return RowsOf<Self>(
        plain(kStyle, "Style", &Self::m_style, builtIn.style, OnStyleChanged)
            .ofEnum("enumStyle")
            .withHelp(153)
            .savedAs(IDS_KEY_STYLE)
            .onPage(row::index(IDC_STYLE)),
        memberProperty(kDataSource, "DataSource", &Self::m_dataSource, &Self::OnDataSourceChanged).bindable(),
        font(kFontName, "FontName", FontAttribute::Name, IDS_KEY_FONTNAME, usualFont.name).onPage(row::text(235)),
        font(kFontBold, "FontBold", FontAttribute::Bold, IDS_KEY_FONTBOLD, false).onPage(row::check(237)),
        font(kFontItalic, "FontItalic", FontAttribute::Italic, IDS_KEY_FONTITALIC, false).onPage(row::check(238)),
        font(kFontUnderline, "FontUnderline", FontAttribute::Underline, IDS_KEY_FONTUNDERLINE, false)
            .onPage(row::check(239)),
        font(kFontSize, "FontSize", FontAttribute::Size, IDS_KEY_FONTSIZE, usualFont.points())
            .onPage(row::real(236)),
        font(kFontStrikethru, "FontStrikethru", FontAttribute::Strikethrough, IDS_KEY_FONTSTRIKETHRU, false)
            .onPage(row::check(240)),
        Row::picture(kPicture, "Picture", &Self::m_picture, &Self::SetPicture).withHelp(117),
        color(kLightColor, "LightColor", &ButtonColors::light)
            .withHelp(81)
            .savedAs(IDS_KEY_LIGHTCOLOR)
            .onPage(row::longInteger(226)),
        color(kShadeColor, "ShadeColor", &ButtonColors::shade)
            .withHelp(141)
            .savedAs(IDS_KEY_SHADECOLOR)
            .onPage(row::longInteger(227)),
        color(kBorderColor, "BorderColor", &ButtonColors::border)
            .withHelp(59)
            .savedAs(IDS_KEY_BORDERCOLOR)
            .onPage(row::longInteger(228)),
        Row::choice(kBevelWidth, "BevelWidth", &Self::m_bevelWidth, builtIn.bevelWidth, kWidestBevel,
                    IDS_BAD_BEVELWIDTH, Redraws(Stale::Layout))
            .withHelp(71)
            .savedAs(IDS_KEY_BEVELWIDTH)
            .onPage(row::integer(IDC_BEVELWIDTH).within(1, kWidestBevel)),
        plain(kButtonState, "ButtonState", &Self::m_buttonState, builtIn.buttonState, &Self::SetButtonState)
            .ofEnum("enumBtnState")
            .withHelp(51)
            .savedAs(IDS_KEY_BUTTONSTATE)
            .onPage(row::check(IDC_BUTTONSTATE)),
        plain(kToggle, "Toggle", &Self::m_toggle, builtIn.toggle, &Self::SetToggle)
            .withHelp(169)
            .savedAs(IDS_KEY_TOGGLE)
            .onPage(row::check(IDC_TOGGLE)),
        plain(kZoomFactor, "ZoomFactor", &Self::m_zoomFactor, builtIn.zoomFactor, &Self::SetZoomFactor)
            .withHelp(193)
            .savedAs(IDS_KEY_ZOOMFACTOR)
            .onPage(row::real(IDC_ZOOMFACTOR)),
        Row::choice(kCaptionPosition, "CaptionPosition", &Self::m_captionPosition, builtIn.captionPosition,
                    CaptionPosition::Overlaid, IDS_BAD_CAPTIONPOSITION, Redraws(Stale::Layout))
            .ofEnum("enumCapPos")
            .withHelp(39)
            .savedAs(IDS_KEY_CAPTIONPOSITION)
            .onPage(row::index(IDC_CAPTIONPOSITION)),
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
        Row::flag(kSizePicture, "SizePicture", &Self::m_sizePicture, builtIn.sizePicture, IDS_BAD_SIZEPICTURE,
                  Redraws(Stale::Layout))
            .withHelp(149)
            .savedAs(IDS_KEY_SIZEPICTURE)
            .onPage(row::check(IDC_SIZEPICTURE)),
        Row::flag(kMouseFocus, "MouseFocus", &Self::m_mouseFocus, builtIn.mouseFocus, IDS_BAD_MOUSEFOCUS,
                  Redraws(Stale::Pixels))
            .withHelp(85)
            .savedAs(IDS_KEY_MOUSEFOCUS)
            .onPage(row::check(IDC_MOUSEFOCUS)),
        Row::picture(kPictureDown, "PictureDown", &Self::m_pictureDown, &Self::SetPictureDown).withHelp(125),
        Row::picture(kPictureDisabled, "PictureDisabled", &Self::m_pictureDisabled, &Self::SetPictureDisabled)
            .withHelp(121),
        plain(kDataMethod, "DataMethod", &Self::m_dataMethod, builtIn.dataMethod, &Self::SetDataMethod)
            .ofEnum("enumDataMethod")
            .withHelp(19)
            .onPage(row::index(IDC_DATAMETHOD)),
        Row::choice(kMultiLine, "MultiLine", &Self::m_multiLine, builtIn.multiLine, MultiLine::Right,
                    IDS_BAD_MULTILINE, Redraws(Stale::Layout))
            .ofEnum("enumMultiLine")
            .withHelp(101)
            .savedAs(IDS_KEY_MULTILINE)
            .onPage(row::index(IDC_MULTILINE)),
        color(kChiselColor, "ChiselColor", &ButtonColors::chisel, IsChiselled)
            .withHelp(35)
            .savedAs(IDS_KEY_CHISELCOLOR)
            .onPage(row::longInteger(229)),
        Row::choice(kChiselText, "ChiselText", &Self::m_chiselText, builtIn.chiselText, ChiselText::Raised,
                    IDS_BAD_CHISELTEXT, Redraws(Stale::Pixels))
            .ofEnum("enumChiselType")
            .withHelp(31)
            .savedAs(IDS_KEY_CHISELTEXT)
            .onPage(row::index(IDC_CHISELTEXT)),
        color(kDisabledColor, "DisabledColor", &ButtonColors::disabled, IsDisabled)
            .withHelp(7)
            .savedAs(IDS_KEY_DISABLEDCOLOR)
            .onPage(row::longInteger(230)),
        plain(kToolTip, "ToolTip", &Self::m_toolTip, builtIn.toolTip, &Self::SetToolTip)
            .withHelp(173)
            .onPage(row::text(IDC_TOOLTIP)),
        plain(kMousePointer, "MousePointer", &Self::m_mousePointer, builtIn.mousePointer, &Self::SetMousePointer)
            .ofEnum("enumMP")
            .savedAs(IDS_KEY_MOUSEPOINTER)
            .onPage(row::index(IDC_MOUSEPOINTER)),
        Row::picture(kMouseIcon, "MouseIcon", &Self::m_mouseIcon, &Self::SetMouseIcon),
        // The page's hidden size is what a new button is made with.
        Row{property(kHdnHeight, "HdnHeight", GetHeight).hidden()}
            .savedAs(IDS_KEY_HEIGHT)
            .readByHand()
            .resetOnPageTo(std::nullopt)
            .onPage(row::integer(241)),
        Row{property(kHdnWidth, "HdnWidth", GetWidth).hidden()}
            .savedAs(IDS_KEY_WIDTH)
            .readByHand()
            .resetOnPageTo(std::nullopt)
            .onPage(row::integer(242)),
        property(kBookmark, "Bookmark", &Self::m_bookmark, &Self::SetBookmark).withHelp(67),
        Row::choice(kAppearance, "Appearance", &Self::m_appearance, builtIn.appearance, 1, IDS_BAD_APPEARANCE,
                    Redraws(Stale::Nothing))
            .ofEnum("enumAP")
            .hidden(),
        Row{stockMember(DISPID_BACKCOLOR)}
            .savedAs(IDS_KEY_BACKCOLOR)
            .readByHand()
            .resetOnPageTo(builtIn.backColor)
            .onPage(row::longInteger(224)),
        Row{stockMember(DISPID_FORECOLOR)}
            .savedAs(IDS_KEY_FORECOLOR)
            .readByHand()
            .resetOnPageTo(builtIn.foreColor)
            .onPage(row::longInteger(225)),
        stockMember(DISPID_FONT), Row{stockMember(DISPID_CAPTION)}.onPage(row::text(IDC_CAPTION)),
        stockMember(DISPID_HWND),
        // Stored before the rest, and converted from the two properties that an older block has in its place.
        Row::choice(DISPID_BORDERSTYLE, "BorderStyle", &Self::m_borderStyle, builtIn.borderStyle, kSquareBorder,
                    IDS_BAD_BORDERSTYLE, Redraws(Stale::Layout))
            .ofEnum("enumBS")
            .storedByHand()
            .savedAs(IDS_KEY_BORDERSTYLE)
            .onPage(row::index(IDC_BORDERSTYLE)),
        plain(DISPID_ENABLED, "Enabled", &Self::m_buttonEnabled, builtIn.enabled, &Self::SetButtonEnabled)
            .onPage(row::check(IDC_ENABLED)),
        stockMember(DISPID_DOCLICK), method(DISPID_ABOUTBOX, "AboutBox", AboutBox));
}

const PropertyTable<CMXCmdCtrl>& CMXCmdCtrl::Properties() {
    static const PropertyTable<CMXCmdCtrl> table{Members::Rows()};
    return table;
}

const ControlClass& CMXCmdCtrl::Class() {
    static const ControlClass controlClass{
        .type = {"MXCmdBtn",
                 CLSID_MXCmdCtrl,
                 {"_DMXCmd", IID_DMXCmd, Properties().Members()},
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
