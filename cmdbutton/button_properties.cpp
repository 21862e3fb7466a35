// The setters that do more than check, store and redraw.

#include "cmdbutton/button_pictures.h"
#include "cmdbutton/command_button.h"
#include "resources/cmdbutton/strings.h"
#include "shared/mouse_pointer.h"

namespace {

/// Either way of writing true, or false.
bool IsAnyBoolean(BOOL value) {
    // Automation writes true as -1 and C as 1, so -1, 0 and 1 pass.
    return value >= -1 && value <= TRUE;
}

}  // namespace

void CMXCmdCtrl::Accepted(DISPID id, Stale stale) {
    SetModifiedFlag();
    Redraw(stale);
    BoundPropertyChanged(id);
}

// Throws, so a setter that calls this before it stores anything leaves the property as it was when
// the value is refused.
void CMXCmdCtrl::Require(bool valid, int messageId) const {
    if (!valid) ThrowError(CTL_E_INVALIDPROPERTYVALUE, messageId);
}

void CMXCmdCtrl::SetButtonState(int16_t state) {
    Require(state == kButtonDown || state == kButtonUp, IDS_BAD_BUTTONSTATE);
    m_buttonState = state;
    if (m_toggle) SetModifiedFlag();  // only a toggle's state is meant to last
    Redraw(Stale::Layout);
    BoundPropertyChanged(dispid::kButtonState);
}

void CMXCmdCtrl::SetToggle(BOOL toggle) {
    Require(toggle == FALSE || toggle == TRUE, IDS_BAD_TOGGLE);
    // Worked out before m_toggle is overwritten. A toggle that is down when it stops being one
    // comes up, and only then does the layout change.
    const bool springsUp = m_toggle && !toggle && IsDown();
    m_toggle = toggle;
    if (springsUp) m_buttonState = kButtonUp;
    Accepted(dispid::kToggle, springsUp ? Stale::Layout : Stale::Nothing);
}

// The value written is ignored, because any write acts as a click. The action runs first, and only
// a toggle then changes state and reports the change.
void CMXCmdCtrl::SetValue(BOOL) {
    DoClickAction();
    if (!m_toggle) return;
    FlipButtonState();
    Redraw(Stale::Layout);
    BoundPropertyChanged(dispid::kValue);
}

// Unlike the other setters, this one drops a bad value without an error. The request is kept apart
// from the result, so that it can take effect later if the data method cannot run now.
void CMXCmdCtrl::SetButtonEnabled(BOOL enabled) {
    if (!IsAnyBoolean(enabled)) return;
    m_requestedEnabled = enabled;
    ApplyButtonEnabled();
}

// Must run after either input changes. With a request of true and a method that cannot run, the
// button is disabled; once the method can run, the same request enables it again.
void CMXCmdCtrl::ApplyButtonEnabled() {
    m_buttonEnabled = m_requestedEnabled && m_methodCanRun;
    Redraw(Stale::Layout);
    if (!m_buttonEnabled) UIDeactivate();
}

void CMXCmdCtrl::SetZoomFactor(float zoom) {
    Require(zoom >= 0, IDS_BAD_ZOOMFACTOR);  // which NaN is not
    m_zoomFactor = zoom;
    Accepted(dispid::kZoomFactor, m_sizePicture ? Stale::Nothing : Stale::Layout);
}

void CMXCmdCtrl::SetRoundedCorners(BOOL rounded) {
    Require(IsAnyBoolean(rounded), IDS_BAD_ROUNDEDCORNERS);
    // A button without a border stays without one, though the write is still reported as a change.
    if (m_borderStyle != kNoBorder) m_borderStyle = rounded ? kRoundedBorder : kSquareBorder;
    Accepted(DISPID_BORDERSTYLE, Stale::Pixels);
}

void CMXCmdCtrl::SetBorder(BOOL border) {
    Require(IsAnyBoolean(border), IDS_BAD_BORDER);
    // Turning the border on keeps an existing style. Square (2) stays 2 when TRUE is written, but
    // FALSE makes it 0 and a later TRUE makes it 1, rounded.
    if (!border || m_borderStyle == kNoBorder) m_borderStyle = border ? kRoundedBorder : kNoBorder;
    Accepted(DISPID_BORDERSTYLE, Stale::Pixels);
}

void CMXCmdCtrl::SetColorSource(int16_t source) {
    Require(source == kCustomColors || source == kSystemColors, IDS_BAD_COLORSOURCE);
    // Choosing custom colours changes none of them: the current ones simply stay.
    if (source == kSystemColors) UseSystemColors();
    Accepted(dispid::kColorSource, Stale::Pixels);
}

void CMXCmdCtrl::UseSystemColors() {
    m_colors = kButtonBuiltIns.colors;
    SetBackColor(kButtonBuiltIns.backColor);
    SetForeColor(kButtonBuiltIns.foreColor);
}

void CMXCmdCtrl::SetPicture(const Ref<IPicture>& picture) {
    CheckPicture(picture);
    m_picture.SetPicture(picture);
    // Has to be read before MakeDisabledPicture, which fills the holder and sets the flag that
    // this tests.
    const bool servesAsDisabled = m_disabledPictureIsGenerated || !m_pictureDisabled.holdsPicture();
    if (servesAsDisabled) MakeDisabledPicture();
    // Picture is on view when the button is down without a PictureDown, when it is up and enabled,
    // or when it is disabled and the disabled picture derives from it. Otherwise the write needs
    // no redraw.
    const bool mayShow =
        (IsDown() ? !m_pictureDown.holdsPicture() : m_buttonEnabled) || (!m_buttonEnabled && servesAsDisabled);
    Accepted(dispid::kPicture, mayShow ? Stale::Layout : Stale::Nothing);
}

void CMXCmdCtrl::SetPictureDown(const Ref<IPicture>& picture) {
    CheckPicture(picture);
    m_pictureDown.SetPicture(picture);
    Accepted(dispid::kPictureDown, IsDown() ? Stale::Layout : Stale::Nothing);
}

void CMXCmdCtrl::SetPictureDisabled(const Ref<IPicture>& picture) {
    CheckPicture(picture);
    // Writing the generated copy back keeps it generated, so it still follows Picture. Any other
    // object ends that, and clearing the property then makes a fresh copy below.
    if (picture != m_pictureDisabled.object()) m_disabledPictureIsGenerated = false;
    m_pictureDisabled.SetPicture(picture);
    if (!m_pictureDisabled.holdsPicture()) MakeDisabledPicture();
    Accepted(dispid::kPictureDisabled, m_buttonEnabled ? Stale::Nothing : Stale::Layout);
}

void CMXCmdCtrl::CheckPicture(const Ref<IPicture>& picture) const {
    // The range runs from uninitialized to icon, so an enhanced metafile, whose type comes next,
    // is refused.
    const PictureType type = PictureHolder{picture}.type();
    if (type < PICTYPE_UNINITIALIZED || type > PICTYPE_ICON) ThrowError(CTL_E_INVALIDPICTURE, IDS_BAD_PICTURE);
}

/// Only a bitmap can be faded. Any other picture is shown as it is.
void CMXCmdCtrl::MakeDisabledPicture() {
    // The old copy goes first, so that none is left behind when the new Picture is not a bitmap.
    if (m_disabledPictureIsGenerated) FreeDisabledPicture();
    if (m_picture.type() != PICTYPE_BITMAP) return;
    m_pictureDisabled.SetPicture(FadedCopy(*m_picture.object(), TranslateColor(GetBackColor())));
    m_disabledPictureIsGenerated = true;
}

void CMXCmdCtrl::FreeDisabledPicture() {
    m_pictureDisabled.CreateEmpty();
    m_disabledPictureIsGenerated = false;
}

void CMXCmdCtrl::SetToolTip(const std::string& text) {
    m_toolTip = text;
    // A tip already on the screen would go on showing the old text.
    HideTip();
    Accepted(dispid::kToolTip, Stale::Nothing);
}

void CMXCmdCtrl::SetMousePointer(int16_t pointer) {
    Require((pointer >= 0 && pointer <= kLastSystemPointer) || pointer == kCustomPointer, IDS_BAD_MOUSEPOINTER);
    m_mousePointer = pointer;
    RefreshCursor(GetHwnd());
    Accepted(dispid::kMousePointer, Stale::Nothing);
}

void CMXCmdCtrl::SetMouseIcon(const Ref<IPicture>& icon) {
    Require(IsIconOrNothing(icon), IDS_BAD_MOUSEICON);
    m_mouseIcon.SetPicture(icon);
    Accepted(dispid::kMouseIcon, Stale::Nothing);
}
