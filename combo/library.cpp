/*
 * Describes the control library as plain data for the shared module code. DescribeLibrary puts
 * together the type library, the strings and bitmaps, the control's class and its property pages.
 * DescribeTypes supplies the enumerations and the cursor interface, while Register ties each page
 * class to its ProgID and name.
 */
#include "combo/combo_ctrl.h"
#include "combo/combo_pages.h"
#include "controlbase/defaults_page.h"
#include "resources/combo/resources.h"
#include "shared/control_module.h"

namespace {

// The position of a name in its list is its value: _mxSimpleCombo comes second and is 1, the same
// index that PreCreateWindow uses for its styles. Reordering a list would change the meaning of
// stored property values.
TypeLibrary DescribeTypes() {
    return {
        .name = "MXComboLib",
        .libid = "{93330F03-7CA6-101B-874B-0020AF109266}"_guid,
        .helpString = "Mirevane MXComboBox Control",
        .helpFile = "mxcomb.hlp",
        .enumerations =
            {
                {"enumAutoSearch", CountedFromZero({"MX_NoSearch", "MX_UniqueMatch", "MX_IncrementalSearch"})},
                {"enumBorderEffect", CountedFromZero({"MX_BENone", "MX_Raised", "MX_Lowered"})},
                {"enumTextDisplay", CountedFromZero({"MX_FirstVisible", "MX_AllVisible"})},
                {"enumStyle", CountedFromZero({"_mxDropdownCombo", "_mxSimpleCombo", "_mxDropdownList"}), true},
                {"enumAppearance", CountedFromZero({"_MX_AP_FLAT", "_MX_AP_3D"}), true},
                DescribeMousePointers(),
            },
        .interfaces = {{ICursor::kTypeName, ICursor::kIid}},
    };
}

// The class id and the creating function both come from Page, so a page class must have a kClsid.
template <class Page>
ClassRegistration Register(std::string_view progId, int nameId) {
    return {Page::kClsid, progId, nameId, CreateObject<Page>};
}

}  // namespace

LibraryDescription DescribeLibrary() {
    return {
        .contents = {.typeLibrary = DescribeTypes(),
                     .strings = kComboStrings,
                     .bitmaps = kComboBitmaps,
                     .controls = {&CMXComboBoxCtrl::Class()},
                     .pages = {Register<CMXComboBoxPropPage>("MXCOMB16.MXComboBoxPropPage.1", IDS_GENERAL_PAGE),
                               Register<CMXComboBoxContents>("CMXComboBoxContents0.CMXComboBoxContents",
                                                             IDS_CONTENTS_PAGE),
                               Register<CMXDefaultsPropPage>("CMXDefaultsPropPage0.CMXDefaultsPropPage",
                                                             IDS_DEFAULTS_PAGE)}},
        .helpFileName = "\\MXCOMB.HLP",
    };
}
