#pragma once

#include "platform/ole/connection.h"
#include "platform/ole/data_binding.h"
#include "platform/ole/embedding.h"
#include "platform/ole/storage.h"

class Form;

/// What a form keeps about one control.
struct ControlRecord {
    std::string name;
    std::string progId;
    POINT position;
    /// Nothing leaves a new control the size that it chooses.
    std::optional<SIZE> size;
    int tabIndex = 0;
    bool isDefault = false;
    /// Nothing for a new control, which is reset.
    std::optional<PropertySet> properties;
    /// False leaves the control out of what Tab visits.
    bool tabStop = true;
};

/// A control's place on a form. It and its control hold each other until Close.
class Site
    : public DispatchObject<IDispatch, IOleClientSite, IOleControlSite, IPropertyNotifySink, IBoundObjectSite> {
public:
    /// Makes the control and gives it its properties, but no window yet. Throws an OleError when that fails.
    static Ref<Site> Create(Form& form, const ControlRecord& record, bool userMode);

    Site(Form& form, const ControlRecord& record, bool userMode);

    /// Shows the control and starts listening to it.
    void Activate();
    void Close();
    ControlRecord Save() const;

    const std::string& name() const { return m_name; }
    Form& form() const { return m_form; }
    /// Null once the site is closed.
    template <class I = IDispatch>
    Ref<I> control() const {
        return Query<I>(m_control);
    }
    /// The control's outermost window.
    HWND window() const;
    const InterfaceInfo& events() const { return m_classInfo->events; }

    /// Writes a property of the control. If that binds a data source or takes one away, the site knows it.
    void SetProperty(std::string_view name, const Variant& value);
    /// Whether the control is bound, and says that it has changed its value since the source last took it.
    bool HoldsUnsavedChange() const;
    /// What the control is bound to.
    std::vector<Ref<ICursor>> sources() const;
    /// Whether a source that the control is bound to is adding a row.
    bool IsAddingRow() const;
    /// Whether both controls are bound to one source.
    bool SharesSourceWith(const Site& other) const;
    /// Whether the person can type into the control: it is not read-only, if it can be.
    bool TakesTyping() const;

    bool ActsLike(uint32_t miscStatusBit) const { return (m_miscStatus & miscStatusBit) != 0; }
    bool IsEnabled() const;
    const CONTROLINFO& GetControlInfo();

    /// In pixels of the form.
    RECT GetRect() const;
    void Move(POINT position);
    void Resize(SIZE size);

    int tabIndex() const { return m_tabIndex; }
    void SetTabIndex(int index) { m_tabIndex = index; }
    bool tabStop() const { return m_tabStop; }
    void SetTabStop(bool tabStop) { m_tabStop = tabStop; }
    bool isDefault() const { return m_isDefault; }
    void SetDefault(bool isDefault) { m_isDefault = isDefault; }
    void DisplayAsDefault(bool display);

    // The ambient properties.
    const InterfaceInfo& GetTypeInfo() override;

    Ref<IOleContainer> GetContainer() override;
    HWND GetWindow() override;
    int GetControlId() override { return m_controlId; }

    void OnControlInfoChanged() override { m_controlInfo.reset(); }
    void OnFocus(bool gotFocus) override;
    Ref<IDispatch> GetExtendedControl() override;
    double TransformCoords(double length, CoordinateTransform transform) override;
    HRESULT ShowPropertyFrame() override;

    void OnChanged(DISPID id) override;
    HRESULT OnRequestEdit(DISPID) override { return S_OK; }

    HRESULT GetCursor(DISPID id, Ref<ICursor>& cursor) override;

private:
    void Load(const ControlRecord& record);
    void BindSource(DISPID id, const Ref<ICursor>& source);

    Form& m_form;
    std::string m_name;
    std::string m_progId;
    bool m_userMode;
    int m_controlId;
    POINT m_position;
    int m_tabIndex;
    bool m_tabStop;
    bool m_isDefault;
    bool m_displayAsDefault = false;

    Ref<IOleObject> m_control;
    const CoClassInfo* m_classInfo = nullptr;
    uint32_t m_miscStatus = 0;
    std::optional<CONTROLINFO> m_controlInfo;
    /// By the property that each is bound to.
    std::map<DISPID, Ref<ICursor>> m_sources;
    Connection m_eventConnection;
    Connection m_reportConnection;
};
