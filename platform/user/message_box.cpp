/*
 * Works out the default answer and, when a host agrees to show the box, runs a modal dialog that
 * is laid out afresh around the text. MessageBox turns the type flags into buttons and a default,
 * and MessageDialog measures the text, places everything in dialog units and blocks until a button
 * is clicked. The answer lives in the dialog object, which exists for one call.
 */
#include "platform/user/message_box.h"

#include <array>

#include "platform/gdi/text.h"
#include "platform/user/dialog.h"
#include "platform/user/host.h"

namespace {

// clang-format off
constexpr std::string_view kWarningIcon[]{
    "           ##           ",
    "          #YY#          ",
    "          #YY#          ",
    "         #YYYY#         ",
    "         #YYYY#         ",
    "        #YYYYYY#        ",
    "        #YY##YY#        ",
    "       #YY####YY#       ",
    "       #YY####YY#       ",
    "      #YYY####YYY#      ",
    "      #YYY####YYY#      ",
    "     #YYYY####YYYY#     ",
    "     #YYYYY##YYYYY#     ",
    "    #YYYYYY##YYYYYY#    ",
    "    #YYYYYY##YYYYYY#    ",
    "   #YYYYYYYYYYYYYYYY#   ",
    "   #YYYYYYY##YYYYYYY#   ",
    "  #YYYYYYY####YYYYYYY#  ",
    "  #YYYYYYY####YYYYYYY#  ",
    " #YYYYYYYYY##YYYYYYYYY# ",
    " #YYYYYYYYYYYYYYYYYYYY# ",
    "  ####################  ",
};
// clang-format on

// In dialog units.
constexpr int kMargin = 8;
constexpr int kIconSize = 16;
constexpr int kTextWidth = 190;
constexpr int kMaxTextHeight = 240;
constexpr SIZE kButtonSize{50, 14};

// Measures the wrapped text in pixels and scales the result back to dialog units through the same
// room that set the wrapping width. If 240 units are 480 pixels, 60 pixels give 30 + 1 = 31; the
// extra unit keeps rounding from cutting off the last line. The result is at least the icon's
// height.
int TextHeight(std::string_view text) {
    const MemoryDC dc;
    const Selected font{dc, GetStockObject(ANSI_VAR_FONT)};
    const RECT room = RECT::Of(DialogUnitsToPixels({kTextWidth, kMaxTextHeight}));
    const int pixels = DrawText(dc, text, room, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX).height();
    return std::clamp(MulDiv(pixels, kMaxTextHeight, room.height()) + 1, kIconSize, kMaxTextHeight);
}

struct Button {
    int id;
    std::string_view text;
};

constexpr Button kOk[]{{IDOK, "OK"}};
constexpr Button kYesNo[]{{IDYES, "&Yes"}, {IDNO, "&No"}};

class MessageDialog : Dialog {
public:
    /// The buttons stand side by side in the middle, in their order; the default one comes first in the tab order,
    /// so that it has the focus and Enter presses it.
    int Show(std::string_view text, std::string_view caption, std::span<const Button> buttons, int defaultId) {
        // Set before the dialog runs, since a cancel leaves it as it is.
        m_answer = defaultId;
        const DialogRect words{2 * kMargin + kIconSize, kMargin, kTextWidth, TextHeight(text)};
        const int width = words.x + words.width + kMargin;
        const int count = static_cast<int>(buttons.size());
        // Two buttons take 2 * 50 + 8 = 108 units of a width of 230, so they start at 61 and 119.
        const int row = count * kButtonSize.cx + (count - 1) * kMargin;
        const int top = words.height + 2 * kMargin;
        std::vector<DialogItem> items{
            dlg::icon(kWarningIcon, {kMargin, kMargin, kIconSize, kIconSize}),
            dlg::label(text, words).with(SS_NOPREFIX),
        };
        for (int i = 0; i < count; ++i) {
            const DialogRect place{(width - row) / 2 + i * (kButtonSize.cx + kMargin), top, kButtonSize.cx,
                                   kButtonSize.cy};
            const DialogItem button = dlg::pushButton(buttons[i].id, buttons[i].text, place);
            // Index 2 is just behind the icon and the label. Only the tab order changes: a default
            // "No" comes before "Yes" in the list but still stands to its right, as its place
            // comes from `i`.
            const auto at = buttons[i].id == defaultId ? items.begin() + 2 : items.end();
            items.insert(at, buttons[i].id == defaultId ? button.with(BS_DEFPUSHBUTTON) : button);
        }
        CreatePopup(caption, {{width, top + kButtonSize.cy + kMargin}, items});
        RunModal();
        return m_answer;
    }

private:
    void OnCommand(int id, uint16_t notification) override {
        if (notification != BN_CLICKED) return;
        if (id != IDCANCEL) m_answer = id;
        Close();
    }

    int m_answer = IDOK;
};

}  // namespace

int MessageBox(std::string_view text, std::string_view caption, unsigned type) {
    const bool yesNo = (type & MB_YESNO) != 0;
    // MB_DEFBUTTON2 counts only together with MB_YESNO; a box with a lone OK ignores it.
    const int defaultId = !yesNo ? IDOK : (type & MB_DEFBUTTON2) != 0 ? IDNO : IDYES;
    if (!Host::Current() || !Host::Current()->OnMessageBox(text)) return defaultId;
    return MessageDialog{}.Show(text, caption, yesNo ? std::span<const Button>{kYesNo} : kOk, defaultId);
}
