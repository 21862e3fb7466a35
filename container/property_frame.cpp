/*
 * Shows the property pages that a set of controls share in a modal dialog, under a strip of tabs.
 * The constructor makes the page objects and hands each the whole set of controls; Run then sizes
 * the frame around the largest page, adds the buttons and the strip, and blocks until the frame
 * closes. A page gets its window when it is first shown and is afterwards hidden and shown again.
 * The strip and Ctrl+Tab both go through ShowPage, which applies the old page first, while a
 * page's own status changes arrive through PageSite and end in UpdateButtons.
 */
#include "container/property_frame.h"

#include "platform/framework/stock_pages/page_factory.h"
#include "platform/kernel/scoped_value.h"
#include "platform/ole/browsing.h"
#include "platform/user/appearance.h"
#include "platform/user/input.h"

namespace {

// In dialog units.
constexpr int kMargin = 4;
constexpr SIZE kButtonSize{50, 14};

/// In pixels, from the panel's outside to the page.
constexpr int kPanelInset = 5;

PropertyFrame* g_current = nullptr;

std::vector<Ref<IDispatch>> ControlsOf(const std::vector<Ref<Site>>& sites) {
    std::vector<Ref<IDispatch>> controls;
    for (const Ref<Site>& site : sites) controls.push_back(site->control());
    return controls;
}

std::vector<CLSID> PagesOf(const Ref<IDispatch>& control) {
    const auto pages = Query<ISpecifyPropertyPages>(control);
    return pages ? pages->GetPages() : std::vector<CLSID>{};
}

// Starts from the first control's pages and strikes out those that another control lacks, so the
// tabs keep the first control's order: {A, B, C} and {C, A} leave {A, C}. One control that names
// no pages empties the result and so throws. The list must hold at least one control, or at(0)
// throws std::out_of_range.
std::vector<CLSID> CommonPages(const std::vector<Ref<IDispatch>>& controls) {
    std::vector<CLSID> common = PagesOf(controls.at(0));
    for (const Ref<IDispatch>& control : controls)
        std::erase_if(common,
                      [own = PagesOf(control)](const CLSID& page) { return std::ranges::count(own, page) == 0; });
    if (common.empty()) throw OleError{E_FAIL, "The controls have no property page in common"};
    return common;
}

// A dialog unit is a quarter of the base width and an eighth of the base height. With base units
// of 8 by 16, 100 by 100 pixels become 50 by 50 units. MulDiv rounds to the nearest unit.
SIZE ToDialogUnits(SIZE pixels) {
    constexpr SIZE kUnits{4, 8};
    return {MulDiv(pixels.cx, kUnits.cx, kDialogBaseUnits.cx), MulDiv(pixels.cy, kUnits.cy, kDialogBaseUnits.cy)};
}

}  // namespace

class PropertyFrame::PageSite : public Object<IPropertyPageSite> {
public:
    explicit PageSite(const PropertyFrame& frame) : m_frame(frame) {}

    void OnStatusChange() override { m_frame.UpdateButtons(); }

private:
    // A plain reference that does not keep the frame alive, so a page must not report a change
    // once the frame is gone.
    const PropertyFrame& m_frame;
};

// Runs while m_pages is still being initialised, so it must not use m_pages or m_tabs; it returns
// the list instead.
std::vector<PropertyFrame::Page> PropertyFrame::MakePages(const std::vector<Ref<IDispatch>>& controls) const {
    std::vector<Page> pages;
    for (const CLSID& clsid : CommonPages(controls)) {
        const Ref<IPropertyPage> page = CreatePropertyPage(clsid);
        page->SetPageSite(Make<PageSite>(*this).get());
        page->SetObjects(controls);
        pages.push_back({page});
    }
    return pages;
}

// Members are initialised in the order the class declares them. Captions() reads m_pages, so
// m_pages has to stay declared before m_tabs.
PropertyFrame::PropertyFrame(const std::vector<Ref<Site>>& sites)
    : m_sites(sites),
      m_pages(MakePages(ControlsOf(sites))),
      m_tabs(Captions(), [this](size_t index) { ShowPage(index); }) {}

// A frame whose Run has not returned but which has no window counts as none.
PropertyFrame* PropertyFrame::Current() {
    return g_current && g_current->hwnd() ? g_current : nullptr;
}

void PropertyFrame::OnSiteClosing(Site& site) {
    // Sites are compared by address. A frame for several controls closes as soon as one of them
    // goes.
    if (std::ranges::count(m_sites, &site, &Ref<Site>::get) != 0) Close();
}

std::string PropertyFrame::Title() const {
    return (m_sites.size() == 1 ? m_sites.front()->name() + ' ' : "") + "Properties";
}

std::vector<std::string> PropertyFrame::Captions() const {
    std::vector<std::string> captions;
    for (const Page& page : m_pages) captions.push_back(page.object->GetPageInfo().title);
    return captions;
}

void PropertyFrame::Run() {
    if (Current()) Current()->Close();
    const ScopedValue current{g_current, this};
    m_panel = RECT::At(DialogRect{kMargin, kMargin}.inPixels().origin(), PanelSize());
    // Pages are measured in pixels but the frame and its buttons are laid out in dialog units, so
    // the panel's far corner is converted before margins and button height are added.
    const SIZE panelEnd = ToDialogUnits({m_panel.right, m_panel.bottom});
    const SIZE size{panelEnd.cx + kMargin, panelEnd.cy + kButtonSize.cy + 2 * kMargin};
    CreatePopup(Title(), {size});
    AddButtons(size);
    m_tabs.Create(hwnd(), m_panel.origin(), m_panel.width());
    ActivateCurrentPage();
    FocusPage();
    RunModal();
}

SIZE PropertyFrame::PanelSize() const {
    // Starting from the strip's width keeps all the tabs visible over narrow pages. A page of 200
    // by 100 pixels needs 210 by 110, plus the height of the strip.
    SIZE panel{m_tabs.width(), 0};
    for (const Page& page : m_pages) {
        const RECT room = RECT::Of(page.object->GetPageInfo().size).grown(kPanelInset);
        panel = {std::max(panel.cx, room.width()), std::max(panel.cy, room.height() + TabStrip::kHeight)};
    }
    return panel;
}

void PropertyFrame::AddButtons(SIZE frameSize) const {
    // Places count from the right edge, starting at 1. Each takes 50 + 4 units, so place 1 begins
    // 54 units from the edge and place 4 begins 216 from it.
    const auto fromRight = [&](int place) {
        return DialogRect{frameSize.cx - place * (kButtonSize.cx + kMargin),
                          frameSize.cy - kButtonSize.cy - kMargin, kButtonSize.cx, kButtonSize.cy};
    };
    AddItem(dlg::pushButton(IDOK, "OK", fromRight(4)).with(BS_DEFPUSHBUTTON | WS_GROUP));
    AddItem(dlg::pushButton(IDCANCEL, "Cancel", fromRight(3)));
    AddItem(dlg::pushButton(kApplyButton, "&Apply", fromRight(2)));
    AddItem(dlg::pushButton(kHelpButton, "&Help", fromRight(1)));
}

/// Pages are made after the buttons and the tabs, so that Tab goes round from the tabs through the page to OK.
void PropertyFrame::ActivateCurrentPage() {
    Page& page = m_pages[m_current];
    const POINT corner = m_panel.origin() + POINT{kPanelInset, kPanelInset + TabStrip::kHeight};
    if (!page.window) page.window = page.object->Activate(hwnd(), corner);
    ShowWindow(page.window, true);
    m_tabs.SetCurrent(m_current);
    UpdateButtons();
}

void PropertyFrame::ShowPage(size_t index) {
    // A refused apply returns before anything has changed, so the old page stays visible and its
    // tab stays marked.
    if (index == m_current || !ApplyIfDirty()) return;
    ShowWindow(m_pages[m_current].window, false);
    m_current = index;
    ActivateCurrentPage();
    // Focus on the strip, a direct child of the frame, stays there so that the arrow keys can go
    // on turning pages. Focus inside the page just hidden has to move to the new one.
    if (GetParent(GetFocus()) != hwnd()) FocusPage();
}

void PropertyFrame::FocusPage() const {
    GotoFirstDlgCtrl(m_pages[m_current].window);
    // A page without a control that takes the focus leaves it outside the frame; the frame's own
    // first control gets it then.
    if (!IsSelfOrChild(hwnd(), GetFocus())) GotoFirstDlgCtrl(hwnd());
}

bool PropertyFrame::ApplyIfDirty() const {
    return !currentPage().IsPageDirty() || currentPage().Apply();
}

void PropertyFrame::UpdateButtons() const {
    const bool hadFocus = IsSelfOrChild(hwnd(), GetFocus());
    EnableWindow(Item(kApplyButton), currentPage().IsPageDirty());
    EnableWindow(Item(kHelpButton), !currentPage().GetPageInfo().helpFile.empty());
    // Disabling the button that has the focus can leave no window focused, as when Apply is
    // pressed and the page becomes clean. The keyboard would then be dead, so the page takes the
    // focus, but only if this frame had it before.
    if (hadFocus && !GetFocus()) FocusPage();
}

void PropertyFrame::OnCommand(int id, uint16_t notification) {
    if (id == kApplyButton) currentPage().Apply();
    if (id == kHelpButton) currentPage().Help();
    // OK reaches the base class only once the page is applied, so a refusing page keeps the frame
    // open. Cancel passes straight through and applies nothing.
    if (id != IDOK || ApplyIfDirty()) Dialog::OnCommand(id, notification);
}

void PropertyFrame::OnPaint(HDC dc) {
    DrawEdge(dc, m_panel, EDGE_RAISED);
}

/// Ctrl+Tab turns the pages, and a page's mnemonics come before the frame's.
bool PropertyFrame::PreTranslateMessage(const MSG& msg) {
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && IsKeyDown(VK_CONTROL)) {
        // Adding size - 1 steps back without going below zero in unsigned arithmetic: of 3 pages,
        // page 0 goes to (0 + 2) % 3 = 2, and forward from page 2 goes to 0.
        ShowPage((m_current + (IsKeyDown(VK_SHIFT) ? m_pages.size() - 1 : 1)) % m_pages.size());
        return true;
    }
    if (msg.message == WM_SYSCHAR && PressMnemonic(m_pages[m_current].window, static_cast<char>(msg.wParam)))
        return true;
    return Dialog::PreTranslateMessage(msg);
}
