/*
 * Implements the font object that controls share through IFont, keeping a FONTDESC and the GDI
 * font made from it in step. Writes to the properties in GetTypeInfo edit a copy of the
 * description and hand it to SetDescription, the one place where the description and the handle
 * are replaced and listeners told. OleCreateFontIndirect creates the object, which makes its first
 * GDI font at once.
 */
#include "platform/ole/font.h"

#include "platform/ole/connection.h"
#include "platform/ole/members.h"

namespace {

constexpr int kPointsPerInch = 72;
constexpr float kLargestPoints = 2160;

bool IsPossibleSize(float points) {
    // The lower bound is one step of CY, so a size that passes does not become zero when stored. A
    // NaN fails both comparisons and is refused.
    return points >= 1.0F / CY::kScale && points <= kLargestPoints;
}

Font Realize(const FONTDESC& description) {
    // Points are 1/72 inch: at 96 pixels per inch, 8 points give 10.67, rounded to 11. The minimum
    // of 1 matters because GDI takes a height of 0 as a request for its default size.
    const int height =
        std::max(1, Saturate<int>(std::round(description.points() * kPixelsPerInch / kPointsPerInch)));
    // To GDI a negative height means the height of the characters, without the internal leading
    // that a positive cell height includes.
    return Font{{-height, description.weight, description.italic, description.underline, description.strikethrough,
                 description.name}};
}

class StandardFont : public DispatchObject<IFont, IConnectionPointContainer> {
public:
    explicit StandardFont(FONTDESC description) : m_description(std::move(description)) {}

    const FONTDESC& GetDescription() override { return m_description; }

    void SetDescription(const FONTDESC& description) override {
        // An equal description sends no notification, so a listener that writes the same value
        // back does not start an endless round.
        if (description == m_description) return;
        // A listener may release the last outside reference while it is being told; this one keeps
        // the object and its listener list until the loop has ended.
        const Ref<IFont> alive{this};
        // The old font is destroyed only on return, so listeners that still hold its handle can
        // change over during OnChanged.
        const Font previous = std::exchange(m_font, Realize(description));
        m_description = description;
        // DISPID_UNKNOWN names no single property, since one call may change several.
        m_listeners.ForEach([](IPropertyNotifySink& sink) { sink.OnChanged(DISPID_UNKNOWN); });
    }

    HFONT GetHandle() override { return m_font; }

    HRESULT FindConnectionPoint(const IID& sinkInterface, Ref<IConnectionPoint>& point) override {
        if (sinkInterface != IPropertyNotifySink::kIid) return E_NOINTERFACE;
        point = &m_listeners;
        return S_OK;
    }

    const InterfaceInfo& GetTypeInfo() override {
        static const InterfaceInfo table{
            "Font",
            IDispatch::kIid,
            {
                attribute(0, "Name", &FONTDESC::name),
                property(
                    2, "Size", [](StandardFont& font) { return font.m_description.size; }, &StandardFont::SetSize),
                property(
                    3, "Bold", [](StandardFont& font) { return font.m_description.bold(); },
                    &StandardFont::SetBold),
                attribute(4, "Italic", &FONTDESC::italic),
                attribute(5, "Underline", &FONTDESC::underline),
                attribute(6, "Strikethrough", &FONTDESC::strikethrough),
                attribute(7, "Weight", &FONTDESC::weight),
                attribute(8, "Charset", &FONTDESC::charset),
            }};
        return table;
    }

private:
    template <class T>
    static Member attribute(DISPID id, std::string_view name, T FONTDESC::*field) {
        const auto get = [field](StandardFont& font) { return font.m_description.*field; };
        const auto put = [field](StandardFont& font, T value) {
            font.Change([&](FONTDESC& changed) { changed.*field = value; });
        };
        return property(id, name, get, put);
    }

    void Change(auto change) {
        FONTDESC changed = m_description;
        change(changed);
        SetDescription(changed);
    }

    void SetSize(CY size) {
        if (!IsPossibleSize(Variant{size}.As<float>())) throw OleError{CTL_E_INVALIDPROPERTYVALUE};
        Change([&](FONTDESC& changed) { changed.size = size; });
    }

    void SetBold(bool bold) {
        // Bold is only a view of the weight: writing true to a font of weight 900 makes it 700.
        Change([&](FONTDESC& changed) { changed.SetBold(bold); });
    }

    FONTDESC m_description;
    // Must stay declared after m_description, since members are initialised in order and this one
    // reads it.
    Font m_font = Realize(m_description);
    ConnectionPoint<IPropertyNotifySink> m_listeners{*identity()};
};

}  // namespace

float FONTDESC::points() const {
    return Variant{size}.As<float>();
}

void FONTDESC::SetPoints(float newPoints) {
    if (IsPossibleSize(newPoints)) size = Variant{newPoints}.As<CY>();
}

Ref<IFont> OleCreateFontIndirect(const FONTDESC& description) {
    return Make<StandardFont>(description);
}
