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

int TextHeight(std::string_view text) {
    const MemoryDC dc;
    const Selected font{dc, GetStockObject(ANSI_VAR_FONT)};
    const RECT room = RECT::Of(DialogUnitsToPixels({kTextWidth, kMaxTextHeight}));
    const int pixels = DrawText(dc, text, room, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX).height();
    return std::clamp(MulDiv(pixels, kMaxTextHeight, room.height()) + 1, kIconSize, kMaxTextHeight);
}

class MessageDialog : Dialog {
public:
    void Show(std::string_view text, std::string_view caption) {
        const DialogRect words{2 * kMargin + kIconSize, kMargin, kTextWidth, TextHeight(text)};
        const int width = words.x + words.width + kMargin;
        const DialogRect button{(width - kButtonSize.cx) / 2, words.height + 2 * kMargin, kButtonSize.cx,
                                kButtonSize.cy};
        const std::array items{
            dlg::icon(kWarningIcon, {kMargin, kMargin, kIconSize, kIconSize}),
            dlg::label(text, words).with(SS_NOPREFIX),
            dlg::pushButton(IDOK, "OK", button).with(BS_DEFPUSHBUTTON),
        };
        CreatePopup(caption, {{width, button.y + button.height + kMargin}, items});
        RunModal();
    }
};

}  // namespace

void MessageBox(std::string_view text, std::string_view caption) {
    if (Host::Current() && Host::Current()->OnMessageBox(text)) MessageDialog{}.Show(text, caption);
}
