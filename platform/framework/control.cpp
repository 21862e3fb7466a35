// A control's life, its place in the container, and what it tells the container.

#include "platform/framework/control.h"

#include "platform/framework/control_interfaces.h"
#include "platform/user/host.h"
#include "platform/user/message_box.h"

// The font holder gets a callback into this control, so a change inside the font object reaches
// OnFontObjectChanged without a setter being called.
Control::Control(ControlModule& module, const ControlClass& controlClass)
    : m_module(module),
      m_class(controlClass),
      m_interfaces(std::make_unique<ControlInterfaces>(*this)),
      m_font([this] { OnFontObjectChanged(); }) {}

// Defined here, where ControlInterfaces is complete; the header has just a forward declaration,
// from which its unique_ptr could not destroy it.
Control::~Control() = default;

void* Control::FindInterface(const IID& iid) {
    return iid == IUnknown::kIid ? identity() : m_interfaces->Match(iid);
}

void Control::SetClientSite(IOleClientSite* site) {
    // The old site is still in place while the control closes, so OnClose can reach it. The first
    // site finds nothing to close.
    if (m_clientSite) Close();
    m_clientSite = site;
    m_ambients = Query<IDispatch>(site);
}

// Also runs on the final release, so a control that its container has closed comes here again; an
// override of OnClose must bear a second call.
void Control::Close() {
    DestroyControlWindow();
    OnClose();
}

void Control::DoPropExchange(PropExchange& exchange) {
    SIZE extent = PixelsToHimetric(m_size);
    exchange.Exchange("_ExtentX", extent.cx);
    exchange.Exchange("_ExtentY", extent.cy);
    if (exchange.IsLoading()) ApplyControlSize(HimetricToPixels(extent));

    // The defaults are kept from the exchange, which would otherwise take these for the control's own properties.
    // Each is stored under the stock member's name.
    const auto stock = [&](DISPID id, auto& member, auto defaultValue) {
        // The exchange comes before the loading test, so it runs for saves too. The default is for
        // a load that finds no value: with nothing stored, m_enabled becomes true. Members are set
        // directly, without RequestEdit or a report.
        if (DeclaresStock(id) && !exchange.Exchange(stockMember(id).name, member) && exchange.IsLoading())
            member = defaultValue;
    };
    stock(DISPID_BACKCOLOR, m_backColor, SystemColor(COLOR_WINDOW));
    stock(DISPID_FORECOLOR, m_foreColor, SystemColor(COLOR_WINDOWTEXT));
    stock(DISPID_CAPTION, m_caption, "");
    stock(DISPID_ENABLED, m_enabled, true);
    stock(DISPID_BORDERSTYLE, m_windowBorder, int16_t{0});
    if (DeclaresStock(DISPID_FONT)) exchange.Exchange(stockMember(DISPID_FONT).name, m_font);
}

void Control::OnResetState() {
    // An empty set makes the stock members take their defaults. The call is virtual, so a derived
    // class resets its own properties by the same path.
    const PropertySet nothing;
    LoadingExchange exchange{nothing};
    DoPropExchange(exchange);
}

void Control::BoundPropertyChanged(DISPID id) {
    m_propertySinks.ForEach([&](IPropertyNotifySink& sink) { sink.OnChanged(id); });
}

void Control::BoundPropertyChanged(std::string_view name) {
    const Member* member = m_class.type.dispatch.Find(name);
    if (!member) throw std::logic_error{"the control has no member " + std::string{name}};
    BoundPropertyChanged(member->id);
}

void Control::RequestEdit(DISPID id) {
    m_propertySinks.ForEach([&](IPropertyNotifySink& sink) {
        // Anything but S_OK is a refusal, S_FALSE included, and the throw ends the round. Call
        // this before changing the member, as nothing is rolled back.
        if (sink.OnRequestEdit(id) != S_OK) throw OleError{CTL_E_SETNOTPERMITTED};
    });
}

void Control::ControlInfoChanged() const {
    if (const auto site = GetControlSite()) site->OnControlInfoChanged();
}

void Control::NotifyFocus(bool gotFocus) const {
    if (const auto site = GetControlSite()) site->OnFocus(gotFocus);
}

void Control::FireError(HRESULT code, std::string description) {
    const std::string source = AmbientDisplayName();
    bool cancelDisplay = false;
    // The short number is the low word of the code: 0x800A017C gives 0x017C, which is 380.
    FireEvent(DISPID_ERROREVENT, static_cast<int16_t>(code), std::ref(description), static_cast<int32_t>(code),
              source, std::string{}, 0, std::ref(cancelDisplay));
    // The site is looked at after the event, since the handler may have closed the control. A
    // class that does not declare Error still gets the box.
    if (!cancelDisplay && m_clientSite) MessageBox(description, GetProgramTitle());
}

void Control::Deliver(DISPID event, std::span<Variant> arguments) {
    // Events fired during a freeze are dropped, not queued for the thaw.
    if (m_eventFreezes > 0) return;
    m_eventSinks.ForEach(
        [&](IDispatch& sink) { sink.Invoke(event, InvokeKind::Method, arguments, nullptr, nullptr); });
}
