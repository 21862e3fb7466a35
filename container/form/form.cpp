/*
 * Keeps a form's controls in two orders: m_sites runs from the bottom up, and InTabOrder sorts a
 * copy by tab index. Adding, removing, loading and moving in the tab order keep the indexes
 * running from 0 without gaps, which lets the focus search use an index as a position. Load makes
 * all new sites beside the old ones and swaps them in only once none has failed.
 */
#include "container/form/form.h"

#include "platform/kernel/ansi.h"
#include "platform/user/input.h"

namespace {

constexpr SIZE kFormSize{640, 480};

class ObjectList : public Object<IOleContainer> {
public:
    explicit ObjectList(const Form& form) : m_form(form) {}

    std::vector<Ref<IOleObject>> EnumObjects() override {
        std::vector<Ref<IOleObject>> objects;
        for (const Ref<Site>& site : m_form.sites()) objects.push_back(site->control<IOleObject>());
        return objects;
    }

private:
    // Only a reference, so the list must not be used after the form has gone.
    const Form& m_form;
};

Ref<Site> FindSite(const std::vector<Ref<Site>>& sites, std::string_view name) {
    const auto found =
        std::ranges::find_if(sites, [&](const Ref<Site>& site) { return EqualsIgnoreCase(site->name(), name); });
    return found == sites.end() ? Ref<Site>{} : *found;
}

// Case does not count, and the form's own name is taken too, so "Form" is refused.
void CheckNameIsFree(const std::vector<Ref<Site>>& sites, const std::string& name) {
    if (FindSite(sites, name) || EqualsIgnoreCase(name, Form::kName))
        throw OleError{E_INVALIDARG, "The name " + name + " is in use"};
}

void CloseAll(const std::vector<Ref<Site>>& sites) {
    for (const Ref<Site>& site : sites) site->Close();
}

void Renumber(const std::vector<Ref<Site>>& inTabOrder) {
    for (int index = 0; const Ref<Site>& site : inTabOrder) site->SetTabIndex(index++);
}

}  // namespace

Form::Form(FormObserver& observer) : m_observer(observer) {
    Create({.style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, .rect = RECT::Of(kFormSize)});
    SetActiveWindow(GetHwnd());
}

Form::~Form() {
    // The list is emptied first, so that whatever closing a control sets off does not find it in
    // the form.
    CloseAll(std::exchange(m_sites, {}));
}

Ref<Site> Form::GetSite(std::string_view name) const {
    Ref<Site> site = FindSite(m_sites, name);
    if (!site) throw OleError{E_INVALIDARG, "There is no control named " + std::string{name}};
    return site;
}

// Climbs from a window inside a control to the form's direct child, whose identifier then picks
// the site. NextControlId hands out 1 to 32767, never 0.
Ref<Site> Form::SiteOf(HWND hwnd) const {
    while (hwnd && GetParent(hwnd) != GetHwnd()) hwnd = GetParent(hwnd);
    const int id = GetDlgCtrlID(hwnd);
    const auto found =
        std::ranges::find_if(m_sites, [&](const Ref<Site>& site) { return site->GetControlId() == id; });
    return found == m_sites.end() ? Ref<Site>{} : *found;
}

Ref<Site> Form::SiteOf(const IUnknown* control) const {
    // COM identifies an object by its IUnknown pointer, so `control` must be that one and not
    // another interface. Null matches no site.
    const auto found = std::ranges::find_if(
        m_sites, [&](const Ref<Site>& site) { return control && site->control<IUnknown>().get() == control; });
    return found == m_sites.end() ? Ref<Site>{} : *found;
}

Ref<Site> Form::LabelOf(const Site& site) const {
    const std::vector<Ref<Site>> order = InTabOrder();
    const auto found = std::ranges::find(order, &site, &Ref<Site>::get);
    // The first site has none before it, and a site that is not in the form is not found.
    if (found == order.begin() || found == order.end()) return {};
    const Ref<Site>& before = *std::prev(found);
    return before->ActsLike(OLEMISC_ACTSLIKELABEL) ? before : Ref<Site>{};
}

void Form::Add(ControlRecord record) {
    CheckNameIsFree(m_sites, record.name);
    // The indexes in use are 0 to size - 1, so the size is the next one.
    record.tabIndex = static_cast<int>(m_sites.size());
    m_sites.push_back(Site::Create(*this, record, m_userMode));
    // Already in the list by now, so that the form can find the site if activation calls back.
    m_sites.back()->Activate();
}

void Form::Remove(Site& site) {
    // Keeps the site alive until Close, since the list may have held the last reference.
    const Ref<Site> leaving{&site};
    std::erase(m_sites, leaving);
    Renumber(InTabOrder());
    site.Close();
}

std::vector<ControlRecord> Form::Save() const {
    std::vector<ControlRecord> records;
    // The copy keeps the loop valid should a control's code change m_sites while it is saved.
    for (const Ref<Site>& site : std::vector{m_sites}) records.push_back(site->Save());
    return records;
}

void Form::Load(const std::vector<ControlRecord>& records, bool userMode) {
    std::vector<Ref<Site>> sites;
    try {
        for (const ControlRecord& record : records) {
            // Checked against the new sites alone, as the old ones are to go and their names may
            // be used again.
            CheckNameIsFree(sites, record.name);
            sites.push_back(Site::Create(*this, record, userMode));
        }
    } catch (const OleError&) {
        CloseAll(sites);
        throw;
    }
    CloseAll(std::exchange(m_sites, {}));
    if (GetFocus() == GetHwnd()) SetFocus({});
    m_sites = sites;
    m_userMode = userMode;
    Renumber(InTabOrder());
    ShowDefaultButton();
    // Comes last, when the list, the mode and the tab order are complete, and goes through the
    // local list in case activation changes m_sites.
    for (const Ref<Site>& site : sites) site->Activate();
}

std::vector<Ref<Site>> Form::InTabOrder() const {
    std::vector<Ref<Site>> sites = m_sites;
    // Stable, so sites loaded with equal indexes keep their order: Renumber turns 0, 5, 5 into 0,
    // 1, 2.
    std::ranges::stable_sort(sites, {}, [](const Ref<Site>& site) { return site->tabIndex(); });
    return sites;
}

std::vector<Ref<Site>> Form::HoldersOfUnsavedChanges() const {
    std::vector<Ref<Site>> holders = InTabOrder();
    std::erase_if(holders, [](const Ref<Site>& site) { return !site->HoldsUnsavedChange(); });
    return holders;
}

void Form::SetTabIndex(Site& site, int index) {
    if (index < 0) throw OleError{CTL_E_INVALIDPROPERTYVALUE};
    std::vector<Ref<Site>> order = InTabOrder();
    std::erase(order, Ref<Site>{&site});
    // An index past the end means the last place: among three controls, 9 becomes 2.
    order.insert(order.begin() + std::min<ptrdiff_t>(index, std::ssize(order)), &site);
    Renumber(order);
}

Ref<IOleContainer> Form::AsContainer() {
    return Make<ObjectList>(*this);
}

LRESULT Form::WindowProc(const MSG& msg) {
    switch (msg.message) {
        case kHandOnFocus: HandOnFocus(static_cast<int>(msg.wParam)); return 0;
        case kGoToNewRow: GoToNewRow(static_cast<int>(msg.wParam)); return 0;
        default: return Window::WindowProc(msg);
    }
}

bool Form::OnEraseBkgnd(HDC dc) {
    FillRect(dc, GetClientRect(GetHwnd()), TranslateColor(kBackColor));
    return true;
}

void Form::OnCommand(int, HWND child, int notification) {
    if (const Ref<Site> site = SiteOf(child)) m_observer.OnNotification(*site, notification);
}
