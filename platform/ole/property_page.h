#pragma once

#include "platform/ole/dispatch.h"

// The interfaces between a property page and the frame that shows it.

struct PROPPAGEINFO {
    std::string title;
    /// In pixels.
    SIZE size;
    std::string docString;
    /// Empty for a page without help.
    std::string helpFile;
    uint32_t helpContext = 0;
};

struct IPropertyPageSite : IUnknown {
    static constexpr IID kIid = "{B196B28C-BAB4-101A-B69C-00AA00341D07}"_guid;

    /// The page has become dirty, or clean.
    virtual void OnStatusChange() = 0;
};

struct IPropertyPage : IUnknown {
    static constexpr IID kIid = "{B196B28D-BAB4-101A-B69C-00AA00341D07}"_guid;

    virtual void SetPageSite(IPropertyPageSite* site) = 0;
    virtual PROPPAGEINFO GetPageInfo() = 0;
    /// The page shows the values of the first and writes to all.
    virtual void SetObjects(std::vector<Ref<IDispatch>> objects) = 0;
    /// Makes the page's window, hidden, and answers it. It goes with its parent.
    virtual HWND Activate(HWND parent, POINT position) = 0;
    virtual bool IsPageDirty() = 0;
    /// False when something was refused; the page has then told the person why.
    virtual bool Apply() = 0;
    virtual void Help() = 0;
    /// The item of the page's window that shows the property, hidden or not; 0 when it has none. Names ignore case.
    virtual int ItemOfProperty(std::string_view property) = 0;
};
