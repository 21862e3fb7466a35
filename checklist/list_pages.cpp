/*
 * Builds the designs of a list's two property pages and does the unit conversion that the General
 * page needs. Both designs are drawn from the property table behind ThisList(), so nothing here
 * depends on which list supplies it. Each constructor hands its finished design to CMXPropPage,
 * and the General page then overrides the steps for saving and resetting defaults. Those two steps
 * share kMargins and the site of the first selected control, through which they convert between
 * container units and pixels.
 */
#include "checklist/list_pages.h"

#include "checklist/container_units.h"
#include "checklist/list_control.h"
#include "checklist/list_kind.h"
#include "resources/checklist/dialogs.h"
#include "shared/control_module.h"

namespace {

constexpr uint32_t kGeneralHelp = 4001;
constexpr uint32_t kContentsHelp = 4002;

constexpr PageButtons kButtons{IDC_SAVE_AS_DEFAULT, IDC_RESET_DEFAULT, IDC_ABOUT};

using List = CMXListCtrl;

const List::Table& Properties() {
    return ThisList().properties();
}

/// The order in which the General page checks and writes its rows: the items that go by number are hidden
/// carriers.
std::vector<DISPID> GeneralOrder() {
    // The tool tip and mouse pointer numbers are taken from ThisList() because they differ from
    // list to list, while the List:: numbers are shared.
    const ListKind& kind = ThisList();
    return {
        kind.toolTipId,        List::kCaption,           List::kItemAlignment,
        List::kBorderStyle,    List::kBorderEffect,      DISPID_BACKCOLOR,
        List::kFontBold,       List::kFontItalic,        List::kFontName,
        List::kFontSize,       List::kFontStrikethru,    List::kFontUnderline,
        DISPID_FORECOLOR,      List::kShadowColor,       List::kItemForeColor,
        List::kItemFontSize,   List::kItemFontName,      List::kItemFontBold,
        List::kItemFontItalic, List::kItemFontUnderline, List::kItemFontStrikethru,
        kind.mousePointerId,   List::kSpacing,           List::kLeftMargin,
        List::kItemGap,        List::kTopMargin,         List::kAlignment,
        List::kThreeD,
    };
}

/// The order in which "Save As Default" writes the keys, the margins last.
std::vector<DISPID> SavedOrder() {
    // The four ids in kMargins are absent because OnSavingDefaults converts and writes them
    // itself.
    return {
        List::kBorderStyle,    List::kFontBold,           List::kFontItalic,
        List::kFontStrikethru, List::kFontUnderline,      List::kItemFontBold,
        List::kItemFontItalic, List::kItemFontStrikethru, List::kItemFontUnderline,
        List::kThreeD,         List::kBorderEffect,       List::kAlignment,
        List::kItemAlignment,  ThisList().mousePointerId, List::kCaption,
        List::kFontName,       List::kItemFontName,       List::kFontSize,
        List::kItemFontSize,   List::kShadowColor,        List::kItemForeColor,
    };
}

/// Shown in the container's units, but saved in pixels.
constexpr std::array kMargins{List::kLeftMargin, List::kTopMargin, List::kSpacing, List::kItemGap};

// Takes the items and rows as spans, which own nothing, so a caller has to pass storage that
// outlives the call's result.
PageDescription DescribePage(int captionId, std::span<const DialogItem> items, std::span<const PageRow> rows,
                             uint32_t helpContext) {
    return {ThisModule().LoadString(captionId),
            {kListPageSize, items},
            rows,
            {ThisList().pageDescription, ThisList().helpFile, helpContext}};
}

PageDesign GeneralDesign() {
    // Static, so the rows are built once and the span made from them stays valid after this
    // function returns.
    static const std::vector<PageRow> rows = Properties().PageRows(GeneralOrder());
    return {
        .page = DescribePage(IDS_GENERAL_PAGE_CAPTION, ThisList().generalItems, rows, kGeneralHelp),
        .lists = Properties().EnumLists(),
        .defaults = PageDefaults{.buttons = kButtons,
                                 .saved = Properties().SavedKeys(SavedOrder()),
                                 .builtIn = Properties().PageBuiltIns(),
                                 .about = ThisList().about},
    };
}

PageDesign ContentsDesign() {
    // Has to match the page number that the Contents row gives to onPage in the list's table.
    constexpr int kContentsPage = 1;
    static const std::vector<PageRow> rows = Properties().PageRows({}, kContentsPage);
    return {
        .page = DescribePage(IDS_CONTENTS_PAGE_CAPTION, kContentsItems, rows, kContentsHelp),
        .defaults = PageDefaults{.buttons = kButtons,
                                 .saved = Properties().SavedKeys({}, kContentsPage),
                                 .builtIn = Properties().PageBuiltIns(kContentsPage),
                                 .about = ThisList().about},
    };
}

}  // namespace

CMXListPropPage::CMXListPropPage() : CMXPropPage(GeneralDesign()) {}

Ref<IOleControlSite> CMXListPropPage::GetControlSite() const {
    // front() may only be called on a selection that is not empty. An empty selection, or a first
    // object without IOleObject, gives a null site.
    const auto control = objects().empty() ? Ref<IOleObject>{} : Query<IOleObject>(objects().front());
    return control ? Query<IOleControlSite>(control->GetClientSite()) : Ref<IOleControlSite>{};
}

void CMXListPropPage::OnSavingDefaults() {
    for (const DISPID id : kMargins) {
        const List::Row& margin = Properties().Find(id);
        // The page holds the margin in container units as a float, and the conversion gives whole
        // pixels. WriteFloat then stores that whole number, so a fraction of a pixel is not kept.
        const int16_t pixels = ToPixels(GetControlSite(), GetValue(margin.name()).As<float>());
        ThisModule().GetSettings().WriteFloat(margin.savedKey(), pixels);
    }
}

void CMXListPropPage::OnDefaultsReset() {
    for (const DISPID id : kMargins) {
        const List::Row& margin = Properties().Find(id);
        // The reverse of OnSavingDefaults: the built-in value is in pixels and is converted for
        // display. The built-in value is dereferenced unchecked, so each id in kMargins needs a
        // row that has one.
        SetValue(margin.name(), ToContainerUnits(GetControlSite(), margin.builtIn()->As<int16_t>()));
    }

    // These have no built-in value, but go to every selected control with the rest.
    for (const DISPID id :
         {ThisList().toolTipId, DISPID{List::kCaption}, DISPID{DISPID_BACKCOLOR}, DISPID{List::kFontName}}) {
        const std::string_view text = Properties().Find(id).name();
        // Writing a value back over itself changes nothing on the page, but passes it through
        // SetValue like the values that were reset.
        SetValue(text, GetValue(text));
    }
    MarkChanged(IDC_ALIGNMENT);
    MarkChanged(IDC_MOUSEPOINTER);
}

CMXListPropPage2::CMXListPropPage2() : CMXPropPage(ContentsDesign()) {}
