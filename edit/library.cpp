/*
 * Describes the edit library as one value: its type library, strings, bitmaps, controls and
 * property pages, with the help file and the names of its settings.
 */
#include "edit/date/date_control.h"
#include "edit/label/label_control.h"
#include "edit/number/currency_control.h"
#include "edit/number/double_control.h"
#include "edit/number/long_control.h"
#include "edit/pages/pages.h"
#include "edit/text_control.h"
#include "edit/time/time_control.h"
#include "resources/edit/bitmaps.h"
#include "resources/edit/strings.h"
#include "resources/edit/type_library.h"
#include "shared/control_module.h"

LibraryDescription DescribeLibrary() {
    // The seven controls and the seven settings sections run in the same order, from text to
    // label. Sections are told apart by position, so one put in the middle moves those after it.
    return {
        .contents =
            {
                .typeLibrary = EditTypeLibrary(),
                .strings = EditStrings(),
                .bitmaps = EditBitmaps(),
                .controls = {&CMXTextCtrl::Class(), &CMXDateCtrl::Class(), &CMXTimeCtrl::Class(),
                             &CMXLongCtrl::Class(), &CMXDoubleCtrl::Class(), &CMXCurrencyCtrl::Class(),
                             &CMXLabelCtrl::Class()},
                .pages = EditPages(),
            },
        .helpFileName = "\\MXTEXT.HLP",
        .settingsFileId = IDS_SETTINGS_FILE,
        // In the order of EngineType, then the label.
        .settingsSectionIds = {IDS_TEXT_SECTION, IDS_DATE_SECTION, IDS_TIME_SECTION, IDS_LONG_SECTION,
                               IDS_DOUBLE_SECTION, IDS_CURRENCY_SECTION, IDS_LABEL_SECTION},
    };
}
