#include "cmdbutton/button_layout.h"

namespace {

/// Around the caption: room for its chisel and for the focus rectangle.
constexpr int kCaptionPadding = 2;

struct Span {
    int start = 0;
    int length = 0;

    int end() const { return start + length; }
};

/// The picture and the caption along one axis.
struct Spans {
    Span picture;
    Span caption;
};

enum class Order { CaptionFirst, PictureFirst, Centered };

Order OrderOf(const ButtonContents& contents, CaptionPosition before, CaptionPosition after) {
    if (!contents.picture || !contents.caption) return Order::Centered;
    if (contents.captionPosition == before) return Order::CaptionFirst;
    return contents.captionPosition == after ? Order::PictureFirst : Order::Centered;
}

/// A centred caption lies `nudge` half pixels beyond the middle.
Spans Arrange(const ButtonContents& contents, int SIZE::*axis, Order order, int nudge) {
    const int whole = contents.controlSize.*axis;
    const int room = whole - 2 * contents.inset;
    const int caption = contents.caption.value_or(SIZE{}).*axis;
    int picture = contents.picture.value_or(PictureExtent{}).size.*axis;

    if (order == Order::Centered) {
        if (contents.fitPicture) picture = room - 2 * kMargin;
        return {{(whole - picture) / 2, picture}, {(whole - caption + nudge) / 2, caption}};
    }
    // Three equal gaps: before, between and after the two.
    if (contents.fitPicture) picture = room - caption - 3 * kMargin;
    const int edge = contents.inset + (room - caption - picture) / 3;
    if (order == Order::CaptionFirst) return {{whole - edge - picture, picture}, {edge, caption}};
    return {{edge, picture}, {whole - edge - caption, caption}};
}

/// Answers whether the span was longer than wanted.
bool ShortenAboutMiddle(Span& span, float wanted) {
    const float excess = static_cast<float>(span.length) - wanted;
    if (excess > 0) span = {span.start + Saturate<int16_t>(excess / 2), Saturate<int16_t>(wanted)};
    return excess > 0;
}

void KeepAspect(Span& across, Span& down, float aspect) {
    if (!ShortenAboutMiddle(across, static_cast<float>(down.length) * aspect))
        ShortenAboutMiddle(down, static_cast<float>(across.length) / aspect);
}

int Narrow(int value) {
    return Saturate<int16_t>(value);
}

}  // namespace

ButtonLayout LayOutButton(const ButtonContents& contents, const ButtonLayout& previous) {
    using enum CaptionPosition;
    auto across = Arrange(contents, &SIZE::cx, OrderOf(contents, Left, Right), 0);
    auto down = Arrange(contents, &SIZE::cy, OrderOf(contents, Top, Bottom), contents.picture ? 2 : 3);

    ButtonLayout layout{RECT::At(previous.picture.origin(), {}), previous.caption};
    if (contents.picture) {
        if (contents.fitPicture) KeepAspect(across.picture, down.picture, contents.picture->aspect);
        layout.picture = RECT::At({Narrow(across.picture.start), Narrow(down.picture.start)},
                                  {Narrow(across.picture.length), Narrow(down.picture.length)});
    }
    if (contents.caption) {
        const RECT padded =
            RECT{across.caption.start, down.caption.start, across.caption.end(), down.caption.end()}.grown(
                kCaptionPadding);
        layout.caption = {Narrow(padded.left), Narrow(padded.top), Narrow(padded.right), Narrow(padded.bottom)};
    }
    return layout;
}
