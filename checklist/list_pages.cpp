#include "checklist/list_pages.h"

#include "checklist/container_units.h"
#include "checklist/list_control.h"
#include "checklist/list_kind.h"
#include "resources/checklist/dialogs.h"
#include "shared/control_module.h"

namespace {

constexpr uint32_t kGeneralHelp = 4001;
constexpr uint32_t kContentsHelp = 4002;

constexpr size_t kLongestText = 40;

constexpr PageButtons kButtons{IDC_SAVE_AS_DEFAULT, IDC_RESET_DEFAULT, IDC_ABOUT};

// The items that go by number are hidden carriers.
constexpr std::array kGeneralRows{
    row::text("ToolTip", IDC_TOOLTIP).atMost(kLongestText),
    row::text("Caption", IDC_CAPTION).atMost(kLongestText),
    row::index("ItemAlignment", IDC_ITEMALIGNMENT),
    row::index("BorderStyle", IDC_BORDERSTYLE),
    row::index("BorderEffect", IDC_BORDEREFFECT),
    row::text("BackColor", 229),
    row::check("FontBold", 228),
    row::check("FontItalic", 230),
    row::text("FontName", 216),
    row::real("FontSize", 235),
    row::check("FontStrikethru", 232),
    row::check("FontUnderline", 231),
    row::longInteger("ForeColor", 227),
    row::longInteger("ShadowColor", 238),
    row::longInteger("ItemForeColor", 241),
    row::real("ItemFontSize", 236),
    row::text("ItemFontName", 233),
    row::check("ItemFontBold", 237),
    row::check("ItemFontItalic", 242),
    row::check("ItemFontUnderline", 244),
    row::check("ItemFontStrikethru", 243),
    row::index("MousePointer", IDC_MOUSEPOINTER),
    row::real("Spacing", IDC_SPACING),
    row::real("LeftMargin", IDC_LEFTMARGIN),
    row::real("ItemGap", IDC_ITEMGAP),
    row::real("TopMargin", IDC_TOPMARGIN),
    row::index("Alignment", IDC_ALIGNMENT),
    row::check("ThreeD", IDC_THREED),
};

constexpr std::array kContentsRows{row::text("Contents", IDC_CONTENTS)};

struct Margin {
    std::string_view property;
    int SettingsKeys::*key;
    int16_t builtInPixels;
};

constexpr std::array kMargins{
    Margin{"LeftMargin", &SettingsKeys::leftMargin, kListBuiltIns.leftMargin},
    Margin{"TopMargin", &SettingsKeys::topMargin, kListBuiltIns.topMargin},
    Margin{"Spacing", &SettingsKeys::spacing, kListBuiltIns.spacing},
    Margin{"ItemGap", &SettingsKeys::itemGap, kListBuiltIns.itemGap},
};

PageDescription DescribePage(int captionId, std::span<const DialogItem> items, std::span<const PageRow> rows,
                             uint32_t helpContext) {
    return {ThisModule().LoadString(captionId),
            {kListPageSize, items},
            rows,
            {ThisList().pageDescription, ThisList().helpFile, helpContext}};
}

/// All but the margins.
std::vector<SavedKey> GeneralKeys(const SettingsKeys& keys) {
    return {
        {IDS_KEY_BORDERSTYLE, "BorderStyle"},
        {keys.font.bold, "FontBold"},
        {keys.font.italic, "FontItalic"},
        {keys.font.strikethrough, "FontStrikethru"},
        {keys.font.underline, "FontUnderline"},
        {keys.itemFont.bold, "ItemFontBold"},
        {keys.itemFont.italic, "ItemFontItalic"},
        {keys.itemFont.strikethrough, "ItemFontStrikethru"},
        {keys.itemFont.underline, "ItemFontUnderline"},
        {keys.threeD, "ThreeD"},
        {keys.borderEffect, "BorderEffect"},
        {keys.alignment, "Alignment"},
        {keys.itemAlignment, "ItemAlignment"},
        {IDS_KEY_MOUSEPOINTER, "MousePointer"},
        {IDS_KEY_CAPTION, "Caption"},
        {keys.font.name, "FontName"},
        {keys.itemFont.name, "ItemFontName"},
        {keys.font.size, "FontSize"},
        {keys.itemFont.size, "ItemFontSize"},
        {keys.shadowColor, "ShadowColor"},
        {keys.itemForeColor, "ItemForeColor"},
    };
}

std::vector<BuiltInValue> GeneralBuiltIns() {
    const ListBuiltIns& builtIn = kListBuiltIns;
    const FontValues font;
    return {
        {"FontSize", builtIn.pageFontSize},   {"ItemAlignment", builtIn.itemAlignment},
        {"BorderStyle", builtIn.borderStyle}, {"BorderEffect", builtIn.borderEffect},
        {"ThreeD", builtIn.threeD},           {"FontBold", font.bold},
        {"FontItalic", font.italic},          {"FontStrikethru", font.strikethru},
        {"FontUnderline", font.underline},    {"ForeColor", builtIn.pageForeColor},
        {"ShadowColor", builtIn.shadowColor},
    };
}

PageDesign GeneralDesign() {
    return {
        .page = DescribePage(IDS_GENERAL_PAGE_CAPTION, ThisList().generalItems, kGeneralRows, kGeneralHelp),
        .lists{{"enumIA", IDC_ITEMALIGNMENT},
               {"enumA", IDC_ALIGNMENT},
               {"enumBE", IDC_BORDEREFFECT},
               {"enumBS", IDC_BORDERSTYLE},
               {"enumMP", IDC_MOUSEPOINTER}},
        .defaults = PageDefaults{.buttons = kButtons,
                                 .saved = GeneralKeys(ThisList().keys),
                                 .builtIn = GeneralBuiltIns(),
                                 .about = ThisList().about},
    };
}

PageDesign ContentsDesign() {
    return {
        .page = DescribePage(IDS_CONTENTS_PAGE_CAPTION, kContentsItems, kContentsRows, kContentsHelp),
        .defaults = PageDefaults{.buttons = kButtons,
                                 .saved{{IDS_KEY_CONTENTS, "Contents"}},
                                 .builtIn{{"Contents", kListBuiltIns.contents}},
                                 .about = ThisList().about},
    };
}

}  // namespace

CMXListPropPage::CMXListPropPage() : CMXPropPage(GeneralDesign()) {}

Ref<IOleControlSite> CMXListPropPage::GetControlSite() const {
    const auto control = objects().empty() ? Ref<IOleObject>{} : Query<IOleObject>(objects().front());
    return control ? Query<IOleControlSite>(control->GetClientSite()) : Ref<IOleControlSite>{};
}

void CMXListPropPage::OnSavingDefaults() {
    for (const Margin& margin : kMargins) {
        const int16_t pixels = ToPixels(GetControlSite(), GetValue(margin.property).As<float>());
        ThisModule().GetSettings().WriteFloat(ThisList().keys.*margin.key, pixels);
    }
}

void CMXListPropPage::OnDefaultsReset() {
    for (const Margin& margin : kMargins)
        SetValue(margin.property, ToContainerUnits(GetControlSite(), margin.builtInPixels));

    // These have no built-in value, but go to every selected control with the rest.
    for (const std::string_view text : {"ToolTip", "Caption", "BackColor", "FontName"})
        SetValue(text, GetValue(text));
    MarkChanged(IDC_ALIGNMENT);
    MarkChanged(IDC_MOUSEPOINTER);
}

CMXListPropPage2::CMXListPropPage2() : CMXPropPage(ContentsDesign()) {}
