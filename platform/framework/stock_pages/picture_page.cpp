#include "platform/framework/stock_pages/stock_page.h"
#include "platform/kernel/ansi.h"
#include "platform/kernel/files.h"
#include "platform/ole/picture.h"
#include "platform/ole/units.h"

namespace {

enum Item { kFile = 101, kLoad, kClear };

constexpr DialogItem kItems[]{
    StockPage::kPropertyLabel,
    StockPage::kPropertyItem,
    dlg::label("&File:", {6, 26, 40, 8}),
    dlg::edit(kFile, {48, 24, 110, 13}),
    dlg::pushButton(kLoad, "&Load", {48, 42, 52, 14}),
    dlg::pushButton(kClear, "&Clear", {106, 42, 52, 14}),
};

/// In the middle of the room, shrunk in proportion if it is too large.
RECT Fitted(SIZE size, const RECT& room) {
    if (size.cx > room.width()) size = {room.width(), MulDiv(size.cy, room.width(), size.cx)};
    if (size.cy > room.height()) size = {MulDiv(size.cx, room.height(), size.cy), room.height()};
    return RECT::At(room.origin() + POINT{(room.width() - size.cx) / 2, (room.height() - size.cy) / 2}, size);
}

class PicturePage : public StockPage {
public:
    PicturePage() : StockPage({"Pictures", {kSize, kItems}}, IPicture::kTypeName) {}

private:
    void ShowValue(const Variant& /*value*/) override { SetItemText(kFile, {}); }

    /// A file is not opened while its name is still being typed.
    void OnEdited(int /*id*/) override { NoteEdit(); }

    Variant ReadValue() const override {
        const std::string name{Trim(ItemText(kFile))};
        if (name.empty()) return CurrentValue();
        std::error_code error;
        const auto contents = ReadWholeFile(ToHostPath(AnsiToUtf8(name)), error);
        if (!contents) throw OleError{E_FAIL, "Cannot read " + name + ": " + error.message()};
        return OleLoadPicture(Bytes{contents->begin(), contents->end()});
    }

    void OnButton(int id) override {
        if (id == kLoad) Attempt(kFile, [&] { TakeEdit(); });
        if (id == kClear) Replace(OleLoadPicture({}));
    }

    void DrawSample(HDC dc, const RECT& rect, const Variant& value) const override {
        if (const auto picture = value.TryAs<Ref<IPicture>>().value_or(nullptr))
            picture->Render(dc, Fitted(HimetricToPixels(picture->GetSize()), rect));
    }
};

}  // namespace

Ref<IPropertyPage> MakePicturePage() {
    return Make<PicturePage>();
}
