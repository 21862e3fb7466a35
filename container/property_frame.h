#pragma once

#include "container/form/site.h"
#include "container/tab_strip.h"
#include "platform/ole/property_page.h"
#include "platform/user/dialog.h"

/// The modal window that shows the property pages of some controls. Leaving a page applies it, since a page
/// loads afresh whenever it is shown.
class PropertyFrame : Dialog {
public:
    static constexpr int kApplyButton = 0x3021;
    static constexpr int kHelpButton = 9;

    /// With the pages that all the controls have. Throws an OleError when there is none, or one cannot be made.
    explicit PropertyFrame(const std::vector<Ref<Site>>& sites);

    /// The frame that is open; null when there is none.
    static PropertyFrame* Current();

    std::string Title() const;
    std::vector<std::string> Captions() const;
    /// Until the frame is closed. One that is open already is cancelled.
    void Run();
    /// Does nothing if the page that is shown refuses to be applied.
    void ShowPage(size_t index);
    /// The item of the page shown that carries the property; 0 when it has none.
    int ItemOfProperty(std::string_view property) const { return currentPage().ItemOfProperty(property); }

    /// Cancels the frame if it shows that site's control.
    void OnSiteClosing(Site& site);

    using Dialog::hwnd;

private:
    class PageSite;

    struct Page {
        Ref<IPropertyPage> object;
        /// Null until it is first shown.
        HWND window;
    };

    void OnCommand(int id, uint16_t notification) override;
    void OnPaint(HDC dc) override;
    bool PreTranslateMessage(const MSG& msg) override;

    std::vector<Page> MakePages(const std::vector<Ref<IDispatch>>& controls) const;
    SIZE PanelSize() const;
    void AddButtons(SIZE frameSize) const;
    void ActivateCurrentPage();
    void FocusPage() const;
    bool ApplyIfDirty() const;
    void UpdateButtons() const;
    IPropertyPage& currentPage() const { return *m_pages[m_current].object; }

    std::vector<Ref<Site>> m_sites;
    std::vector<Page> m_pages;
    size_t m_current = 0;
    TabStrip m_tabs;
    RECT m_panel;
};
