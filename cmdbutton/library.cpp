#include "cmdbutton/button_page.h"
#include "cmdbutton/command_button.h"
#include "resources/cmdbutton/resources.h"
#include "resources/cmdbutton/strings.h"
#include "shared/control_module.h"

LibraryDescription DescribeLibrary() {
    return {
        .contents =
            {
                .typeLibrary = ButtonTypeLibrary(LIBID_MXCmdLib),
                .strings = ButtonStrings(),
                .bitmaps = ButtonBitmaps(),
                .controls = {&CMXCmdCtrl::Class()},
                .pages = {{CLSID_MXCmdPropPage, "MXCMD.MXCmdPropPage.1", IDS_MXCMD_PAGE,
                           CreateObject<CMXCmdPropPage>}},
            },
        .helpFileName = "\\MXCmd.HLP",
        .settingsFileId = IDS_SETTINGS_FILE,
        .settingsSectionIds = {IDS_SETTINGS_SECTION},
    };
}
