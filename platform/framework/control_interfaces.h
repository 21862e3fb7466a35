/*
 * Presents one control to its container under the OLE interfaces listed as bases.
 * Control::FindInterface sends requests for anything but IUnknown here, and the facet is built on
 * the control's identity. Simple questions are answered inline from the control's fields and its
 * ControlClass, while calls that run handlers are defined in the source file behind Run, Ask or
 * Persist. As a friend of Control, it reads and writes private state directly.
 */
#pragma once

#include "platform/framework/control.h"

/// A control as its container sees it. Exceptions stop here, and the control is held for the length of each call.
class ControlInterfaces
    : public Facet<IDispatch, IOleObject, IOleInPlaceObject, IOleControl, IPersistStorage, IViewObject,
                   IConnectionPointContainer, IProvideClassInfo, ISpecifyPropertyPages, IPerPropertyBrowsing> {
public:
    explicit ControlInterfaces(Control& control) : Facet(*control.identity()), m_control(control) {}

    const InterfaceInfo& GetTypeInfo() override { return m_control.m_class.type.dispatch; }
    HRESULT Invoke(DISPID id, InvokeKind kind, std::span<Variant> arguments, Variant* result,
                   EXCEPINFO* error) override;

    void SetClientSite(IOleClientSite* site) override;
    Ref<IOleClientSite> GetClientSite() override { return m_control.m_clientSite; }
    uint32_t GetMiscStatus() override { return m_control.m_class.miscStatus; }
    std::span<const OLEVERB> EnumVerbs() override { return m_control.m_class.verbs; }
    HRESULT DoVerb(int verb) override;
    HRESULT SetExtent(SIZE extent) override;
    // The size is kept in pixels and converted for each answer, so an extent may come back
    // slightly rounded.
    SIZE GetExtent() override { return PixelsToHimetric(m_control.m_size); }
    void Close() override;

    HWND GetWindow() override { return m_control.GetOuterWindow(); }
    void SetPosition(POINT position) override;
    void UIDeactivate() override;
    bool TranslateAccelerator(const MSG& msg) override;

    CONTROLINFO GetControlInfo() override;
    void OnMnemonic(const MSG& msg) override;
    void OnAmbientPropertyChange(DISPID id) override;
    // A count, so freezes nest: after two freezes and one thaw it is 1, and Deliver still drops
    // events.
    void FreezeEvents(bool freeze) override { m_control.m_eventFreezes += freeze ? 1 : -1; }

    HRESULT InitNew() override;
    HRESULT Load(const PropertySet& properties) override;
    HRESULT Save(PropertySet& properties) override;
    // Set by SetModifiedFlag, and cleared by a successful InitNew, Load or Save.
    bool IsDirty() override { return m_control.m_modified; }

    HRESULT Draw(HDC metafile, const RECT& bounds) override;

    HRESULT FindConnectionPoint(const IID& sinkInterface, Ref<IConnectionPoint>& point) override;

    const CoClassInfo& GetClassInfo() override { return m_control.m_class.type; }
    const TypeLibrary& GetContainingTypeLib() override { return m_control.GetModule().GetTypeLibrary(); }

    std::vector<CLSID> GetPages() override { return m_control.m_class.pages; }

    std::optional<std::string> GetDisplayString(DISPID id) override;
    std::optional<PageOfProperty> MapPropertyToPage(DISPID id) override;
    std::vector<PredefinedString> GetPredefinedStrings(DISPID id) override;
    std::optional<Variant> GetPredefinedValue(DISPID id, uint32_t cookie) override;

private:
    // These templates are defined in the source file, which is enough while no inline function
    // here calls them.
    HRESULT Run(auto work);
    /// A failure gives the answer's default.
    auto Ask(auto question);
    /// Afterwards the control agrees with its storage.
    HRESULT Persist(auto work);

    // A plain reference, because the control owns this object; a counted one would keep the
    // control alive for good.
    Control& m_control;
};
