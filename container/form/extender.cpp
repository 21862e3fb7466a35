/*
 * Offers a control's place, tab order and default state on its form as dispatch members. The table
 * in GetTypeInfo ties each name and number to a getter and setter that work on the site directly,
 * so no value is stored here. Changes that involve other controls, such as the tab index, the
 * default button and the focus, go through the form.
 */
#include "container/form/extender.h"

#include "container/form/form.h"
#include "platform/ole/members.h"

namespace {

class Extender : public DispatchObject<> {
public:
    explicit Extender(Site& site) : m_site(&site) {}

    const InterfaceInfo& GetTypeInfo() override {
        // Built on the first call and shared by every extender, as it refers to member functions
        // and not to one object.
        static const InterfaceInfo table{
            "Extender",
            IDispatch::kIid,
            {
                property(1, "TabIndex", &Extender::GetTabIndex, &Extender::SetTabIndex),
                property(2, "Left", &Extender::GetLeft, &Extender::SetLeft),
                property(3, "Top", &Extender::GetTop, &Extender::SetTop),
                property(4, "Width", &Extender::GetWidth, &Extender::SetWidth),
                property(5, "Height", &Extender::GetHeight, &Extender::SetHeight),
                property(6, "Default", &Extender::GetDefault, &Extender::SetDefault),
                method(7, "SetFocus", &Extender::SetFocus),
                property(8, "TabStop", &Extender::GetTabStop, &Extender::SetTabStop),
            }};
        return table;
    }

private:
    int GetTabIndex() const { return m_site->tabIndex(); }
    int GetLeft() const { return m_site->GetRect().left; }
    int GetTop() const { return m_site->GetRect().top; }
    int GetWidth() const { return m_site->GetRect().width(); }
    int GetHeight() const { return m_site->GetRect().height(); }
    bool GetDefault() const { return m_site->isDefault(); }
    bool GetTabStop() const { return m_site->tabStop(); }

    void SetTabIndex(int16_t index) { m_site->form().SetTabIndex(*m_site, index); }
    // The other coordinate is read back from the site: at (10, 20), setting Left to 50 moves it to
    // (50, 20).
    void SetLeft(int16_t left) { m_site->Move({left, GetTop()}); }
    void SetTop(int16_t top) { m_site->Move({GetLeft(), top}); }
    void SetWidth(int16_t width) { m_site->Resize({width, GetHeight()}); }
    void SetHeight(int16_t height) { m_site->Resize({GetWidth(), height}); }
    void SetDefault(bool isDefault) { m_site->form().SetDefaultButton(*m_site, isDefault); }
    void SetTabStop(bool tabStop) { m_site->SetTabStop(tabStop); }
    // The search starts at the control itself and goes forward, so a label passes the focus on to
    // the next tab stop.
    void SetFocus() { m_site->form().FocusTabStop(m_site->tabIndex(), 1); }

    Ref<Site> m_site;
};

}  // namespace

Ref<IDispatch> MakeExtender(Site& site) {
    return Make<Extender>(site);
}
