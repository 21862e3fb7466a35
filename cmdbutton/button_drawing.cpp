// Measures the button's contents when they change, and paints it from the result.

#include "cmdbutton/button_frame.h"
#include "cmdbutton/button_pictures.h"
#include "cmdbutton/command_button.h"
#include "platform/gdi/text.h"
#include "shared/colors.h"
#include "shared/metafile_writer.h"

namespace {

constexpr POINT kDownAndRight{1, 1};
// Moves the caption one pixel right and one up, on top of any shift for a pressed button.
constexpr POINT kNewerCaptionOffset{1, -1};
constexpr int kNewerFocusInset = 4;
/// On either side of a caption that is broken into lines.
constexpr int kWrappingMargin = 4 * kMargin;

CaptionPosition CaptionPositionOf(int16_t value) {
    return EnumOr(value, CaptionPosition::Overlaid, CaptionPosition::Overlaid);
}

// A value that is none of the named ones falls to the default and wraps to the left. Measuring and
// drawing both take their format from here, so that lines break at the same places in both.
unsigned CaptionFormat(int16_t multiLine) {
    constexpr unsigned kWrapped = DT_WORDBREAK | DT_EXPANDTABS | DT_EXTERNALLEADING;
    switch (static_cast<MultiLine>(multiLine)) {
        case MultiLine::None: return DT_SINGLELINE | DT_VCENTER | DT_CENTER;
        case MultiLine::Center: return kWrapped | DT_CENTER;
        case MultiLine::Right: return kWrapped | DT_RIGHT;
        default: return kWrapped | DT_LEFT;
    }
}

/// In a caption of several lines, "~" ends a line.
std::string CaptionText(std::string caption, unsigned format) {
    // A single line keeps its "~" as an ordinary character.
    if (!(format & DT_SINGLELINE)) std::ranges::replace(caption, '~', '\r');
    return caption;
}

}  // namespace

// Has to run again after any change to what it reads, since OnDraw paints from m_layout without
// measuring. That includes the picture shown, which depends on whether the button is pressed or
// enabled.
void CMXCmdCtrl::RecalcLayout() {
    ButtonContents contents{
        .controlSize = GetControlSize(),
        .inset = (m_style == kCommandStyle ? m_bevelWidth : kBarBevelWidth) +
                 (m_borderStyle != kNoBorder ? kBorderWidth : 0),
        .picture = MeasurePicture(ShownPicture(), m_zoomFactor),
        .captionPosition = CaptionPositionOf(m_captionPosition),
        .fitPicture = m_sizePicture,
    };
    // Comes after the other fields are filled, because MeasureCaption reads the size, inset,
    // position and picture from them. An empty caption leaves the field unset.
    if (!GetCaption().empty()) contents.caption = MeasureCaption(contents);
    // The previous layout is an input as well, so m_layout should not be cleared before this call.
    m_layout = LayOutButton(contents, m_layout);
}

SIZE CMXCmdCtrl::MeasureCaption(const ButtonContents& contents) const {
    const unsigned format = CaptionFormat(m_multiLine);
    if (format & DT_SINGLELINE) return GetTextExtent(GetFontHandle(), GetCaption());

    SIZE room = contents.controlSize;
    // The text wraps within what is left after the margin and inset on both sides. A picture 20
    // pixels wide takes another 20 if it stands beside the caption, but nothing if it is above,
    // below or under it.
    room.cx -= 2 * (kWrappingMargin + contents.inset);
    const bool beside =
        contents.captionPosition == CaptionPosition::Left || contents.captionPosition == CaptionPosition::Right;
    if (contents.picture && beside) room.cx -= contents.picture->size.cx;

    const MemoryDC dc;
    const Selected keep{dc, GetFontHandle()};
    // DT_CALCRECT draws nothing and returns the rectangle that the text needs at this width. Its
    // height can exceed the button, so the next line limits it to the room inside the inset and
    // margin.
    const RECT text = DrawText(dc, CaptionText(GetCaption(), format), RECT::Of(room), format | DT_CALCRECT);
    return {text.right, std::min(text.bottom - 1, room.cy - 2 * (contents.inset + kMargin))};
}

// The pressed picture comes before the disabled one, and each counts only if it is set. The normal
// picture is the last resort and may itself be empty, so callers still have to check it.
const PictureHolder& CMXCmdCtrl::ShownPicture() const {
    if (IsDown() && m_pictureDown.holdsPicture()) return m_pictureDown;
    return !m_buttonEnabled && m_pictureDisabled.holdsPicture() ? m_pictureDisabled : m_picture;
}

bool CMXCmdCtrl::CanShowFocus() const {
    return m_style != kButtonBarStyle && m_buttonEnabled && m_mouseFocus;
}

bool CMXCmdCtrl::OnEraseBkgnd(HDC dc) {
    // Paints the whole background here, and the result true tells Windows that no further erasing
    // is needed.
    FillRect(dc, GetClientRect(GetHwnd()), TranslateColor(GetBackColor()));
    return true;
}

void CMXCmdCtrl::OnDraw(HDC dc, const RECT& bounds, const RECT&) {
    // The layout is relative to the button's corner, so it is moved to where the bounds begin.
    // While pressed, picture and caption shift together by one pixel each way.
    const POINT offset = bounds.origin() + (IsDown() ? kDownAndRight : POINT{});
    const RECT picture = m_layout.picture.moved(offset);
    if (ShownPicture().holdsPicture() && !picture.empty()) ShownPicture().object()->Render(dc, picture);

    // The focus goes around the picture unless there is a caption, which then takes it over. The
    // newer look puts it at a fixed distance from the button's edge instead, but also only when
    // there is a caption.
    RECT focus = picture.grown(kMargin);
    if (!GetCaption().empty()) {
        focus = DrawCaption(dc, m_layout.caption.moved(offset));
        ++focus.top;
        if (m_newerLook) focus = bounds.shrunk(kNewerFocusInset);
    }
    if (CanShowFocus() && HasFocus()) DrawFocusRect(dc, focus);
    DrawFrame(dc, bounds);
}

void CMXCmdCtrl::OnDrawMetafile(HDC metafile, const RECT& bounds) {
    DrawThroughBitmap(metafile, bounds, GetControlSize(), TranslateColor(GetBackColor()),
                      [this](HDC dc, const RECT& whole) { OnDraw(dc, whole, whole); });
}

// Returns the rectangle in which the text was finally drawn, so that the focus follows any shift
// made here.
RECT CMXCmdCtrl::DrawCaption(HDC dc, RECT rect) const {
    const unsigned format = CaptionFormat(m_multiLine);
    const std::string text = CaptionText(GetCaption(), format);
    const Selected keep{dc, GetFontHandle()};
    SetBkMode(dc, TRANSPARENT);
    const auto draw = [&](const RECT& where, COLORREF color) {
        SetTextColor(dc, color);
        DrawText(dc, text, where, format);
        return where;
    };

    // When pressed, the caption has already moved by (1, 1), so together with (1, -1) it ends up
    // at (2, 0), while the picture is at (1, 1).
    if (m_newerLook) rect = rect.moved(kNewerCaptionOffset);
    // A disabled caption is drawn once, without a chisel, in a colour fitted to the background.
    if (!m_buttonEnabled)
        return draw(rect, LegibleOn(TranslateColor(GetBackColor()), TranslateColor(m_colors.disabled)));

    const auto chisel = static_cast<ChiselText>(m_chiselText);
    // The chisel copy must be drawn before the text, which then covers it. Inset puts the copy one
    // pixel down and right and leaves the text in place; Raised leaves the copy in place and moves
    // the text.
    if (chisel == ChiselText::Inset) draw(rect.moved(kDownAndRight), TranslateColor(m_colors.chisel));
    if (chisel == ChiselText::Raised) rect = draw(rect, TranslateColor(m_colors.chisel)).moved(kDownAndRight);
    return draw(rect, TranslateColor(GetForeColor()));
}

void CMXCmdCtrl::DrawFrame(HDC dc, const RECT& bounds) const {
    const FrameColors colors{TranslateColor(m_colors.light), TranslateColor(m_colors.shade),
                             TranslateColor(m_colors.border)};
    // A button that can't show the focus is not marked as the default button either.
    const bool marked = CanShowFocus() && (HasFocus() || AmbientDisplayAsDefault());
    // The newer frame replaces border and bevel alike, so the border style and bevel width below
    // play no part in it.
    if (m_newerLook) return DrawNewerFrame(dc, bounds, colors, IsDown(), marked);

    RECT bevel = bounds;
    if (m_borderStyle != kNoBorder) {
        // Only a rounded border is given the container's background colour; the others get none.
        const auto behind =
            m_borderStyle == kRoundedBorder ? std::optional{TranslateColor(AmbientBackColor())} : std::nullopt;
        // The bevel goes into what DrawBorder leaves free. Without a border it fills the whole
        // bounds.
        bevel = DrawBorder(dc, bounds, colors.border, behind, marked);
    }
    if (m_style == kCommandStyle) {
        DrawRingBevel(dc, bevel, colors, IsDown(), m_bevelWidth);
    } else {
        DrawBarBevel(dc, bevel, colors, IsDown());
    }
}
