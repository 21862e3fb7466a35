// The properties that both lists have, and what a designer is told about them.

#include "checklist/list_control.h"

#include "checklist/container_units.h"
#include "platform/kernel/system.h"
#include "resources/checklist/bitmaps.h"
#include "resources/checklist/dialogs.h"
#include "resources/checklist/enumerations.h"
#include "shared/control_module.h"
#include "shared/font_members.h"
#include "shared/mouse_pointer.h"
#include "shared/saved_defaults.h"

// The choice of glyphs reads m_newLook, so that member must be declared before m_glyphs: members
// are initialized in the order of their declaration, not of this list.
CMXListCtrl::CMXListCtrl(const ControlClass& controlClass)
    : Control(ThisModule(), controlClass),
      m_newLook(HasNewLook()),
      m_glyphs(ShareGlyphs(m_newLook ? ThisList().newerGlyphs : ThisList().olderGlyphs)) {
    ApplySavedSize(*this, ThisModule().GetSettings(), IDS_KEY_WIDTH, IDS_KEY_HEIGHT);
}

// Fills in what both lists have in common; the derived class brings its program id, its interfaces
// and its factory. OLEMISC_SIMPLEFRAME marks the list as a frame that can hold other controls.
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

// Makes a property of a length that is kept in whole pixels. The getter asks for the site on every
// read, so the result follows the container's present units. The built-in value is in pixels, like
// the field.
CMXListCtrl::Row CMXListCtrl::lengthProperty(DISPID id, std::string_view name, int16_t CMXListCtrl::*field,
                                             int16_t builtIn, auto setter) {
    const auto get = [field](CMXListCtrl& list) { return ToContainerUnits(list.GetControlSite(), list.*field); };
    return Row{property(id, name, get, setter), PlaceOf(field), builtIn}.pageSavesByHand();
}

// Joins a list's own rows with those that both lists share and returns the whole table, stock
// members last. The labels and page fields are set here once, while the settings keys and the
// default caption come from ThisList, so each library gets its own.
std::vector<CMXListCtrl::Row> CMXListCtrl::WithSharedRows(std::vector<Row> rows) {
    using List = CMXListCtrl;
    // Makes each write to a stock font attribute end in AfterFontWrite, which marks, repaints and
    // reports as Accepted does for the list's own properties.
    constexpr FontMemberOptions kStockFont{.afterWrite = AfterFontWrite};
    const auto getItemFont = [](List& list) { return list.m_itemFont.object(); };
    const auto font = [&](DISPID id, std::string_view name, FontAttribute attribute, int key, auto pageBuiltIn) {
        return Row{fontMember(id, name, attribute, kStockFont)}.savedAs(key).readByHand().resetOnPageTo(
            pageBuiltIn);
    };
    const ListBuiltIns& builtIn = kListBuiltIns;
    const SettingsKeys& keys = ThisList().keys;
    // A default FontValues supplies what a reset page shows for the style attributes. The name
    // gets no such value, and the size takes its own from the built-ins.
    const FontValues usualFont;
    constexpr size_t kLongestText = 40;
    std::vector<Row> shared = RowsOf<List>(
        font(kFontBold, "FontBold", FontAttribute::Bold, keys.font.bold, usualFont.bold).onPage(row::check(228)),
        font(kFontItalic, "FontItalic", FontAttribute::Italic, keys.font.italic, usualFont.italic)
            .onPage(row::check(230)),
        font(kFontName, "FontName", FontAttribute::Name, keys.font.name, std::nullopt).onPage(row::text(216)),
        font(kFontStrikethru, "FontStrikethru", FontAttribute::Strikethrough, keys.font.strikethrough,
             usualFont.strikethru)
            .onPage(row::check(232)),
        font(kFontUnderline, "FontUnderline", FontAttribute::Underline, keys.font.underline, usualFont.underline)
            .onPage(row::check(231)),
        Row::color(kShadowColor, "ShadowColor", &List::m_shadowColor, builtIn.shadowColor, Reports)
            .savedAs(keys.shadowColor)
            .onPage(row::longInteger(238)),
        Row::color(kItemForeColor, "ItemForeColor", &List::m_itemForeColor, builtIn.itemForeColor,
                   [](List& list, const Written&) { list.InvalidateControl(); })
            .savedAs(keys.itemForeColor)
            .resetOnPageTo(std::nullopt)
            .onPage(row::longInteger(241)),
        plain(kThreeD, "ThreeD", &List::m_threeD, builtIn.threeD, &List::SetThreeD)
            .savedAs(keys.threeD)
            .onPage(row::check(IDC_THREED)),
        // Converted from an older set, and stored before the rest.
        plain(kBorderStyle, "BorderStyle", &List::m_borderStyle, builtIn.borderStyle, &List::SetBorderStyle)
            .ofEnum("enumBS")
            .storedByHand()
            .savedAs(IDS_KEY_BORDERSTYLE)
            .onPage(row::index(IDC_BORDERSTYLE)),
        Row::choice(kBorderEffect, "BorderEffect", &List::m_borderEffect, builtIn.borderEffect, FrameEffect::Inset,
                    IDS_BAD_BORDEREFFECT, Reports)
            .ofEnum("enumBE")
            .savedAs(keys.borderEffect)
            .onPage(row::index(IDC_BORDEREFFECT)),
        Row::choice(kAlignment, "Alignment", &List::m_alignment, builtIn.alignment, Alignment::Center,
                    IDS_BAD_ALIGNMENT, Reports)
            .ofEnum("enumA")
            .savedAs(keys.alignment)
            .resetOnPageTo(std::nullopt)
            .onPage(row::index(IDC_ALIGNMENT)),
        Row::choice(kItemAlignment, "ItemAlignment", &List::m_itemAlignment, builtIn.itemAlignment,
                    Alignment::Right, IDS_BAD_ITEMALIGNMENT, Reports)
            .ofEnum("enumIA")
            .savedAs(keys.itemAlignment)
            .onPage(row::index(IDC_ITEMALIGNMENT)),
        // A stored set without it gives the list's name; a reset, the container's name for the control.
        plain(kCaption, "Caption", &List::m_frameCaption, std::string{ThisList().defaultCaption},
              &List::SetFrameCaption)
            .savedAs(IDS_KEY_CAPTION)
            .notReadByReset()
            .resetOnPageTo(std::nullopt)
            .onPage(row::text(IDC_CAPTION).atMost(kLongestText)),
        lengthProperty(kItemGap, "ItemGap", &List::m_itemGap, builtIn.itemGap, &List::SetItemGap)
            .savedAs(keys.itemGap)
            .onPage(row::real(IDC_ITEMGAP)),
        lengthProperty(kLeftMargin, "LeftMargin", &List::m_leftMargin, builtIn.leftMargin, &List::SetLeftMargin)
            .savedAs(keys.leftMargin)
            .onPage(row::real(IDC_LEFTMARGIN)),
        lengthProperty(kSpacing, "Spacing", &List::m_spacing, builtIn.spacing, &List::SetSpacing)
            .savedAs(keys.spacing)
            .onPage(row::real(IDC_SPACING)),
        lengthProperty(kTopMargin, "TopMargin", &List::m_topMargin, builtIn.topMargin, &List::SetTopMargin)
            .savedAs(keys.topMargin)
            .onPage(row::real(IDC_TOPMARGIN)),
        font(kFontSize, "FontSize", FontAttribute::Size, keys.font.size, builtIn.pageFontSize)
            .onPage(row::real(235)),
        property(kItemFont, "ItemFont", getItemFont, &List::SetItemFont));
    // Both are in the order of their numbers, and the stock members follow them.
    std::vector<Row> all;
    // Both inputs must already be sorted by id, or the result is not. Merging does not drop
    // duplicates: an id found in both would appear twice, the list's own row first. The rows are
    // moved, so neither input can be used afterwards.
    std::ranges::merge(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()),
                       std::make_move_iterator(shared.begin()), std::make_move_iterator(shared.end()),
                       std::back_inserter(all), {}, &Row::id, &Row::id);
    // Stock members have negative ids, so merging them by number would put them at the front; they
    // are added after the merge to come last.
    std::ranges::move(
        RowsOf<List>(
            stockMember(DISPID_REFRESH), stockMember(DISPID_HWND),
            Row{stockMember(DISPID_BACKCOLOR)}.onPage(row::text(229)),
            Row{stockMember(DISPID_FORECOLOR)}.resetOnPageTo(builtIn.pageForeColor).onPage(row::longInteger(227)),
            stockMember(DISPID_FONT), stockMember(DISPID_ENABLED),
            method(DISPID_ABOUTBOX, "AboutBox", [](List&) { ShowAboutBox(ThisList().about); })),
        std::back_inserter(all));
    return all;
}

// The two events numbered here are fired by name in the focus handlers, so a name changed here
// must be changed there as well.
std::vector<Member> CMXListCtrl::Events() {
    return {stockEvent(DISPID_CLICK),    stockEvent(DISPID_DBLCLICK), stockEvent(DISPID_KEYDOWN),
            stockEvent(DISPID_KEYPRESS), stockEvent(DISPID_KEYUP),    event(1, "MXGotFocus"),
            event(2, "MXLostFocus")};
}

// For changes that must be saved and drawn but have no property to report.
void CMXListCtrl::Touch() {
    SetModifiedFlag();
    InvalidateControl();
}

// The last step of most setters. Call it after the value is stored, because a container that is
// told of the change may read the property back at once.
void CMXListCtrl::Accepted(DISPID id) {
    Touch();
    BoundPropertyChanged(id);
}

// Static and taking Control because the font members call it through a plain hook. The cast holds
// as long as only lists have rows with this hook.
void CMXListCtrl::AfterFontWrite(Control& control, DISPID id) {
    static_cast<CMXListCtrl&>(control).Touch();
    control.BoundPropertyChanged(id);
}

// Ends a setter by throwing when the value is bad. Setters call it before they store anything, so
// a refused write leaves the old value in place.
void CMXListCtrl::Require(bool valid, int messageId) const {
    if (!valid) ThrowError(CTL_E_INVALIDPROPERTYVALUE, messageId);
}

void CMXListCtrl::SetFrameCaption(const std::string& caption) {
    m_frameCaption = caption;
    Accepted(kCaption);
}

void CMXListCtrl::SetBorderStyle(int16_t style) {
    Require(style == 0 || style == 1, IDS_BAD_BORDERSTYLE);
    m_borderStyle = style;
    Accepted(kBorderStyle);
}

void CMXListCtrl::SetThreeD(BOOL threeD) {
    Require(IsBoolean(threeD), IDS_BAD_THREED);
    m_threeD = threeD;
    Accepted(kThreeD);
}

void CMXListCtrl::SetItemFont(const Ref<IFont>& font) {
    m_itemFont.SetFont(font, DefaultItemFont());
    SetModifiedFlag();
}

// Checks nothing itself; the callers refuse bad lengths first. What is read back can differ from
// what was written, since the field holds whole pixels: without a site, 5.4 is kept as 5, and
// 40000 is clamped to 32767.
void CMXListCtrl::SetLength(DISPID id, int16_t& pixels, float length) {
    pixels = ToPixels(GetControlSite(), length);
    Accepted(id);
}

// Zero is allowed here, unlike for the spacing. A NaN fails the comparison and is refused.
void CMXListCtrl::SetItemGap(float gap) {
    Require(gap >= 0, IDS_BAD_ITEMGAP);
    SetLength(kItemGap, m_itemGap, gap);
}

// Refuses only what lies within 1e-7 of zero, so a negative spacing passes this test. CMXChkCtrl
// overrides it and asks for a least number of pixels before it calls this one.
void CMXListCtrl::SetSpacing(float spacing) {
    constexpr float kAsGoodAsZero = 1e-7F;
    Require(std::abs(spacing) > kAsGoodAsZero, IDS_BAD_SPACING);
    SetLength(kSpacing, m_spacing, spacing);
}

// Hides a tip that may still show the old text. The list itself looks no different, so it is not
// repainted.
void CMXListCtrl::ToolTipChanged(CMXListCtrl& list, const Written& written) {
    list.m_tip.Hide();
    list.SetModifiedFlag();
    list.BoundPropertyChanged(written.id);
}

// Lets a new pointer show at once instead of at the next mouse move. Before the window exists
// there is no cursor to refresh, as when the property is set early.
void CMXListCtrl::PointerChanged(CMXListCtrl& list, const Written& written) {
    if (list.GetHwnd()) RefreshCursor(list.GetHwnd());
    list.SetModifiedFlag();
    list.BoundPropertyChanged(written.id);
}

Ref<IPicture> CMXListCtrl::GetMouseIcon() {
    return ReadPicture(*this, m_mouseIcon);
}

// Takes an icon or nothing, which clears the picture; other kinds are refused before the old one
// is replaced. The id comes from ThisList because the lists number this property differently.
void CMXListCtrl::SetMouseIcon(const Ref<IPicture>& icon) {
    if (!IsIconOrNothing(icon)) ThrowError(CTL_E_INVALIDPICTURE, IDS_BAD_MOUSEICON);
    m_mouseIcon.SetPicture(icon);
    SetModifiedFlag();
    BoundPropertyChanged(ThisList().mouseIconId);
}

// Offers no text for the font and leaves the other properties to Control.
std::optional<std::string> CMXListCtrl::OnGetDisplayString(DISPID id) {
    return id == DISPID_FONT ? std::nullopt : Control::OnGetDisplayString(id);
}

// Tells a designer which property page edits a property. Those not in the table are left to
// Control.
std::optional<PageOfProperty> CMXListCtrl::OnMapPropertyToPage(DISPID id) {
    // MouseIcon and Contents are looked up by name, because their ids depend on the list. Both
    // must exist in each list's interface, as the results are used unchecked.
    const InterfaceInfo& members = GetClass().type.dispatch;
    const std::pair<DISPID, CLSID> pages[]{
        {DISPID_FORECOLOR, CLSID_ColorPropPage},
        {DISPID_BACKCOLOR, CLSID_ColorPropPage},
        {kShadowColor, CLSID_ColorPropPage},
        {kItemForeColor, CLSID_ColorPropPage},
        {DISPID_FONT, CLSID_FontPropPage},
        {kItemFont, CLSID_FontPropPage},
        {members.Find("MouseIcon")->id, CLSID_PicturePropPage},
        {members.Find("Contents")->id, ThisList().contentsPage},
    };
    for (const auto& [member, page] : pages) {
        if (member == id) return PageOfProperty{page, true};
    }
    return Control::OnMapPropertyToPage(id);
}
