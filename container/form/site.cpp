/*
 * Ties one embedded control to the form that holds it, acting as the control's OLE client site.
 * Create makes and loads the control, Activate shows it and connects its events, and Close takes
 * all of this apart again. Events and property changes come back through two connections and go on
 * to the form's observer. Calls into the control start from m_control, which is null before Load
 * and after Close, while m_sources remembers which properties are bound to which cursor.
 */
#include "container/form/site.h"

#include "container/form/extender.h"
#include "container/form/form.h"
#include "container/property_frame.h"
#include "platform/framework/stock.h"
#include "platform/ole/activation.h"
#include "platform/ole/members.h"
#include "platform/ole/units.h"
#include "platform/user/host.h"

namespace {

constexpr double kTwipsPerInch = 1440;

// Receives the control's events. It holds a reference to the site, so a connected sink keeps the
// site alive until Close disconnects it.
class EventSink : public Object<IDispatch> {
public:
    explicit EventSink(Site& site) : m_site(&site) {}

    const InterfaceInfo& GetTypeInfo() override { return m_site->events(); }

    // Looks the id up in the control's own event interface, so an event that its class does not
    // describe is refused. An exception from the observer is turned into an HRESULT, because it
    // must not travel through the control that fired the event.
    HRESULT Invoke(DISPID id, InvokeKind, std::span<Variant> arguments, Variant*, EXCEPINFO* error) override {
        const Member* event = GetTypeInfo().Find(id);
        if (!event) return DISP_E_MEMBERNOTFOUND;
        // The form hears of a click before the observer does.
        if (id == DISPID_CLICK) m_site->form().OnClicking(*m_site);
        return CatchErrors([&] { m_site->form().observer().OnEvent(*m_site, *event, arguments); }, error);
    }

private:
    Ref<Site> m_site;
};

}  // namespace

// Loading is kept out of the constructor because Load hands the site itself to the control, which
// needs a site that is already counted. When Load fails halfway, Close breaks the references made
// so far before the error goes on.
Ref<Site> Site::Create(Form& form, const ControlRecord& record, bool userMode) {
    Ref<Site> site = Make<Site>(form, record, userMode);
    try {
        site->Load(record);
    } catch (const OleError&) {
        site->Close();
        throw;
    }
    return site;
}

Site::Site(Form& form, const ControlRecord& record, bool userMode)
    : m_form(form),
      m_name(record.name),
      m_progId(record.progId),
      m_userMode(userMode),
      m_controlId(form.NextControlId()),
      m_position(record.position),
      m_tabIndex(record.tabIndex),
      m_tabStop(record.tabStop),
      m_isDefault(record.isDefault) {}

// The site is set before the properties are loaded, so that the control can already ask for
// ambient properties while it loads. Size and position follow, since loading may bring an extent
// of its own.
void Site::Load(const ControlRecord& record) {
    m_control = Query<IOleObject>(CoCreateInstance(CLSIDFromProgID(m_progId)));
    if (!m_control) throw OleError{E_NOINTERFACE, m_progId + " is not a control"};
    m_classInfo = &control<IProvideClassInfo>()->GetClassInfo();
    m_miscStatus = m_control->GetMiscStatus();

    m_control->SetClientSite(this);
    const auto storage = control<IPersistStorage>();
    ThrowIfFailed(record.properties ? storage->Load(*record.properties) : storage->InitNew());
    // Without a recorded size the control keeps the one it has after loading or InitNew.
    if (record.size) Resize(*record.size);
    Move(m_position);
}

// Needs a loaded control. The sinks are connected after the in-place activation, so events fired
// during it do not reach the form.
void Site::Activate() {
    m_control->DoVerb(OLEIVERB_INPLACEACTIVATE);
    m_eventConnection.Connect(m_control.get(), events().iid(), *Make<EventSink>(*this));
    m_reportConnection.Connect(m_control.get(), IPropertyNotifySink::kIid, *identity());
}

void Site::Close() {
    if (PropertyFrame* frame = PropertyFrame::Current()) frame->OnSiteClosing(*this);
    // Disconnecting and closing release references to this site, and one of them may be the last.
    // This one keeps the members valid until the function returns.
    const Ref<Site> alive{this};
    m_eventConnection.Disconnect();
    m_reportConnection.Disconnect();
    // Moving the pointer out empties m_control first, so calls that come back during the closing
    // find a closed site, and a second Close finds nothing to do here.
    if (const Ref<IOleObject> closing = std::move(m_control)) {
        closing->Close();
        closing->SetClientSite(nullptr);
    }
}

// Must come before Close, since it asks the live control for its properties and its extent. The
// size is written in pixels, as Resize takes it.
ControlRecord Site::Save() const {
    PropertySet properties;
    ThrowIfFailed(control<IPersistStorage>()->Save(properties));
    return {m_name,   m_progId, m_position, GetRect().size(), m_tabIndex, m_isDefault, std::move(properties),
            m_tabStop};
}

HWND Site::window() const {
    return m_control ? control<IOleInPlaceObject>()->GetWindow() : HWND{};
}

void Site::SetProperty(std::string_view name, const Variant& value) {
    const Ref<IDispatch> target = control();
    const DISPID id = FindMember(*target, name).id;
    const auto source = value.TryAs<Ref<ICursor>>();
    // A cursor is bound, and a null cursor unbinds a property that was bound. A null cursor for a
    // property that never had a source is written like any other value.
    if (source && (*source || m_sources.contains(id))) return BindSource(id, *source);
    PutProperty(*target, name, value);
}

void Site::BindSource(DISPID id, const Ref<ICursor>& source) {
    ::Invoke(*control(), id, InvokeKind::Put, {source});
    m_sources[id] = source;
    // Announced after the write, so that what the control connects to is what it reads its rows from.
    bool ownTransfer = false;
    if (const auto bound = control<IBoundObject>(); bound && m_userMode)
        bound->OnSourceChanged(id, static_cast<bool>(source), ownTransfer);
    // A property whose source is taken away stays in the map with a null cursor until the control
    // has been told, and is removed only then.
    if (!source) m_sources.erase(id);
}

bool Site::HoldsUnsavedChange() const {
    if (m_sources.empty() || !m_control) return false;
    try {
        return GetProperty(*control(), "DataChanged").As<bool>();
    } catch (const OleError&) {
        return false;  // a control that only reads from its source
    }
}

std::vector<Ref<ICursor>> Site::sources() const {
    std::vector<Ref<ICursor>> sources;
    for (const auto& bound : m_sources) sources.push_back(bound.second);
    return sources;
}

// A source that does not offer ICursorUpdateARow, or fails to tell its mode, counts as not adding.
bool Site::IsAddingRow() const {
    return std::ranges::any_of(m_sources, [](const auto& bound) {
        const auto editor = Query<ICursorUpdateARow>(bound.second);
        EditMode mode = EditMode::None;
        return editor && SUCCEEDED(editor->GetEditMode(mode)) && mode == EditMode::Add;
    });
}

bool Site::SharesSourceWith(const Site& other) const {
    return std::ranges::any_of(m_sources, [&](const auto& bound) {
        return std::ranges::any_of(other.m_sources, [&](const auto& theirs) {
            // COM promises a stable pointer per object only for IUnknown, so two ICursor pointers
            // to one object could differ.
            return Query<IUnknown>(bound.second) == Query<IUnknown>(theirs.second);
        });
    });
}

bool Site::TakesTyping() const {
    try {
        return !GetProperty(*control(), "ReadOnly").As<bool>();
    } catch (const OleError&) {
        return true;  // a control that is never read-only
    }
}

// A property without a source gives a null cursor and still S_OK.
HRESULT Site::GetCursor(DISPID id, Ref<ICursor>& cursor) {
    const auto found = m_sources.find(id);
    cursor = found == m_sources.end() ? Ref<ICursor>{} : found->second;
    return S_OK;
}

bool Site::IsEnabled() const {
    return m_control && GetProperty(*control(), "Enabled").As<bool>();
}

// Asked of the control once and kept until OnChanged or OnControlInfoChanged drops it. A closed
// site gives an empty one.
const CONTROLINFO& Site::GetControlInfo() {
    if (!m_controlInfo) m_controlInfo = m_control ? control<IOleControl>()->GetControlInfo() : CONTROLINFO{};
    return *m_controlInfo;
}

// The position is the site's own, but the size is asked of the control each time and converted
// from himetric. A closed site has an empty size at its last position.
RECT Site::GetRect() const {
    return RECT::At(m_position, m_control ? HimetricToPixels(m_control->GetExtent()) : SIZE{});
}

void Site::Move(POINT position) {
    m_position = position;
    if (m_control) control<IOleInPlaceObject>()->SetPosition(position);
}

void Site::Resize(SIZE size) {
    // Zero is allowed. A negative size is refused even when there is no control.
    if (size.cx < 0 || size.cy < 0) throw OleError{CTL_E_INVALIDPROPERTYVALUE};
    if (m_control) ThrowIfFailed(m_control->SetExtent(PixelsToHimetric(size)));
}

void Site::DisplayAsDefault(bool display) {
    // The new value is stored before the control is notified, because the control answers by
    // reading the ambient property back. Nothing is sent when the value stays the same.
    if (std::exchange(m_displayAsDefault, display) != display && m_control)
        control<IOleControl>()->OnAmbientPropertyChange(DISPID_AMBIENT_DISPLAYASDEFAULT);
}

// One table serves all sites. Its entries point to members, so each value is read from the site
// that is asked.
const InterfaceInfo& Site::GetTypeInfo() {
    static const InterfaceInfo ambients{
        "Ambients",
        IDispatch::kIid,
        {
            property(DISPID_AMBIENT_USERMODE, "UserMode", &Site::m_userMode),
            property(DISPID_AMBIENT_UIDEAD, "UIDead", [](Site&) { return false; }),
            property(DISPID_AMBIENT_DISPLAYASDEFAULT, "DisplayAsDefault", &Site::m_displayAsDefault),
            property(DISPID_AMBIENT_DISPLAYNAME, "DisplayName", &Site::m_name),
            property(DISPID_AMBIENT_BACKCOLOR, "BackColor", [](Site&) { return Form::kBackColor; }),
        }};
    return ambients;
}

Ref<IOleContainer> Site::GetContainer() {
    return m_form.AsContainer();
}

HWND Site::GetWindow() {
    return m_form.GetHwnd();
}

void Site::OnFocus(bool gotFocus) {
    m_form.ShowDefaultButton();
    if (!gotFocus) m_form.OnFocusLost(*this);
}

Ref<IDispatch> Site::GetExtendedControl() {
    return MakeExtender(*this);
}

// On a form in twips, 1440 becomes 1440 * 2540 / 1440 = 2540 himetric. The way back rounds: 15
// twips are about 26.46 himetric, and a control that keeps 26 gets 14.74, which rounds to 15
// again.
double Site::TransformCoords(double length, CoordinateTransform transform) {
    const double unitsPerInch = m_form.units() == Units::Twips ? kTwipsPerInch : kPixelsPerInch;
    if (transform == CoordinateTransform::ContainerToHimetric) return length * kHimetricPerInch / unitsPerInch;
    // The form knows only whole units, so a length that came from whole pixels reads as a round number.
    return std::round(length * unitsPerInch / kHimetricPerInch);
}

HRESULT Site::ShowPropertyFrame() {
    return CatchErrors([&] {
        PropertyFrame frame{{this}};
        if (Host::Current()) Host::Current()->OnDialogOpened(frame.Title());
        frame.Run();
    });
}

// The cached control info goes first, so that an observer that asks for it gets the new one.
void Site::OnChanged(DISPID id) {
    m_controlInfo.reset();  // not every control says when a new caption has changed its mnemonics
    m_form.observer().OnPropertyChanged(*this, id);
}
