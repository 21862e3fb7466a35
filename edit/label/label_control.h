#pragma once

#include "edit/pointer_choice.h"
#include "shared/property_table.h"

/// The label's built-in values. A stored set that lacks BorderStyle gives a single line; a reset gives none.
struct LabelBuiltIns {
    int16_t align = 0;
    /// Left.
    int16_t alignment = 0;
    /// Normal.
    int16_t backgroundStyle = 1;
    int16_t borderEffect = 0;
    int16_t borderStyle = 0;
    int16_t storedBorderStyle = 1;
    int16_t chiselText = 0;
    /// A caption.
    int16_t labelStyle = 0;
    int16_t mousePointer = PointerChoice::kDefault;
    bool wordWrap = false;
    OLE_COLOR chiselColor = kWhite;
};

constexpr LabelBuiltIns kLabelBuiltIns;

/// The label: a caption or an etched line, on a transparent, solid or textured background.
class CMXLabelCtrl : public Control {
public:
    /// The numbers of the label's own members.
    enum Id : DISPID {
        kChiselColor = 1,
        kFontName,
        kFontBold,
        kFontItalic,
        kFontStrikeThru,
        kFontUnderline,
        kFontSize,
        kAlignment,
        kBackgroundStyle,
        kBorderEffect,
        kChiselText,
        kLabelStyle,
        kMousePointer,
        kMouseIcon,
        kWordWrap,
        kHdnHeight,
        kHdnWidth,
    };

    static const ControlClass& Class();
    /// Its properties' table, which its page shares.
    static const PropertyTable<CMXLabelCtrl>& Properties();

    CMXLabelCtrl();

private:
    // The values of the properties. A loaded one may be none of these.
    enum Background : int16_t { kTransparentBack, kNormalBack, kTextureBack };
    enum Alignment : int16_t { kLeft, kCenter, kRight };
    enum Effect : int16_t { kNoEffect, kPop, kDrop };
    enum Chisel : int16_t { kNoChisel, kInset, kRaised };
    enum Style : int16_t { kCaption, kHorizontalBump, kVerticalBump };
    static_assert(kLabelBuiltIns.alignment == kLeft && kLabelBuiltIns.backgroundStyle == kNormalBack &&
                  kLabelBuiltIns.borderEffect == kNoEffect && kLabelBuiltIns.chiselText == kNoChisel &&
                  kLabelBuiltIns.labelStyle == kCaption);

    static std::vector<PropertyRow<CMXLabelCtrl>> Rows();
    /// The change action of a property that shows at once.
    static void Redraws(CMXLabelCtrl& label, const Written& written);

    void Accepted(DISPID id);
    void SetWordWrap(BOOL wrap);
    void SetMousePointer(int16_t pointer);
    void SetMouseIcon(const Ref<IPicture>& icon);
    void RedrawLabel() const;

    void DoPropExchange(PropExchange& exchange) override;
    void OnResetState() override;
    void OnTextChanged() override;
    CONTROLINFO OnGetControlInfo() override;
    bool OnSetCursor(HWND window, int hitCode) override;

    std::optional<std::string> OnGetDisplayString(DISPID id) override;
    std::optional<PageOfProperty> OnMapPropertyToPage(DISPID id) override;
    std::vector<PredefinedString> OnGetPredefinedStrings(DISPID id) override;
    std::optional<Variant> OnGetPredefinedValue(DISPID id, uint32_t cookie) override;

    void PreCreateWindow(CREATESTRUCT& description) override {
        description.exStyle = WithTransparency(description.exStyle);
    }
    uint32_t WithTransparency(uint32_t exStyle) const;
    bool OnEraseBkgnd(HDC dc) override;
    void OnDraw(HDC dc, const RECT& bounds, const RECT& invalid) override;
    void OnDrawMetafile(HDC metafile, const RECT& bounds) override;
    void DrawBackground(HDC dc, const RECT& bounds) const;
    /// Answers what lies inside.
    RECT DrawBorders(HDC dc, RECT bounds) const;
    void DrawCaption(HDC dc, const RECT& inside) const;

    /// Only stored.
    int16_t m_align = kLabelBuiltIns.align;
    int16_t m_alignment = kLabelBuiltIns.alignment;
    int16_t m_backgroundStyle = kLabelBuiltIns.backgroundStyle;
    int16_t m_borderEffect = kLabelBuiltIns.borderEffect;
    int16_t m_borderStyle = kLabelBuiltIns.borderStyle;
    int16_t m_chiselText = kLabelBuiltIns.chiselText;
    int16_t m_labelStyle = kLabelBuiltIns.labelStyle;
    PointerChoice m_mouse{.pointer = kLabelBuiltIns.mousePointer};
    bool m_wordWrap = kLabelBuiltIns.wordWrap;
    OLE_COLOR m_chiselColor = kLabelBuiltIns.chiselColor;
};
