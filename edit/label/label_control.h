#pragma once

#include "edit/pointer_choice.h"

/// The label: a caption or an etched line, on a transparent, solid or textured background.
class CMXLabelCtrl : public Control {
public:
    static const ControlClass& Class();

    CMXLabelCtrl();

private:
    // The values of the properties. A loaded one may be none of these.
    enum Background : int16_t { kTransparentBack, kNormalBack, kTextureBack };
    enum Alignment : int16_t { kLeft, kCenter, kRight };
    enum Effect : int16_t { kNoEffect, kPop, kDrop };
    enum Chisel : int16_t { kNoChisel, kInset, kRaised };
    enum Style : int16_t { kCaption, kHorizontalBump, kVerticalBump };

    static std::vector<Member> Members();
    /// A property from 0 to `highest` that shows at once.
    static Member Choice(DISPID id, std::string_view name, int16_t CMXLabelCtrl::*field, int highest, int stringId);

    void Accepted(std::string_view property);
    void SetWordWrap(BOOL wrap);
    void SetMousePointer(int16_t pointer);
    void SetMouseIcon(const Ref<IPicture>& icon);
    void OnChiselColorChanged();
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
    int16_t m_align = 0;
    int16_t m_alignment = kLeft;
    int16_t m_backgroundStyle = kNormalBack;
    int16_t m_borderEffect = kNoEffect;
    int16_t m_borderStyle = 0;
    int16_t m_chiselText = kNoChisel;
    int16_t m_labelStyle = kCaption;
    PointerChoice m_mouse;
    bool m_wordWrap = false;
    OLE_COLOR m_chiselColor = kWhite;
};
