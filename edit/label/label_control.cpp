// The label's members, and how they are stored.

#include "edit/label/label_control.h"

#include "edit/common_keys.h"
#include "edit/page_ids.h"
#include "resources/edit/about_boxes.h"
#include "resources/edit/bitmaps.h"
#include "shared/control_module.h"
#include "shared/font_members.h"
#include "shared/mouse_pointer.h"

namespace {

constexpr DISPID kDispidMouseIcon = 14;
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

Member CMXLabelCtrl::Choice(DISPID id, std::string_view name, int16_t CMXLabelCtrl::*field, int highest,
                            int stringId) {
    return property(id, name, field, [=](CMXLabelCtrl& label, int16_t value) {
        if (value < 0 || value > highest) label.ThrowError(CTL_E_INVALIDPROPERTYVALUE, stringId);
        label.*field = value;
        label.RedrawLabel();
        label.Accepted(name);
    });
}

std::vector<Member> CMXLabelCtrl::Members() {
    using Label = CMXLabelCtrl;
    return {
        memberProperty(1, "ChiselColor", &Label::m_chiselColor, &Label::OnChiselColorChanged),
        fontMember(2, "FontName", FontAttribute::Name, {ReportChange}),
        fontMember(3, "FontBold", FontAttribute::Bold, {ReportChange}),
        fontMember(4, "FontItalic", FontAttribute::Italic, {ReportChange}),
        fontMember(5, "FontStrikeThru", FontAttribute::Strikethrough, {ReportChange}),
        fontMember(6, "FontUnderline", FontAttribute::Underline, {ReportChange}),
        fontMember(7, "FontSize", FontAttribute::Size, {ReportChange}),
        Choice(8, "Alignment", &Label::m_alignment, kRight, IDS_BAD_ALIGNMENT).ofEnum("enumJU"),
        Choice(9, "BackgroundStyle", &Label::m_backgroundStyle, kTextureBack, IDS_BAD_BACKGROUNDSTYLE)
            .ofEnum("enumLB"),
        Choice(10, "BorderEffect", &Label::m_borderEffect, kDrop, IDS_BAD_BORDEREFFECT).ofEnum("enumBE"),
        Choice(11, "ChiselText", &Label::m_chiselText, kRaised, IDS_BAD_CHISELTEXT).ofEnum("enumCT"),
        Choice(12, "LabelStyle", &Label::m_labelStyle, kVerticalBump, IDS_BAD_LABELSTYLE).ofEnum("enumLS"),
        property(
            13, "MousePointer", [](Label& label) { return label.m_mouse.pointer; }, &Label::SetMousePointer)
            .ofEnum("enumMP"),
        property(
            kDispidMouseIcon, "MouseIcon", [](Label& label) { return ReadPicture(label, label.m_mouse.icon); },
            &Label::SetMouseIcon),
        property(15, "WordWrap", &Label::m_wordWrap, &Label::SetWordWrap),
        property(16, "HdnHeight", [](Label& label) { return label.GetControlSize().cy; })
            .ofType("OLE_YSIZE_PIXELS")
            .hidden(),
        property(17, "HdnWidth", [](Label& label) { return label.GetControlSize().cx; })
            .ofType("OLE_XSIZE_PIXELS")
            .hidden(),
        Choice(DISPID_BORDERSTYLE, "BorderStyle", &Label::m_borderStyle, 1, IDS_BAD_BORDERSTYLE).ofEnum("enumBS"),
        stockMember(DISPID_CAPTION).defaultBound().asDefault(),
        stockMember(DISPID_ENABLED),
        stockMember(DISPID_FONT),
        stockMember(DISPID_BACKCOLOR),
        stockMember(DISPID_FORECOLOR),
        stockMember(DISPID_HWND),
        method(DISPID_ABOUTBOX, "AboutBox", [](Label&) { ShowAboutBox(EditAboutBox(kLabelSection)); }),
    };
}

const ControlClass& CMXLabelCtrl::Class() {
    static const ControlClass label{
        .type =
            {
                .name = "kovbLB",
                .clsid = "{A5CC20C1-B5F5-11CD-98EC-0020AF234C9D}"_guid,
                .dispatch = {"_DMXLabel", "{A5CC20C2-B5F5-11CD-98EC-0020AF234C9D}"_guid, Members(),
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

void CMXLabelCtrl::Accepted(std::string_view property) {
    BoundPropertyChanged(property);
    SetModifiedFlag();
}

void CMXLabelCtrl::SetWordWrap(BOOL wrap) {
    if (wrap != FALSE && wrap != TRUE) ThrowError(CTL_E_INVALIDPROPERTYVALUE, IDS_BAD_WORDWRAP);
    m_wordWrap = wrap == TRUE;
    RedrawLabel();
    Accepted("WordWrap");
}

void CMXLabelCtrl::SetMousePointer(int16_t pointer) {
    m_mouse.SetPointer(*this, pointer);
    Accepted("MousePointer");
}

void CMXLabelCtrl::SetMouseIcon(const Ref<IPicture>& icon) {
    m_mouse.SetIcon(*this, icon);
    Accepted("MouseIcon");
}

void CMXLabelCtrl::OnChiselColorChanged() {
    if (m_chiselText != kNoChisel) RedrawLabel();
    SetModifiedFlag();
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
    exchange.ExchangeVersion(kStoredVersion);
    Control::DoPropExchange(exchange);
    if (exchange.IsConverting()) {
        exchange.ConvertOlderFont(GetFontHolder());
    } else {
        exchange.Exchange("BorderStyle", m_borderStyle, kLabelBuiltIns.storedBorderStyle);
    }
    const LabelBuiltIns& builtIn = kLabelBuiltIns;
    exchange.Exchange("Align", m_align, builtIn.align);
    exchange.Exchange("Alignment", m_alignment, builtIn.alignment);
    exchange.Exchange("BackgroundStyle", m_backgroundStyle, builtIn.backgroundStyle);
    exchange.Exchange("BorderEffect", m_borderEffect, builtIn.borderEffect);
    exchange.Exchange("ChiselText", m_chiselText, builtIn.chiselText);
    exchange.Exchange("LabelStyle", m_labelStyle, builtIn.labelStyle);
    exchange.Exchange("MousePointer", m_mouse.pointer, builtIn.mousePointer);
    exchange.Exchange("MouseIcon", m_mouse.icon);
    exchange.Exchange("ChiselColor", m_chiselColor, builtIn.chiselColor);
    exchange.Exchange("WordWrap", m_wordWrap, builtIn.wordWrap);
}

void CMXLabelCtrl::OnResetState() {
    Control::OnResetState();
    const CMXSettingsStore& settings = ThisModule().GetSettings(kLabelSection);
    ApplySavedColorsAndFont(*this, settings);
    const LabelBuiltIns& builtIn = kLabelBuiltIns;
    m_align = settings.ReadInt(IDS_KEY_ALIGN, builtIn.align);
    m_alignment = settings.ReadInt(IDS_KEY_ALIGNMENT, builtIn.alignment);
    m_backgroundStyle = settings.ReadInt(IDS_KEY_BACKGROUNDSTYLE, builtIn.backgroundStyle);
    m_borderEffect = settings.ReadInt(IDS_KEY_BORDEREFFECT, builtIn.borderEffect);
    m_chiselColor = settings.ReadColor(IDS_KEY_CHISELCOLOR, builtIn.chiselColor);
    m_chiselText = settings.ReadInt(IDS_KEY_CHISELTEXT, builtIn.chiselText);
    m_labelStyle = settings.ReadInt(IDS_KEY_LABELSTYLE, builtIn.labelStyle);
    m_mouse.pointer = settings.ReadInt(IDS_KEY_MOUSEPOINTER, builtIn.mousePointer);
    m_wordWrap = settings.ReadInt(IDS_KEY_WORDWRAP, builtIn.wordWrap) != 0;
    m_borderStyle = settings.ReadInt(IDS_KEY_BORDERSTYLE, builtIn.borderStyle) == 1 ? 1 : 0;
    SetCaption(AmbientDisplayName());
}

std::optional<std::string> CMXLabelCtrl::OnGetDisplayString(DISPID id) {
    if (id == DISPID_BORDERSTYLE) return kBorderStyleNames[m_borderStyle != 0 ? 1 : 0];
    return id == DISPID_FONT ? std::nullopt : Control::OnGetDisplayString(id);
}

std::optional<PageOfProperty> CMXLabelCtrl::OnMapPropertyToPage(DISPID id) {
    if (id == kDispidMouseIcon) return PageOfProperty{CLSID_PicturePropPage, true};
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
