#include "edit/label/label_control.h"
#include "edit/pages/common_tables.h"
#include "resources/edit/about_boxes.h"

namespace {

using namespace general_page;

using Label = CMXLabelCtrl;

/// The orders in which the page checks and writes its own rows and saves its own keys, before those that it shares
/// with the edits.
constexpr DISPID kPageOrder[]{
    Label::kAlignment,  Label::kBackgroundStyle, Label::kBorderEffect, DISPID_BORDERSTYLE,  DISPID_CAPTION,
    Label::kChiselText, DISPID_ENABLED,          DISPID_BACKCOLOR,     Label::kChiselColor, DISPID_FORECOLOR,
    Label::kLabelStyle, Label::kMousePointer,    Label::kWordWrap,
};
// The order in which "Save As Default" writes the keys and "Reset Default" gives the rows their built-in values.
constexpr DISPID kSavedOrder[]{
    DISPID_BACKCOLOR,     DISPID_FORECOLOR,        Label::kChiselColor, DISPID_BORDERSTYLE,
    Label::kBorderEffect, Label::kAlignment,       Label::kChiselText,  Label::kLabelStyle,
    Label::kMousePointer, Label::kBackgroundStyle, Label::kWordWrap,
};

PageDefaults Defaults() {
    const PropertyTable<Label>& table = Label::Properties();
    return {.section = kLabelSection,
            .saved = Join({table.SavedKeys(kSavedOrder), FontSavedKeys(), SizeSavedKeys()}),
            .builtIn = Join({BuiltInColorsAndFont(), table.PageBuiltIns(kSavedOrder)}),
            .about = EditAboutBox(kLabelSection)};
}

PageDesign Design() {
    static const Rows rows = Join<PageRow>({Label::Properties().PageRows(kPageOrder), FontAndSizeRows()});
    return {{"General", kLabelDialog, rows, EditHelp("Customize MX Label's properties", 4002)},
            Label::Properties().EnumLists(),
            Defaults()};
}

struct CMXLabelPropPage : CMXPropPage {
    CMXLabelPropPage() : CMXPropPage(Design()) {}
};

}  // namespace

ClassRegistration LabelPageClass() {
    return {CLSID_LabelPage, "MXTEXT.MXLabelPropPage.1", IDS_LABEL_PAGE, CreateObject<CMXLabelPropPage>};
}
