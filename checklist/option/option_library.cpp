/*
 * Supplies what makes the shared list code an option list and describes the library that holds it.
 * The shared code asks ThisList() for its member numbers, settings keys, pictures and page data,
 * and gets kOptionList back. DescribeLibrary() draws on the same constant, which keeps the
 * registered pages and help file in step with those that the control uses.
 */
#include "checklist/list_pages.h"
#include "checklist/option/option_list.h"
#include "platform/user/system_bitmaps.h"
#include "resources/checklist/dialogs.h"
#include "resources/checklist/enumerations.h"
#include "resources/checklist/option_bitmaps.h"
#include "resources/checklist/option_strings.h"
#include "shared/control_module.h"

namespace {

using CMXOptPropPage = CMXListPropPage;
using CMXOptPropPage2 = CMXListPropPage2;

// Holds the function that returns the property table, not the table. The constant can therefore be
// built at compile time, although the table's rows in turn read their keys from ThisList().
constexpr ListKind kOptionList{
    .properties = CMXOptCtrl::Properties,
    .toolTipId = CMXOptCtrl::kToolTip,
    .mousePointerId = CMXOptCtrl::kMousePointer,
    .mouseIconId = CMXOptCtrl::kMouseIcon,
    .contentsId = CMXOptCtrl::kContents,
    .itemEnabledId = CMXOptCtrl::kItemEnabled,
    .keys = kOptionKeys,
    .defaultCaption = "MXOptList 1",
    .defaultFontName = "MS Sans Serif",
    .olderGlyphs{.threeD = IDB_OLDER_3D_BUTTONS, .flat = OBM_CHECKBOXES},
    .newerGlyphs{.threeD = IDB_NEWER_3D_BUTTONS, .flat = IDB_NEWER_FLAT_BUTTONS, .mask = IDB_BUTTON_MASK},
    .generalPage = "{BC098377-8AFB-11CE-90D3-0000C037528B}"_guid,
    .contentsPage = "{3606AF84-A037-11CE-90F5-0000C037528B}"_guid,
    .generalItems = kOptionGeneralItems,
    .helpFile = "MXOPT.HLP",
    .pageDescription = "Customize MX Option List's properties",
    .about{"About MXOpt Custom Control", "MXOPT16.OCX", kOptionToolbox},
};

}  // namespace

const ListKind& ThisList() {
    return kOptionList;
}

LibraryDescription DescribeLibrary() {
    // Built on the first call and kept, so later calls reuse the same strings and whatever refers
    // to them stays valid.
    static const std::vector<StringResource> kStrings = ListStrings(kOptionKeys, kOptionStrings);
    return {
        .contents{
            .typeLibrary{.name = "MXOptLib",
                         .libid = "{BC098376-8AFB-11CE-90D3-0000C037528B}"_guid,
                         .helpString = "Mirevane Option List",
                         .helpFile = kOptionList.helpFile,
                         .helpContext = 1,
                         .enumerations = ListEnumerations()},
            .strings = kStrings,
            .bitmaps = kOptionBitmaps,
            .controls{&CMXOptCtrl::Class()},
            .pages{{kOptionList.generalPage, "MXOPT.MXOptPropPage.1", IDS_GENERAL_PAGE_NAME,
                    CreateObject<CMXOptPropPage>},
                   {kOptionList.contentsPage, "CMXOptPropPage20.CMXOptPropPage2", IDS_CONTENTS_PAGE_NAME,
                    CreateObject<CMXOptPropPage2>}},
        },
        .helpFileName = "\\MXOPT.HLP",
        .settingsFileId = IDS_SETTINGS_FILE,
        .settingsSectionIds{IDS_SETTINGS_SECTION},
    };
}
