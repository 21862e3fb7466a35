#pragma once

#include "platform/gdi/objects.h"
#include "platform/ole/dispatch.h"

struct FONTDESC {
    std::string name = "MS Sans Serif";
    /// In points.
    CY size{8 * CY::kScale};
    int16_t weight = FW_NORMAL;
    int16_t charset = 0;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool bold() const { return weight > (FW_NORMAL + FW_BOLD) / 2; }
    void SetBold(bool isBold) { weight = isBold ? FW_BOLD : FW_NORMAL; }
    float points() const;
    /// A size that no font can have changes nothing.
    void SetPoints(float newPoints);

    bool operator==(const FONTDESC&) const = default;
};

/// Its properties are Name, Size, Bold, Italic, Underline, Strikethrough, Weight and Charset. It tells an
/// IPropertyNotifySink of every change.
struct IFont : IDispatch {
    using Base = IDispatch;
    static constexpr IID kIid = "{BEF6E002-A874-101A-8BBA-00AA00300CAB}"_guid;
    static constexpr std::string_view kTypeName = "IFontDisp";

    virtual const FONTDESC& GetDescription() = 0;
    virtual void SetDescription(const FONTDESC& description) = 0;
    /// Good until the notifications of the next change have been sent.
    virtual HFONT GetHandle() = 0;
};

Ref<IFont> OleCreateFontIndirect(const FONTDESC& description);
