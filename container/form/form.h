#pragma once

#include "container/form/site.h"
#include "platform/framework/window.h"
#include "platform/ole/units.h"

/// Hears what the controls of a form say.
class FormObserver {
public:
    virtual void OnEvent(const Site& site, const Member& event, std::span<Variant> arguments) = 0;
    virtual void OnPropertyChanged(const Site& site, DISPID id) = 0;
    /// WM_COMMAND from the control's window.
    virtual void OnNotification(const Site& site, int code) = 0;

protected:
    ~FormObserver() = default;
};

/// What controls are told that lengths are measured in. Positions and sizes on the form are always pixels.
enum class Units { Pixels, Twips };

/// The window that holds the controls, and the order in which the keyboard visits them.
class Form : public Window {
public:
    static constexpr std::string_view kName = "form";
    static constexpr OLE_COLOR kBackColor = SystemColor(COLOR_BTNFACE);

    explicit Form(FormObserver& observer);
    ~Form() override;

    FormObserver& observer() const { return m_observer; }
    Units units() const { return m_units; }
    void SetUnits(Units units) { m_units = units; }
    bool userMode() const { return m_userMode; }

    /// From the bottom up.
    const std::vector<Ref<Site>>& sites() const { return m_sites; }
    /// Throws an OleError when there is none.
    Ref<Site> GetSite(std::string_view name) const;
    /// The site whose control the window is, or is part of; else null.
    Ref<Site> SiteOf(HWND hwnd) const;
    /// The site of the control whose identity this is; else null.
    Ref<Site> SiteOf(const IUnknown* control) const;
    /// The label that comes just before the site in the tab order, and so names it; else null.
    Ref<Site> LabelOf(const Site& site) const;

    /// Puts a control on top of the others and last in the tab order.
    void Add(ControlRecord record);
    void Remove(Site& site);

    std::vector<ControlRecord> Save() const;
    /// The controls that hold a change which their data source has not taken, as where the source has no row to
    /// save it in, in the tab order.
    std::vector<Ref<Site>> HoldersOfUnsavedChanges() const;
    /// Replaces all controls. If one cannot be made, that is thrown and the form stays as it was.
    void Load(const std::vector<ControlRecord>& records, bool userMode);

    /// Sees each message before its window does; true means that the form took it.
    bool PreTranslateMessage(const MSG& msg);

    void SetTabIndex(Site& site, int index);
    /// Gives the focus to the first control that can take it, looking from `tabIndex` on in the direction of
    /// `step`.
    void FocusTabStop(int tabIndex, int step) const;
    /// A control that loses the focus because it has been disabled hands it on, as in a dialog box, so that what is
    /// typed next goes somewhere: to the first field of a row that its source has just begun, else to the next
    /// control in the tab order. Done once the control has finished disabling itself.
    void OnFocusLost(Site& site);
    /// A button that begins a new row in its source, as a record button's Add does, sends the person to the new
    /// row's first field that can be typed into, whether or not it had the focus. Told before the button acts.
    void OnClicking(Site& site);

    /// A save has refused the field's change: the person is sent there to correct it, at once, so that the error
    /// box gives the focus back to it, and again once a button's mnemonic that asked for the save has finished.
    void FocusRefusedField(Site& field);

    /// The default button takes Enter while no other button has the focus.
    void SetDefaultButton(Site& site, bool isDefault);
    void ShowDefaultButton();

    // For the sites.
    int NextControlId() { return m_lastControlId = m_lastControlId % INT16_MAX + 1; }
    Ref<IOleContainer> AsContainer();

private:
    // Posted to the form, with the control's identifier, so that the control has finished what it was doing.
    static constexpr unsigned kHandOnFocus = WM_USER;
    static constexpr unsigned kGoToNewRow = WM_USER + 1;

    LRESULT WindowProc(const MSG& msg) override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnCommand(int id, HWND child, int notification) override;

    std::vector<Ref<Site>> InTabOrder() const;
    void ShowPropertiesAt(POINT point) const;
    bool TranslateKey(const MSG& msg);
    Ref<Site> SiteWithId(int controlId) const;
    void HandOnFocus(int controlId) const;
    void GoToNewRow(int controlId) const;
    Ref<Site> FirstFieldOfNewRow(const Site& site) const;
    bool PressMnemonic(const MSG& msg, int fromTabIndex);
    bool PressDefaultButton(Site* focused);

    FormObserver& m_observer;
    std::vector<Ref<Site>> m_sites;
    Units m_units = Units::Pixels;
    bool m_userMode = false;
    int m_lastControlId = 0;
    /// While a mnemonic is pressed: the field that the save it asked for refused, if any.
    std::optional<Ref<Site>> m_refusedField;
};
