/*
 * Declares how a control describes the editing of its properties: the property pages it has as a
 * whole, and for a single property the text to display, the page that edits it and a list of
 * predefined choices.
 */
#pragma once

#include "platform/ole/type_info.h"

// What a control tells a designer about its properties.

constexpr CLSID CLSID_ColorPropPage = "{DDF5A600-B9C0-101A-AF1A-00AA0034B50B}"_guid;
constexpr CLSID CLSID_FontPropPage = "{2542F180-3532-1069-A2CD-00AA0034B50B}"_guid;
constexpr CLSID CLSID_PicturePropPage = "{FC7AF71D-FC74-101A-84ED-08002B2EC713}"_guid;

struct ISpecifyPropertyPages : IUnknown {
    static constexpr IID kIid = "{B196B28B-BAB4-101A-B69C-00AA00341D07}"_guid;

    virtual std::vector<CLSID> GetPages() = 0;
};

struct PageOfProperty {
    CLSID page;
    /// The property can also be edited without the page.
    bool optional = false;

    bool operator==(const PageOfProperty&) const = default;
};

struct PredefinedString {
    std::string text;
    // Stands for the value behind the text: GetPredefinedValue takes it, along with the DISPID,
    // and gives the Variant.
    uint32_t cookie = 0;

    bool operator==(const PredefinedString&) const = default;
};

struct IPerPropertyBrowsing : IUnknown {
    static constexpr IID kIid = "{376BD3AA-3845-101B-84ED-08002B2EC713}"_guid;

    virtual std::optional<std::string> GetDisplayString(DISPID id) = 0;
    virtual std::optional<PageOfProperty> MapPropertyToPage(DISPID id) = 0;
    virtual std::vector<PredefinedString> GetPredefinedStrings(DISPID id) = 0;
    virtual std::optional<Variant> GetPredefinedValue(DISPID id, uint32_t cookie) = 0;
};
