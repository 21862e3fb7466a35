#include "cmdbutton/button_page.h"

#include "cmdbutton/button_types.h"
#include "platform/ole/font.h"
#include "resources/cmdbutton/page_dialog.h"
#include "resources/cmdbutton/resources.h"
#include "resources/cmdbutton/strings.h"
#include "shared/control_module.h"

namespace {

constexpr uint32_t kHelpContext = 4001;

/// The colours, the font and the size have no visible items. They are here to be saved and reset.
constexpr std::array kRows{
    row::integer("BevelWidth", IDC_BEVELWIDTH).within(1, kWidestBevel),
    row::check("ButtonState", IDC_BUTTONSTATE),
    row::index("CaptionPosition", IDC_CAPTIONPOSITION),
    row::text("Caption", IDC_CAPTION),
    row::index("ChiselText", IDC_CHISELTEXT),
    row::index("DataMethod", IDC_DATAMETHOD),
    row::check("Enabled", IDC_ENABLED),
    row::check("MouseFocus", IDC_MOUSEFOCUS),
    row::index("MultiLine", IDC_MULTILINE),
    row::check("SizePicture", IDC_SIZEPICTURE),
    row::index("Style", IDC_STYLE),
    row::check("Toggle", IDC_TOGGLE),
    row::real("ZoomFactor", IDC_ZOOMFACTOR),
    row::longInteger("BackColor", 224),
    row::longInteger("BorderColor", 228),
    row::longInteger("ChiselColor", 229),
    row::longInteger("DisabledColor", 230),
    row::longInteger("ForeColor", 225),
    row::longInteger("LightColor", 226),
    row::longInteger("ShadeColor", 227),
    row::text("ToolTip", IDC_TOOLTIP),
    row::index("MousePointer", IDC_MOUSEPOINTER),
    row::check("FontBold", 237),
    row::check("FontItalic", 238),
    row::text("FontName", 235),
    row::real("FontSize", 236),
    row::check("FontUnderline", 239),
    row::check("FontStrikethru", 240),
    row::integer("HdnHeight", 241),
    row::integer("HdnWidth", 242),
    row::index("BorderStyle", IDC_BORDERSTYLE),
};

std::vector<SavedKey> SavedKeys() {
    return {
        {IDS_KEY_BEVELWIDTH, "BevelWidth"},
        {IDS_KEY_BORDERSTYLE, "BorderStyle"},
        {IDS_KEY_BUTTONSTATE, "ButtonState"},
        {IDS_KEY_CAPTIONPOSITION, "CaptionPosition"},
        {IDS_KEY_CHISELTEXT, "ChiselText"},
        {IDS_KEY_MOUSEFOCUS, "MouseFocus"},
        {IDS_KEY_MULTILINE, "MultiLine"},
        {IDS_KEY_SIZEPICTURE, "SizePicture"},
        {IDS_KEY_TOGGLE, "Toggle"},
        {IDS_KEY_ZOOMFACTOR, "ZoomFactor"},
        {IDS_KEY_STYLE, "Style"},
        {IDS_KEY_CHISELCOLOR, "ChiselColor"},
        {IDS_KEY_BORDERCOLOR, "BorderColor"},
        {IDS_KEY_DISABLEDCOLOR, "DisabledColor"},
        {IDS_KEY_LIGHTCOLOR, "LightColor"},
        {IDS_KEY_SHADECOLOR, "ShadeColor"},
        {IDS_KEY_BACKCOLOR, "BackColor"},
        {IDS_KEY_FORECOLOR, "ForeColor"},
        {IDS_KEY_MOUSEPOINTER, "MousePointer"},
        {IDS_KEY_FONTNAME, "FontName"},
        {IDS_KEY_FONTSIZE, "FontSize"},
        {IDS_KEY_FONTBOLD, "FontBold"},
        {IDS_KEY_FONTITALIC, "FontItalic"},
        {IDS_KEY_FONTUNDERLINE, "FontUnderline"},
        {IDS_KEY_FONTSTRIKETHRU, "FontStrikethru"},
        {IDS_KEY_HEIGHT, "HdnHeight"},
        {IDS_KEY_WIDTH, "HdnWidth"},
    };
}

std::vector<BuiltInValue> BuiltInValues() {
    const FONTDESC font;
    const ButtonBuiltIns& builtIn = kButtonBuiltIns;
    return {
        {"BevelWidth", builtIn.bevelWidth},
        {"ButtonState", builtIn.buttonState},
        {"CaptionPosition", builtIn.captionPosition},
        {"ChiselText", builtIn.chiselText},
        {"BorderStyle", builtIn.borderStyle},
        {"MouseFocus", builtIn.mouseFocus},
        {"MultiLine", builtIn.multiLine},
        {"SizePicture", builtIn.sizePicture},
        {"Toggle", builtIn.toggle},
        {"ZoomFactor", builtIn.zoomFactor},
        {"Style", builtIn.style},
        {"MousePointer", builtIn.mousePointer},
        {"BackColor", builtIn.backColor},
        {"ForeColor", builtIn.foreColor},
        {"LightColor", builtIn.colors.light},
        {"ShadeColor", builtIn.colors.shade},
        {"BorderColor", builtIn.colors.border},
        {"ChiselColor", builtIn.colors.chisel},
        {"DisabledColor", builtIn.colors.disabled},
        {"FontBold", false},
        {"FontItalic", false},
        {"FontUnderline", false},
        {"FontStrikethru", false},
        {"FontName", font.name},
        {"FontSize", font.points()},
    };
}

PageDesign Design() {
    return {
        .page = {ThisModule().LoadString(IDS_PAGE_CAPTION),
                 kButtonPageDialog,
                 kRows,
                 {"Customize the MX Command Button's properties", "MXCmd.HLP", kHelpContext}},
        .lists =
            {
                {"enumCapPos", IDC_CAPTIONPOSITION},
                {"enumMultiLine", IDC_MULTILINE},
                {"enumChiselType", IDC_CHISELTEXT},
                {"enumMP", IDC_MOUSEPOINTER},
                {"enumStyle", IDC_STYLE},
                {"enumDataMethod", IDC_DATAMETHOD},
                {"enumBS", IDC_BORDERSTYLE},
            },
        .defaults = PageDefaults{.saved = SavedKeys(), .builtIn = BuiltInValues(), .about = kButtonAbout},
    };
}

}  // namespace

CMXCmdPropPage::CMXCmdPropPage() : CMXPropPage(Design()) {}
