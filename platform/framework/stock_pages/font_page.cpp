#include "platform/framework/stock_pages/stock_page.h"
#include "platform/gdi/text.h"
#include "platform/kernel/ansi.h"
#include "platform/ole/font.h"

namespace {

constexpr std::string_view kFaces[]{"Arial",    "Courier New", "MS Sans Serif",
                                    "MS Serif", "System",      "Times New Roman"};
constexpr std::string_view kSizes[]{"8", "9", "10", "12", "14", "18", "24", "36"};

enum Item { kFace = 101, kPoints, kBold, kItalic, kUnderline, kStrikeout };

constexpr DialogItem kItems[]{
    StockPage::kPropertyLabel,
    StockPage::kPropertyItem,
    dlg::label("&Font:", {6, 26, 40, 8}),
    dlg::comboBox(kFace, {48, 24, 110, 80}, kFaces),
    dlg::label("&Size:", {6, 44, 40, 8}),
    dlg::comboBox(kPoints, {48, 42, 44, 90}, kSizes),
    dlg::groupBox("Style", {6, 60, 152, 42}),
    dlg::checkBox(kBold, "&Bold", {14, 72, 60, 10}),
    dlg::checkBox(kItalic, "&Italic", {14, 86, 60, 10}),
    dlg::checkBox(kUnderline, "&Underline", {84, 72, 60, 10}),
    dlg::checkBox(kStrikeout, "Stri&keout", {84, 86, 60, 10}),
};

FONTDESC DescriptionOf(const Variant& value) {
    const auto font = value.TryAs<Ref<IFont>>().value_or(nullptr);
    return font ? font->GetDescription() : FONTDESC{};
}

class FontPage : public StockPage {
public:
    FontPage() : StockPage({"Fonts", {kSize, kItems}}, IFont::kTypeName) {}

private:
    void ShowValue(const Variant& value) override {
        const FONTDESC font = DescriptionOf(value);
        for (const int list : {kFace, kPoints}) Select(list, -1);
        SetItemText(kFace, font.name);
        SetItemText(kPoints, CurrencyToString(font.size));
        SetChecked(kBold, font.bold());
        SetChecked(kItalic, font.italic);
        SetChecked(kUnderline, font.underline);
        SetChecked(kStrikeout, font.strikethrough);
    }

    Variant ReadValue() const override {
        FONTDESC font = DescriptionOf(CurrentValue());
        font.name = Trim(ItemText(kFace));
        font.size = {};
        font.SetPoints(row::real({}, kPoints).Parse(ItemText(kPoints)).As<float>());
        if (font.name.empty() || font.size == CY{})
            throw OleError{CTL_E_INVALIDPROPERTYVALUE, "Please enter a font and its size."};
        if (IsChecked(kBold) != font.bold()) font.SetBold(IsChecked(kBold));
        font.italic = IsChecked(kItalic);
        font.underline = IsChecked(kUnderline);
        font.strikethrough = IsChecked(kStrikeout);
        return OleCreateFontIndirect(font);
    }

    /// A font object can be changed, so controls do not share one.
    Variant CopyForControl(const Variant& value) const override {
        return OleCreateFontIndirect(DescriptionOf(value));
    }

    void DrawSample(HDC dc, const RECT& rect, const Variant& value) const override {
        const Ref<IFont> font = OleCreateFontIndirect(DescriptionOf(value));
        const Selected selected{dc, font->GetHandle()};
        SetBkMode(dc, TRANSPARENT);
        DrawText(dc, "AaBbYyZz", rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }
};

}  // namespace

Ref<IPropertyPage> MakeFontPage() {
    return Make<FontPage>();
}
