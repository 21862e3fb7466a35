// The label's members, and how they are stored.

#include "edit/label/label_control.h"

#include "edit/common_keys.h"
#include "edit/common_names.h"
#include "edit/page_ids.h"
#include "resources/edit/about_boxes.h"
#include "resources/edit/bitmaps.h"
#include "resources/edit/page_dialogs.h"
#include "shared/control_module.h"
#include "shared/font_members.h"
#include "shared/mouse_pointer.h"

namespace {

constexpr DISPID kDispidChange = 1;
constexpr std::array kBorderStyleNames{"None", "Fixed Single"};

/// Of several markers the last counts.
uint8_t MnemonicKey(std::string_view caption) {
    char marked = 0;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        const char next = ++i < caption.size() ? caption[i] : '\0';
        if (next != '&') marked = next;
    }
    return marked >= 'a' && marked <= 'z' ? AnsiUpper(marked) : marked;
}

}  // namespace

void CMXLabelCtrl::Redraws(CMXLabelCtrl& label, const Written& written) {
    label.RedrawLabel();
    label.Accepted(written.id);
}

std::vector<PropertyRow<CMXLabelCtrl>> CMXLabelCtrl::Rows() {
    using Label = CMXLabelCtrl;
    using Row = PropertyRow<Label>;
    const LabelBuiltIns& builtIn = kLabelBuiltIns;
    const Place<Label, int16_t> pointer = [](Label& label) -> int16_t& { return label.m_mouse.pointer; };
    // The font, the colours and the size are saved, reset and on the page with those of the edits.
    return RowsOf<Label>(
        Row::color(kChiselColor, "ChiselColor", &Label::m_chiselColor, builtIn.chiselColor,
                   [](Label& label, const Written&) {
                       if (label.m_chiselText != kNoChisel) label.RedrawLabel();
                       label.SetModifiedFlag();
                   })
            .savedAs(IDS_KEY_CHISELCOLOR)
            .onPage(row::longInteger(218)),
        fontMember(kFontName, common_name::kFontName, FontAttribute::Name, {ReportChange}),
        fontMember(kFontBold, common_name::kFontBold, FontAttribute::Bold, {ReportChange}),
        fontMember(kFontItalic, common_name::kFontItalic, FontAttribute::Italic, {ReportChange}),
        fontMember(kFontStrikeThru, common_name::kFontStrikeThru, FontAttribute::Strikethrough, {ReportChange}),
        fontMember(kFontUnderline, common_name::kFontUnderline, FontAttribute::Underline, {ReportChange}),
        fontMember(kFontSize, common_name::kFontSize, FontAttribute::Size, {ReportChange}),
        Row::choice(kAlignment, "Alignment", &Label::m_alignment, builtIn.alignment, kRight, IDS_BAD_ALIGNMENT,
                    Redraws)
            .ofEnum("enumJU")
            .savedAs(IDS_KEY_ALIGNMENT)
            .onPage(row::index(general_page::kAlignment)),
        Row::choice(kBackgroundStyle, "BackgroundStyle", &Label::m_backgroundStyle, builtIn.backgroundStyle,
                    kTextureBack, IDS_BAD_BACKGROUNDSTYLE, Redraws)
            .ofEnum("enumLB")
            .savedAs(IDS_KEY_BACKGROUNDSTYLE)
            .onPage(row::index(general_page::kBackgroundStyle)),
        Row::choice(kBorderEffect, "BorderEffect", &Label::m_borderEffect, builtIn.borderEffect, kDrop,
                    IDS_BAD_BORDEREFFECT, Redraws)
            .ofEnum("enumBE")
            .savedAs(IDS_KEY_BORDEREFFECT)
            .onPage(row::index(general_page::kBorderEffect)),
        Row::choice(kChiselText, "ChiselText", &Label::m_chiselText, builtIn.chiselText, kRaised,
                    IDS_BAD_CHISELTEXT, Redraws)
            .ofEnum("enumCT")
            .savedAs(IDS_KEY_CHISELTEXT)
            .onPage(row::index(general_page::kChiselText)),
        Row::choice(kLabelStyle, "LabelStyle", &Label::m_labelStyle, builtIn.labelStyle, kVerticalBump,
                    IDS_BAD_LABELSTYLE, Redraws)
            .ofEnum("enumLS")
            .savedAs(IDS_KEY_LABELSTYLE)
            .onPage(row::index(general_page::kLabelStyle)),
        Row::plain(kMousePointer, "MousePointer", pointer, builtIn.mousePointer, &Label::SetMousePointer)
            .ofEnum("enumMP")
            .savedAs(IDS_KEY_MOUSEPOINTER)
            .onPage(row::index(general_page::kMousePointer)),
        property(
            kMouseIcon, "MouseIcon", [](Label& label) { return ReadPicture(label, label.m_mouse.icon); },
            &Label::SetMouseIcon),
        plain(kWordWrap, "WordWrap", &Label::m_wordWrap, builtIn.wordWrap, &Label::SetWordWrap)
            .savedAs(IDS_KEY_WORDWRAP)
            .onPage(row::check(general_page::kWordWrap)),
        property(kHdnHeight, common_name::kHdnHeight, [](Label& label) { return label.GetControlSize().cy; })
            .ofType("OLE_YSIZE_PIXELS")
            .hidden(),
        property(kHdnWidth, common_name::kHdnWidth, [](Label& label) { return label.GetControlSize().cx; })
            .ofType("OLE_XSIZE_PIXELS")
            .hidden(),
        // Stored before the rest with a default of its own, and read from the saved defaults as one or none.
        Row::choice(DISPID_BORDERSTYLE, "BorderStyle", &Label::m_borderStyle, builtIn.borderStyle, 1,
                    IDS_BAD_BORDERSTYLE, Redraws)
            .ofEnum("enumBS")
            .storedByHand()
            .savedAs(IDS_KEY_BORDERSTYLE)
            .readByHand()
            .onPage(row::index(general_page::kBorderStyle)),
        Row{stockMember(DISPID_CAPTION).defaultBound().asDefault()}.onPage(row::text(general_page::kCaption)),
        Row{stockMember(DISPID_ENABLED)}.onPage(row::check(general_page::kEnabled)), stockMember(DISPID_FONT),
        Row{stockMember(DISPID_BACKCOLOR)}
            .savedAs(IDS_KEY_BACKCOLOR)
            .readByHand()
            .resetOnPageTo(std::nullopt)
            .onPage(row::longInteger(261)),
        Row{stockMember(DISPID_FORECOLOR)}
            .savedAs(IDS_KEY_FORECOLOR)
            .readByHand()
            .resetOnPageTo(std::nullopt)
            .onPage(row::longInteger(262)),
        stockMember(DISPID_HWND),
        method(DISPID_ABOUTBOX, "AboutBox", [](Label&) { ShowAboutBox(EditAboutBox(kLabelSection)); }));
}

const PropertyTable<CMXLabelCtrl>& CMXLabelCtrl::Properties() {
    static const PropertyTable<CMXLabelCtrl> table{Rows()};
    return table;
}

const ControlClass& CMXLabelCtrl::Class() {
    static const ControlClass label{
        .type =
            {
                .name = "kovbLB",
                .clsid = "{A5CC20C1-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                .dispatch = {"_DMXLabel", "{A5CC20C2-B5F5-11CD-98EC-0020AF234C9D}"_guid, Properties().Members(),
                             /*hidden=*/true},
                .events = {"_DMXLabelEvents",
                           "{A5CC20C3-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                           {
                               event(kDispidChange, "Change"),
                               stockEvent(DISPID_CLICK),
                               stockEvent(DISPID_DBLCLICK),
                               stockEvent(DISPID_MOUSEDOWN),
                               stockEvent(DISPID_MOUSEUP),
                               stockEvent(DISPID_MOUSEMOVE),
                           }},
                .helpContext = 4,
            },
        .progId = "MXTEXT.MXLabelCtrl.1",
        .nameId = IDS_LABEL_CONTROL,
        .toolboxBitmap = IDB_LABEL,
        .miscStatus =
            ControlClass::kUsualMiscStatus | OLEMISC_ACTSLIKELABEL | OLEMISC_ALIGNABLE | OLEMISC_SIMPLEFRAME,
        .pages = {CLSID_LabelPage, CLSID_ColorPropPage, CLSID_FontPropPage, CLSID_PicturePropPage},
        .verbs = {{OLEIVERB_PRIMARY, "&Edit"}, {OLEIVERB_PROPERTIES, "&Properties..."}},
        .create = CreateObject<CMXLabelCtrl>,
    };
    return label;
}

CMXLabelCtrl::CMXLabelCtrl() : Control(ThisModule(), Class()) {
    ApplySavedSize(*this, ThisModule().GetSettings(kLabelSection), IDS_KEY_WIDTH, IDS_KEY_HEIGHT);
}

void CMXLabelCtrl::Accepted(DISPID id) {
    BoundPropertyChanged(id);
    SetModifiedFlag();
}

void CMXLabelCtrl::SetWordWrap(BOOL wrap) {
    if (wrap != FALSE && wrap != TRUE) ThrowError(CTL_E_INVALIDPROPERTYVALUE, IDS_BAD_WORDWRAP);
    m_wordWrap = wrap == TRUE;
    RedrawLabel();
    Accepted(kWordWrap);
}

void CMXLabelCtrl::SetMousePointer(int16_t pointer) {
    m_mouse.SetPointer(*this, pointer);
    Accepted(kMousePointer);
}

void CMXLabelCtrl::SetMouseIcon(const Ref<IPicture>& icon) {
    m_mouse.SetIcon(*this, icon);
    Accepted(kMouseIcon);
}

void CMXLabelCtrl::OnTextChanged() {
    RedrawLabel();
    FireEvent(kDispidChange);
    ControlInfoChanged();
}

CONTROLINFO CMXLabelCtrl::OnGetControlInfo() {
    return {{ACCEL{FVIRTKEY | FALT | kLastAccelerator, MnemonicKey(GetCaption()), 1}}};
}

bool CMXLabelCtrl::OnSetCursor(HWND window, int hitCode) {
    const std::optional<bool> answer = m_mouse.OnSetCursor(*this, window, hitCode);
    return answer ? *answer : Control::OnSetCursor(window, hitCode);
}

void CMXLabelCtrl::DoPropExchange(PropExchange& exchange) {
    using Label = CMXLabelCtrl;
    static constexpr std::array<PropertyTable<Label>::Stored, 10> kStored{
        +[](Label& label, PropExchange& form) { form.Exchange("Align", label.m_align, kLabelBuiltIns.align); },
        kAlignment,
        kBackgroundStyle,
        kBorderEffect,
        kChiselText,
        kLabelStyle,
        kMousePointer,
        +[](Label& label, PropExchange& form) {
            form.Exchange(Properties().Find(kMouseIcon).name(), label.m_mouse.icon);
        },
        kChiselColor,
        kWordWrap,
    };
    exchange.ExchangeVersion(kStoredVersion);
    Control::DoPropExchange(exchange);
    if (exchange.IsConverting()) {
        exchange.ConvertOlderFont(GetFontHolder());
    } else {
        const std::string_view borderStyle = Properties().Find(DISPID_BORDERSTYLE).storedName();
        exchange.Exchange(borderStyle, m_borderStyle, kLabelBuiltIns.storedBorderStyle);
    }
    Properties().Exchange(*this, exchange, kStored);
}

void CMXLabelCtrl::OnResetState() {
    Control::OnResetState();
    const CMXSettingsStore& settings = ThisModule().GetSettings(kLabelSection);
    ApplySavedColorsAndFont(*this, settings);
    Properties().ReadSaved(*this, settings);
    m_align = settings.ReadInt(IDS_KEY_ALIGN, kLabelBuiltIns.align);
    const int key = Properties().Find(DISPID_BORDERSTYLE).savedKey();
    m_borderStyle = settings.ReadInt(key, kLabelBuiltIns.borderStyle) == 1 ? 1 : 0;
    SetCaption(AmbientDisplayName());
}

std::optional<std::string> CMXLabelCtrl::OnGetDisplayString(DISPID id) {
    if (id == DISPID_BORDERSTYLE) return kBorderStyleNames[m_borderStyle != 0 ? 1 : 0];
    return id == DISPID_FONT ? std::nullopt : Control::OnGetDisplayString(id);
}

std::optional<PageOfProperty> CMXLabelCtrl::OnMapPropertyToPage(DISPID id) {
    if (id == kMouseIcon) return PageOfProperty{CLSID_PicturePropPage, true};
    return id == DISPID_FONT ? PageOfProperty{CLSID_FontPropPage, true} : Control::OnMapPropertyToPage(id);
}

std::vector<PredefinedString> CMXLabelCtrl::OnGetPredefinedStrings(DISPID id) {
    if (id != DISPID_BORDERSTYLE) return {};
    return {{kBorderStyleNames[0], 1}, {kBorderStyleNames[1], 2}};
}

std::optional<Variant> CMXLabelCtrl::OnGetPredefinedValue(DISPID id, uint32_t cookie) {
    if (id != DISPID_BORDERSTYLE || cookie < 1 || cookie > kBorderStyleNames.size()) return std::nullopt;
    return static_cast<int32_t>(cookie - 1);
}
