/*
 * Carries the container's calls to the control's virtual handlers and private state. Most go
 * through Run, which holds the control and turns exceptions into a result code; Ask builds on it
 * for calls that return an answer, and Persist for those that load, reset or save. Handlers can
 * call back into the container, which may drop its last reference meanwhile, so the hold has to
 * span the whole call.
 */
#include "platform/framework/control_interfaces.h"

HRESULT ControlInterfaces::Run(auto work) {
    // Declared outside the work, so the control outlives both the work and the handling of its
    // exception.
    const Ref<IUnknown> alive = m_control.identity();
    return CatchErrors(work);
}

// The answer is built before the question is put, so its type needs a default: false for a bool,
// no value for an optional. The deduced return type requires this definition to stand above its
// callers.
auto ControlInterfaces::Ask(auto question) {
    decltype(question()) answer{};
    Run([&] { answer = question(); });
    return answer;
}

HRESULT ControlInterfaces::Persist(auto work) {
    return Run([&] {
        work();
        // Cleared last, because loading may itself set the flag. Work that throws skips this line
        // and leaves the flag as it was.
        m_control.m_modified = false;
    });
}

HRESULT ControlInterfaces::Invoke(DISPID id, InvokeKind kind, std::span<Variant> arguments, Variant* result,
                                  EXCEPINFO* error) {
    // Held here without Run, which returns a bare code and could not fill in the caller's
    // EXCEPINFO.
    const Ref<IUnknown> alive = m_control.identity();
    return InvokeMember(GetTypeInfo(), m_control, id, kind, arguments, result, error);
}

void ControlInterfaces::SetClientSite(IOleClientSite* site) {
    Run([&] { m_control.SetClientSite(site); });
}

HRESULT ControlInterfaces::DoVerb(int verb) {
    if (verb == OLEIVERB_PROPERTIES) {
        const Ref<IOleControlSite> site = m_control.GetControlSite();
        return site ? site->ShowPropertyFrame() : E_FAIL;
    }
    if (verb != OLEIVERB_INPLACEACTIVATE && verb != OLEIVERB_UIACTIVATE && verb != OLEIVERB_PRIMARY)
        return E_INVALIDARG;
    return Run([&] {
        m_control.CreateControlWindow();
        // CreateControlWindow does nothing without a site, so the missing window is what tells of
        // the failure.
        if (!m_control.GetHwnd()) throw OleError{E_FAIL};
        // In-place activation shows the control but leaves the focus where it is.
        if (verb != OLEIVERB_INPLACEACTIVATE) m_control.TakeFocus();
    });
}

HRESULT ControlInterfaces::SetExtent(SIZE extent) {
    // A handler that throws counts as one that refuses: Ask gives false, and the container sees
    // E_FAIL.
    return Ask([&] { return m_control.OnSetExtent(extent); }) ? S_OK : E_FAIL;
}

void ControlInterfaces::Close() {
    Run([&] { m_control.Close(); });
}

void ControlInterfaces::SetPosition(POINT position) {
    // Coordinates are clamped to 16 bits: 40000 becomes 32767 instead of wrapping to a negative
    // place.
    m_control.m_position = {Saturate<int16_t>(position.x), Saturate<int16_t>(position.y)};
    Run([&] { m_control.PlaceWindow(); });
}

void ControlInterfaces::UIDeactivate() {
    Run([&] { m_control.UIDeactivate(); });
}

bool ControlInterfaces::TranslateAccelerator(const MSG& msg) {
    return Ask([&] { return m_control.PreTranslateMessage(msg); });
}

CONTROLINFO ControlInterfaces::GetControlInfo() {
    return Ask([&] { return m_control.OnGetControlInfo(); });
}

void ControlInterfaces::OnMnemonic(const MSG& msg) {
    Run([&] { m_control.OnMnemonic(msg); });
}

void ControlInterfaces::OnAmbientPropertyChange(DISPID id) {
    Run([&] { m_control.OnAmbientPropertyChange(id); });
}

HRESULT ControlInterfaces::InitNew() {
    return Persist([&] { m_control.OnResetState(); });
}

HRESULT ControlInterfaces::Load(const PropertySet& properties) {
    LoadingExchange exchange{properties};
    return Persist([&] { m_control.Serialize(exchange); });
}

HRESULT ControlInterfaces::Save(PropertySet& properties) {
    SavingExchange exchange{properties};
    return Persist([&] { m_control.Serialize(exchange); });
}

HRESULT ControlInterfaces::Draw(HDC metafile, const RECT& bounds) {
    return Run([&] { m_control.OnDrawMetafile(metafile, bounds); });
}

HRESULT ControlInterfaces::FindConnectionPoint(const IID& sinkInterface, Ref<IConnectionPoint>& point) {
    // Cleared first, so an interface that matches neither test leaves a null point and gives
    // E_NOINTERFACE.
    point = {};
    if (sinkInterface == IPropertyNotifySink::kIid) point = &m_control.m_propertySinks;
    if (sinkInterface == GetClassInfo().events.iid()) point = &m_control.m_eventSinks;
    return point ? S_OK : E_NOINTERFACE;
}

std::optional<std::string> ControlInterfaces::GetDisplayString(DISPID id) {
    return Ask([&] { return m_control.OnGetDisplayString(id); });
}

std::optional<PageOfProperty> ControlInterfaces::MapPropertyToPage(DISPID id) {
    return Ask([&] { return m_control.OnMapPropertyToPage(id); });
}

std::vector<PredefinedString> ControlInterfaces::GetPredefinedStrings(DISPID id) {
    return Ask([&] { return m_control.OnGetPredefinedStrings(id); });
}

std::optional<Variant> ControlInterfaces::GetPredefinedValue(DISPID id, uint32_t cookie) {
    return Ask([&] { return m_control.OnGetPredefinedValue(id, cookie); });
}
