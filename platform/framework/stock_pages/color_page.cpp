#include <array>
#include <charconv>
#include <cstdio>

#include "platform/framework/stock_pages/stock_page.h"
#include "platform/kernel/ansi.h"
#include "platform/ole/units.h"

namespace {

struct NamedColor {
    std::string_view name;
    OLE_COLOR color;
};

constexpr auto kColors = std::to_array<NamedColor>({
    {"Black", kBlack},
    {"Dark Red", RGB(128, 0, 0)},
    {"Dark Green", RGB(0, 128, 0)},
    {"Dark Yellow", RGB(128, 128, 0)},
    {"Dark Blue", RGB(0, 0, 128)},
    {"Dark Magenta", RGB(128, 0, 128)},
    {"Dark Cyan", RGB(0, 128, 128)},
    {"Gray", kGray},
    {"Light Gray", kLightGray},
    {"Red", RGB(255, 0, 0)},
    {"Green", RGB(0, 255, 0)},
    {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},
    {"Magenta", RGB(255, 0, 255)},
    {"Cyan", RGB(0, 255, 255)},
    {"White", kWhite},
    {"Window Background", SystemColor(COLOR_WINDOW)},
    {"Window Frame", SystemColor(COLOR_WINDOWFRAME)},
    {"Window Text", SystemColor(COLOR_WINDOWTEXT)},
    {"Highlight", SystemColor(COLOR_HIGHLIGHT)},
    {"Highlighted Text", SystemColor(COLOR_HIGHLIGHTTEXT)},
    {"Button Face", SystemColor(COLOR_BTNFACE)},
    {"Button Shadow", SystemColor(COLOR_BTNSHADOW)},
    {"Button Text", SystemColor(COLOR_BTNTEXT)},
    {"Button Highlight", SystemColor(COLOR_BTNHIGHLIGHT)},
    {"Disabled Text", SystemColor(COLOR_GRAYTEXT)},
});

constexpr auto kColorNames = [] {
    std::array<std::string_view, kColors.size()> names;
    std::ranges::transform(kColors, names.begin(), &NamedColor::name);
    return names;
}();

enum Item { kColorList = 101, kNumber };

constexpr DialogItem kItems[]{
    StockPage::kPropertyLabel,
    StockPage::kPropertyItem,
    dlg::label("&Color:", {6, 26, 40, 8}),
    dlg::dropList(kColorList, {48, 24, 110, 120}, kColorNames),
    dlg::label("&Value:", {6, 44, 40, 8}),
    dlg::edit(kNumber, {48, 42, 60, 13}),
    dlg::label("A number, or 0x00BBGGRR", {48, 58, 110, 8}),
};

std::string InHexadecimal(OLE_COLOR color) {
    std::array<char, sizeof "0x00BBGGRR"> text{};
    std::snprintf(text.data(), text.size(), "0x%08X", color);
    return text.data();
}

std::optional<OLE_COLOR> ParseColor(std::string_view text) {
    text = Trim(text);
    if (!StartsWithIgnoreCase(text, "0x")) return Variant{text}.TryAs<OLE_COLOR>();
    OLE_COLOR color = 0;
    const auto [end, error] = std::from_chars(text.begin() + 2, text.end(), color, 16);
    return error == std::errc{} && end == text.end() ? std::optional{color} : std::nullopt;
}

class ColorPage : public StockPage {
public:
    ColorPage() : StockPage({"Colors", {kSize, kItems}}, "OLE_COLOR") {}

private:
    void ShowValue(const Variant& value) override {
        SetItemText(kNumber, InHexadecimal(value.As<OLE_COLOR>()));
        ShowName();
    }

    void ShowName() const {
        const auto* named = std::ranges::find_if(
            kColors,
            [color = ParseColor(ItemText(kNumber))](const NamedColor& entry) { return entry.color == color; });
        Select(kColorList, named == kColors.end() ? -1 : static_cast<int>(named - kColors.begin()));
    }

    Variant ReadValue() const override {
        const auto color = ParseColor(ItemText(kNumber));
        if (!color || !IsValidColor(*color)) throw OleError{CTL_E_INVALIDPROPERTYVALUE, "Please enter a color."};
        return *color;
    }

    void OnEdited(int id) override {
        if (id == kColorList && Selection(id) >= 0) return Replace(kColors.at(Selection(id)).color);
        StockPage::OnEdited(id);
        ShowName();
    }

    void DrawSample(HDC dc, const RECT& rect, const Variant& value) const override {
        FillRect(dc, rect, TranslateColor(value.As<OLE_COLOR>()));
    }
};

}  // namespace

Ref<IPropertyPage> MakeColorPage() {
    return Make<ColorPage>();
}
