/*
 * Supplies what the shared list code and the control module need to know about this library.
 * CMXListCtrl reads its ids, keys, glyphs and captions through ThisList, while DescribeLibrary
 * gives the module the type library, resources, control and property pages.
 */
#include "checklist/check/check_list.h"
#include "checklist/list_pages.h"
#include "platform/user/system_bitmaps.h"
#include "resources/checklist/check_bitmaps.h"
#include "resources/checklist/check_strings.h"
#include "resources/checklist/dialogs.h"
#include "resources/checklist/enumerations.h"
#include "shared/control_module.h"

namespace {

using CMXChkPropPage = CMXListPropPage;
using CMXChkPropPage2 = CMXListPropPage2;

// Being constexpr, it is ready before any dynamic initialization, so the functions that build
// static tables can read it at any time. The two looks swap their sources: the older one takes its
// flat boxes from the system, the newer one its three-dimensional boxes. No mask is named, so its
// id stays 0 and none is loaded.
constexpr ListKind kCheckList{
    .properties = CMXChkCtrl::Properties,
    .toolTipId = CMXChkCtrl::kToolTip,
    .mousePointerId = CMXChkCtrl::kMousePointer,
    .mouseIconId = CMXChkCtrl::kMouseIcon,
    .contentsId = CMXChkCtrl::kContents,
    .itemEnabledId = CMXChkCtrl::kItemEnabled,
    .keys = kCheckKeys,
    .defaultCaption = "MXChk1",
    .defaultFontName = "MS Serif",
    .olderGlyphs{.threeD = IDB_OLDER_3D_BOXES, .flat = OBM_CHECKBOXES},
    .newerGlyphs{.threeD = OBM_CHECKBOXES, .flat = IDB_NEWER_FLAT_BOXES},
    .generalPage = "{FC27DD72-8C56-11CE-90D5-0000C037528B}"_guid,
    .contentsPage = "{27002B60-9CDB-11CE-90F3-0000C037528B}"_guid,
    .generalItems = kCheckGeneralItems,
    .helpFile = "MXCHK.HLP",
    .pageDescription = "Customize MXChk's properties",
    .about{"About MXChk Custom Control", "MXCHK16.OCX", kCheckToolbox},
};

}  // namespace

const ListKind& ThisList() {
    return kCheckList;
}

LibraryDescription DescribeLibrary() {
    static const std::vector<StringResource> kStrings = ListStrings(kCheckKeys, kCheckStrings);
    // The pages are registered under the same ids that CMXListCtrl::DescribeClass lists for the
    // control; a designer finds them only while the two agree.
    return {
        .contents{
            .typeLibrary{.name = "MXChkLib",
                         .libid = "{FC27DD71-8C56-11CE-90D5-0000C037528B}"_guid,
                         .helpString = "Mirevane Check List",
                         .helpFile = kCheckList.helpFile,
                         .helpContext = 1,
                         .enumerations = ListEnumerations()},
            .strings = kStrings,
            .bitmaps = kCheckBitmaps,
            .controls{&CMXChkCtrl::Class()},
            .pages{{kCheckList.generalPage, "MXCHK.MXChkPropPage.1", IDS_GENERAL_PAGE_NAME,
                    CreateObject<CMXChkPropPage>},
                   {kCheckList.contentsPage, "CMXChkPropPage20.CMXChkPropPage2", IDS_CONTENTS_PAGE_NAME,
                    CreateObject<CMXChkPropPage2>}},
        },
        .helpFileName = "\\MXCHK.HLP",
        .settingsFileId = IDS_SETTINGS_FILE,
        .settingsSectionIds{IDS_SETTINGS_SECTION},
    };
}
