#include "edit/label/label_control.h"
#include "edit/pages/common_tables.h"
#include "resources/edit/about_boxes.h"

namespace {

using namespace general_page;

PageDefaults Defaults() {
    const SavedKeys keys{
        {IDS_KEY_BACKCOLOR, "BackColor"},       {IDS_KEY_FORECOLOR, "ForeColor"},
        {IDS_KEY_CHISELCOLOR, "ChiselColor"},   {IDS_KEY_BORDERSTYLE, "BorderStyle"},
        {IDS_KEY_BORDEREFFECT, "BorderEffect"}, {IDS_KEY_ALIGNMENT, "Alignment"},
        {IDS_KEY_CHISELTEXT, "ChiselText"},     {IDS_KEY_LABELSTYLE, "LabelStyle"},
        {IDS_KEY_MOUSEPOINTER, "MousePointer"}, {IDS_KEY_BACKGROUNDSTYLE, "BackgroundStyle"},
        {IDS_KEY_WORDWRAP, "WordWrap"},
    };
    const LabelBuiltIns& builtIn = kLabelBuiltIns;
    const BuiltInValues values{
        {"ChiselColor", builtIn.chiselColor},   {"BorderStyle", builtIn.borderStyle},
        {"BorderEffect", builtIn.borderEffect}, {"Alignment", builtIn.alignment},
        {"ChiselText", builtIn.chiselText},     {"LabelStyle", builtIn.labelStyle},
        {"MousePointer", builtIn.mousePointer}, {"BackgroundStyle", builtIn.backgroundStyle},
        {"WordWrap", builtIn.wordWrap},
    };
    return {.section = kLabelSection,
            .saved = Join({keys, FontSavedKeys(), SizeSavedKeys()}),
            .builtIn = Join({BuiltInColorsAndFont(), values}),
            .about = EditAboutBox(kLabelSection)};
}

PageDesign Design() {
    static const Rows rows = Join<PageRow>({
        {
            row::index("Alignment", kAlignment),
            row::index("BackgroundStyle", kBackgroundStyle),
            row::index("BorderEffect", kBorderEffect),
            row::index("BorderStyle", kBorderStyle),
            row::text("Caption", kCaption),
            row::index("ChiselText", kChiselText),
            row::check("Enabled", kEnabled),
            row::longInteger("BackColor", 261),
            row::longInteger("ChiselColor", 218),
            row::longInteger("ForeColor", 262),
            row::index("LabelStyle", kLabelStyle),
            row::index("MousePointer", kMousePointer),
            row::check("WordWrap", kWordWrap),
        },
        FontAndSizeRows(),
    });
    const std::vector<EnumList> lists{
        {"enumJU", kAlignment},  {"enumLB", kBackgroundStyle}, {"enumBE", kBorderEffect}, {"enumCT", kChiselText},
        {"enumLS", kLabelStyle}, {"enumMP", kMousePointer},    {"enumBS", kBorderStyle},
    };
    return {{"General", kLabelDialog, rows, EditHelp("Customize MX Label's properties", 4002)}, lists, Defaults()};
}

struct CMXLabelPropPage : CMXPropPage {
    CMXLabelPropPage() : CMXPropPage(Design()) {}
};

}  // namespace

ClassRegistration LabelPageClass() {
    return {CLSID_LabelPage, "MXTEXT.MXLabelPropPage.1", IDS_LABEL_PAGE, CreateObject<CMXLabelPropPage>};
}
