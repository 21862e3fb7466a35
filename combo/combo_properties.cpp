// The stored properties: loading, saving, and what follows a change.

#include "combo/combo_ctrl.h"
#include "combo/contents.h"
#include "resources/combo/resources.h"
#include "shared/control_module.h"

using Combo = CMXComboBoxCtrl;

CMXComboBoxCtrl::CMXComboBoxCtrl() : CMXBoundControl(ThisModule(), Class(), IDS_MXCOMBOBOX) {}

void CMXComboBoxCtrl::DoPropExchange(PropExchange& exchange) {
    static constexpr std::array<PropertyTable<Combo>::Stored, 20> kStored{
        DISPID_BACKCOLOR,
        DISPID_FORECOLOR,
        DISPID_APPEARANCE,
        kAutoSearch,
        kBorderEffect,
        kColDelim,
        kColWidths,
        +[](Combo& combo, PropExchange& form) { combo.ExchangeContents(form); },
        kDisableNoScroll,
        kExtended,
        kIntegralHeight,
        kListBoxHeight,
        kListBoxWidth,
        kListDataFields,
        kMaxLength,
        kSorted,
        kStyle,
        +[](Combo& combo, PropExchange& form) {
            // A text that was not stored defaults to the control's display name.
            form.Exchange(Properties().Find(DISPID_TEXT).storedName(), combo.m_strText, combo.AmbientDisplayName());
        },
        kTextDisplay,
        kValueCol,
    };
    exchange.ExchangeVersion(kStoredVersion);
    CMXBoundControl::DoPropExchange(exchange);
    Properties().Exchange(*this, exchange, kStored);
    // What follows derives state from loaded values, and saving changes none of them.
    if (!exchange.IsLoading()) return;

    // An unknown stored style is replaced, so that loading can go on; SetStyle refuses one with an
    // error instead.
    if (!IsStyle(m_nStyle)) m_nStyle = kDropdownCombo;
    ForgetSavedItems();
    ParseColWidths();
    // Called directly to make the ambient brush, as the next call does for the control's own back
    // colour.
    OnAmbientPropertyChange(DISPID_AMBIENT_BACKCOLOR);
    OnBackColorChanged();
    MeasureFont();
}

void CMXComboBoxCtrl::ExchangeContents(PropExchange& exchange) {
    // When loading, the block starts empty and receives the stored bytes; when saving, it carries
    // the items out.
    Bytes block = exchange.IsLoading() ? Bytes{} : ContentsToBlock(m_strContents);
    exchange.Exchange(Properties().Find(kContents).storedName(), block);
    if (exchange.IsLoading()) m_strContents = ContentsFromBlock(block);
}

void CMXComboBoxCtrl::OnResetState() {
    ResetMembers();
    CMXBoundControl::OnResetState();
}

/// Those that are not stored.
void CMXComboBoxCtrl::ResetMembers() {
    m_nHighlight = m_lFoundIndex = m_lNewIndex = m_lStartSearch = kNoItem;
    m_strSearchString.clear();
    ForgetCursor();
    m_pListDataSource = {};
}

void CMXComboBoxCtrl::OnAmbientPropertyChange(DISPID id) {
    // A container passes DISPID_UNKNOWN when it doesn't say which property changed, so the colour
    // has to be read again then too.
    const bool backColor = id == DISPID_AMBIENT_BACKCOLOR || id == DISPID_UNKNOWN;
    if (backColor) m_brushAmbient = Brush{TranslateColor(AmbientBackColor())};
    // The design-time picture of a drop-down list shows the control's name.
    if (backColor || (id == DISPID_AMBIENT_DISPLAYNAME && m_nStyle == kDropdownList)) InvalidateControl();
    CMXBoundControl::OnAmbientPropertyChange(id);
}

void CMXComboBoxCtrl::OnBackColorChanged() {
    // OnCtlColor and the drawing code use this brush, not the colour, so it must be remade before
    // the repaint is asked for.
    m_brushBack = Brush{TranslateColor(m_backColor)};
    InvalidateControl();
}

// Tells the container of the new value and marks the control as having something to save.
void CMXComboBoxCtrl::ReportChange(DISPID id) {
    BoundPropertyChanged(id);
    SetModifiedFlag();
}

void CMXComboBoxCtrl::ReportAtDesignTime(DISPID id) {
    if (!InUserMode()) ReportChange(id);
}

// The common end of a property change: the first action runs in both modes, the second only at run
// time, and either may be empty. The change is reported only at design time.
void CMXComboBoxCtrl::OnMemberChanged(Id id, MemberAction changed, MemberAction atRunTime) {
    if (changed) changed(*this);
    if (atRunTime && InUserMode()) atRunTime(*this);
    // A change of kColWidths is announced under the ID kColWidth.
    ReportAtDesignTime(id == kColWidths ? kColWidth : id);
}

void CMXComboBoxCtrl::SetStyle(int16_t style) {
    // Checked before the member is set, so a refused value leaves the old style in force.
    if (!IsStyle(style)) throw OleError{CTL_E_INVALIDPROPERTYVALUE};
    m_nStyle = style;
    // The system fixes a combo box's type when its window is created, so a new style needs a new
    // window.
    OnMemberChanged(kStyle, [](Combo& combo) { combo.RecreateControlWindow(); });
}

void CMXComboBoxCtrl::SetAppearance(int16_t appearance) {
    if (appearance != kFlat && appearance != kThreeD) throw OleError{CTL_E_INVALIDPROPERTYVALUE};
    m_nAppearance = appearance;
    // Unlike the changes that go through OnMemberChanged, this one is reported at run time too.
    ReportChange(DISPID_APPEARANCE);
    // Comes after the member is set, because the border drawing reads it.
    RefreshFrames();
}
