// The properties that both lists have, and what a designer is told about them.

#include "checklist/list_control.h"

#include "checklist/container_units.h"
#include "platform/kernel/system.h"
#include "resources/checklist/bitmaps.h"
#include "resources/checklist/enumerations.h"
#include "shared/control_module.h"
#include "shared/font_members.h"
#include "shared/mouse_pointer.h"
#include "shared/saved_defaults.h"

CMXListCtrl::CMXListCtrl(const ControlClass& controlClass)
    : Control(ThisModule(), controlClass),
      m_newLook(HasNewLook()),
      m_glyphs(ShareGlyphs(m_newLook ? ThisList().newerGlyphs : ThisList().olderGlyphs)) {
    ApplySavedSize(*this, ThisModule().GetSettings(), IDS_KEY_WIDTH, IDS_KEY_HEIGHT);
}

ControlClass CMXListCtrl::DescribeClass(std::string_view progId, CoClassInfo type,
                                        std::function<Ref<IUnknown>()> create) {
    return {
        .type = std::move(type),
        .progId = progId,
        .nameId = IDS_CONTROL_NAME,
        .toolboxBitmap = IDB_TOOLBOX,
        .miscStatus = ControlClass::kUsualMiscStatus | OLEMISC_SIMPLEFRAME,
        .pages{ThisList().generalPage, ThisList().contentsPage, CLSID_ColorPropPage, CLSID_FontPropPage,
               CLSID_PicturePropPage},
        .create = std::move(create),
    };
}

Member CMXListCtrl::choiceProperty(DISPID id, std::string_view name, int16_t CMXListCtrl::*field, auto last,
                                   int messageId) {
    return property(id, name, field, [=](CMXListCtrl& list, int16_t value) {
        list.Require(value >= 0 && value <= static_cast<int16_t>(last), messageId);
        list.*field = value;
        list.Changed(name);
    });
}

Member CMXListCtrl::lengthProperty(DISPID id, std::string_view name, int16_t CMXListCtrl::*field, auto setter) {
    const auto get = [field](CMXListCtrl& list) { return ToContainerUnits(list.GetControlSite(), list.*field); };
    return property(id, name, get, setter);
}

std::vector<Member> CMXListCtrl::WithSharedMembers(std::vector<Member> members) {
    using List = CMXListCtrl;
    constexpr FontMemberOptions kStockFont{.afterWrite = AfterFontWrite};
    const auto getItemFont = [](List& list) { return list.m_itemFont.object(); };
    const std::array shared{
        fontMember(1, "FontBold", FontAttribute::Bold, kStockFont),
        fontMember(2, "FontItalic", FontAttribute::Italic, kStockFont),
        fontMember(3, "FontName", FontAttribute::Name, kStockFont),
        fontMember(4, "FontStrikethru", FontAttribute::Strikethrough, kStockFont),
        fontMember(5, "FontUnderline", FontAttribute::Underline, kStockFont),
        property(7, "ShadowColor", &List::m_shadowColor, &List::SetShadowColor),
        property(8, "ItemForeColor", &List::m_itemForeColor, &List::SetItemForeColor),
        property(14, "ThreeD", &List::m_threeD, &List::SetThreeD),
        property(15, "BorderStyle", &List::m_borderStyle, &List::SetBorderStyle).ofEnum("enumBS"),
        choiceProperty(16, "BorderEffect", &List::m_borderEffect, FrameEffect::Inset, IDS_BAD_BORDEREFFECT)
            .ofEnum("enumBE"),
        choiceProperty(19, "Alignment", &List::m_alignment, Alignment::Center, IDS_BAD_ALIGNMENT).ofEnum("enumA"),
        choiceProperty(20, "ItemAlignment", &List::m_itemAlignment, Alignment::Right, IDS_BAD_ITEMALIGNMENT)
            .ofEnum("enumIA"),
        property(21, "Caption", &List::m_frameCaption, &List::SetFrameCaption),
        lengthProperty(22, "ItemGap", &List::m_itemGap, &List::SetItemGap),
        lengthProperty(23, "LeftMargin", &List::m_leftMargin, &List::SetLeftMargin),
        lengthProperty(24, "Spacing", &List::m_spacing, &List::SetSpacing),
        lengthProperty(25, "TopMargin", &List::m_topMargin, &List::SetTopMargin),
        fontMember(28, "FontSize", FontAttribute::Size, kStockFont),
        property(34, "ItemFont", getItemFont, &List::SetItemFont),
    };
    members.insert(members.end(), shared.begin(), shared.end());
    std::ranges::sort(members, {}, &Member::id);

    for (const DISPID id :
         {DISPID_REFRESH, DISPID_HWND, DISPID_BACKCOLOR, DISPID_FORECOLOR, DISPID_FONT, DISPID_ENABLED})
        members.push_back(stockMember(id));
    members.push_back(method(DISPID_ABOUTBOX, "AboutBox", [](List&) { ShowAboutBox(ThisList().about); }));
    return members;
}

std::vector<Member> CMXListCtrl::Events() {
    return {stockEvent(DISPID_CLICK),    stockEvent(DISPID_DBLCLICK), stockEvent(DISPID_KEYDOWN),
            stockEvent(DISPID_KEYPRESS), stockEvent(DISPID_KEYUP),    event(1, "MXGotFocus"),
            event(2, "MXLostFocus")};
}

void CMXListCtrl::Touch() {
    SetModifiedFlag();
    InvalidateControl();
}

void CMXListCtrl::Changed(std::string_view name) {
    Touch();
    BoundPropertyChanged(name);
}

void CMXListCtrl::AfterFontWrite(Control& control, DISPID id) {
    static_cast<CMXListCtrl&>(control).Touch();
    control.BoundPropertyChanged(id);
}

void CMXListCtrl::Require(bool valid, int messageId) const {
    if (!valid) ThrowError(CTL_E_INVALIDPROPERTYVALUE, messageId);
}

void CMXListCtrl::SetFrameCaption(const std::string& caption) {
    m_frameCaption = caption;
    Changed("Caption");
}

void CMXListCtrl::SetBorderStyle(int16_t style) {
    Require(style == 0 || style == 1, IDS_BAD_BORDERSTYLE);
    m_borderStyle = style;
    Changed("BorderStyle");
}

void CMXListCtrl::SetThreeD(BOOL threeD) {
    Require(IsBoolean(threeD), IDS_BAD_THREED);
    m_threeD = threeD;
    Changed("ThreeD");
}

void CMXListCtrl::SetShadowColor(OLE_COLOR color) {
    m_shadowColor = color;
    Changed("ShadowColor");
}

void CMXListCtrl::SetItemForeColor(OLE_COLOR color) {
    m_itemForeColor = color;
    InvalidateControl();
}

void CMXListCtrl::SetItemFont(const Ref<IFont>& font) {
    m_itemFont.SetFont(font, DefaultItemFont());
    SetModifiedFlag();
}

void CMXListCtrl::SetLength(std::string_view name, int16_t& pixels, float length) {
    pixels = ToPixels(GetControlSite(), length);
    Changed(name);
}

void CMXListCtrl::SetItemGap(float gap) {
    Require(gap >= 0, IDS_BAD_ITEMGAP);
    SetLength("ItemGap", m_itemGap, gap);
}

void CMXListCtrl::SetSpacing(float spacing) {
    constexpr float kAsGoodAsZero = 1e-7F;
    Require(std::abs(spacing) > kAsGoodAsZero, IDS_BAD_SPACING);
    SetLength("Spacing", m_spacing, spacing);
}

void CMXListCtrl::SetToolTip(const std::string& text) {
    m_toolTip = text;
    m_tip.Hide();
    SetModifiedFlag();
    BoundPropertyChanged("ToolTip");
}

void CMXListCtrl::SetMousePointer(int16_t pointer) {
    Require(pointer >= 0 && pointer <= kCustomPointer, IDS_BAD_MOUSEPOINTER);
    m_mousePointer = pointer;
    if (GetHwnd()) RefreshCursor(GetHwnd());
    SetModifiedFlag();
    BoundPropertyChanged("MousePointer");
}

Ref<IPicture> CMXListCtrl::GetMouseIcon() {
    return ReadPicture(*this, m_mouseIcon);
}

void CMXListCtrl::SetMouseIcon(const Ref<IPicture>& icon) {
    if (!IsIconOrNothing(icon)) ThrowError(CTL_E_INVALIDPICTURE, IDS_BAD_MOUSEICON);
    m_mouseIcon.SetPicture(icon);
    SetModifiedFlag();
    BoundPropertyChanged("MouseIcon");
}

std::optional<std::string> CMXListCtrl::OnGetDisplayString(DISPID id) {
    return id == DISPID_FONT ? std::nullopt : Control::OnGetDisplayString(id);
}

std::optional<PageOfProperty> CMXListCtrl::OnMapPropertyToPage(DISPID id) {
    const std::pair<std::string_view, CLSID> pages[]{
        {"ForeColor", CLSID_ColorPropPage},   {"BackColor", CLSID_ColorPropPage},
        {"ShadowColor", CLSID_ColorPropPage}, {"ItemForeColor", CLSID_ColorPropPage},
        {"Font", CLSID_FontPropPage},         {"ItemFont", CLSID_FontPropPage},
        {"MouseIcon", CLSID_PicturePropPage}, {"Contents", ThisList().contentsPage},
    };
    for (const auto& [name, page] : pages) {
        if (GetClass().type.dispatch.Find(name)->id == id) return PageOfProperty{page, true};
    }
    return Control::OnMapPropertyToPage(id);
}
