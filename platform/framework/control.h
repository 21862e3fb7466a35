#pragma once

#include <array>

#include "platform/framework/module.h"
#include "platform/framework/prop_exchange.h"
#include "platform/framework/stock.h"
#include "platform/framework/window.h"
#include "platform/ole/browsing.h"
#include "platform/ole/units.h"

/// A control that subclasses a system window gets back what that window tells its parent, under the message plus
/// this.
constexpr unsigned OCM_BASE = 0x2000;

/// The base of every control. The container sees it through ControlInterfaces; a control class declares its members
/// in a ControlClass and overrides what it needs below.
///
/// Events and reports are synchronous, and their handlers may do anything: change properties, move the focus, or
/// close the control. The object then lives until the call returns, but has no window and no site any more.
class Control : public Object<IUnknown>, public Window, public DispatchTarget {
public:
    const ControlClass& GetClass() const { return m_class; }
    ControlModule& GetModule() const { return *m_module; }
    std::string_view LoadString(int id) const { return m_module->LoadString(id); }

    /// Refuses a call with a text from the library's string table.
    [[noreturn]] void ThrowError(HRESULT code, int stringId) const { throw OleError{code, LoadString(stringId)}; }

    // The container. Without a site, the control is in run mode.

    const Ref<IOleClientSite>& GetClientSite() const { return m_clientSite; }
    /// Null without a site.
    Ref<IOleControlSite> GetControlSite() const { return Query<IOleControlSite>(m_clientSite); }
    bool AmbientUserMode() const { return GetAmbient(DISPID_AMBIENT_USERMODE, true); }
    bool AmbientUIDead() const { return GetAmbient(DISPID_AMBIENT_UIDEAD, false); }
    bool AmbientDisplayAsDefault() const { return GetAmbient(DISPID_AMBIENT_DISPLAYASDEFAULT, false); }
    OLE_COLOR AmbientBackColor() const { return GetAmbient(DISPID_AMBIENT_BACKCOLOR, SystemColor(COLOR_WINDOW)); }
    std::string AmbientDisplayName() const { return GetAmbient(DISPID_AMBIENT_DISPLAYNAME, std::string{}); }
    bool IsRunning() const final { return AmbientUserMode(); }

    void SetModifiedFlag() { m_modified = true; }
    /// Reports a change to the container, by the property's number or by its name in the control's table, which
    /// must have it.
    void BoundPropertyChanged(DISPID id);
    void BoundPropertyChanged(std::string_view name);
    /// Asks the container, and throws when it forbids the change.
    void RequestEdit(DISPID id);
    void ControlInfoChanged() const;
    /// Tells the site that the control, or a window inside it, has got or lost the focus.
    void NotifyFocus(bool gotFocus) const;

    /// Fires an event, by number or name, if the class declares it. An argument in `std::ref` takes what the
    /// handler left.
    template <class... Arguments>
    void FireEvent(auto idOrName, Arguments... arguments) {
        const Member* declared = m_class.type.events.Find(idOrName);
        if (!declared) return;
        std::array<Variant, sizeof...(arguments)> values{
            Variant{static_cast<const std::unwrap_reference_t<Arguments>&>(arguments)}...};
        Deliver(declared->id, values);
        [[maybe_unused]] auto value = values.begin();
        (TakeBack(arguments, *value++), ...);
    }

    /// For a failure that has no caller to go to: fires Error, without a help topic, and then shows the description
    /// that the handler left, unless it has set CancelDisplay.
    void FireError(HRESULT code, std::string description);

    // The window.

    /// In pixels. The window, when there is one, is given this size.
    SIZE GetControlSize() const { return m_size; }
    /// The control asks for a size. On a site, the request comes back through OnSetExtent, as the container's own
    /// would, so that the control may answer it with the size it really takes.
    void SetControlSize(SIZE size);
    RECT GetRectInContainer() const { return RECT::At(m_position, m_size); }
    /// The window that reflects a subclassed window's notifications; for any other control its own.
    HWND GetOuterWindow() const;
    bool HasFocus() const;

    void InvalidateControl(const std::optional<RECT>& rect = std::nullopt) const;
    /// Gives the focus, if the control has it, to the container's window.
    void UIDeactivate() const;

    // Stock members.

    OLE_COLOR GetBackColor() const { return m_backColor; }
    void SetBackColor(OLE_COLOR color);
    OLE_COLOR GetForeColor() const { return m_foreColor; }
    void SetForeColor(OLE_COLOR color);
    bool GetEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    const std::string& GetCaption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    int16_t GetWindowBorder() const { return m_windowBorder; }
    void SetWindowBorder(int16_t style);
    Ref<IFont> GetFont() const { return m_font.object(); }
    void SetFont(const Ref<IFont>& font);
    FontHolder& GetFontHolder() { return m_font; }
    HFONT GetFontHandle() const { return m_font.handle(); }
    /// Repaints now.
    void Refresh();
    void DoClick() { OnClick(); }

protected:
    Control(ControlModule& module, const ControlClass& controlClass);
    ~Control() override;

    void* FindInterface(const IID& iid) override;

    // Life. The site is set first; then the control is loaded or reset; then it is given its extent and activated.

    /// The base version exchanges the extent and the stock properties that the class declares.
    virtual void DoPropExchange(PropExchange& exchange);
    /// A load or a save, as opposed to a reset. The base version runs DoPropExchange.
    virtual void Serialize(PropExchange& exchange) { DoPropExchange(exchange); }
    /// The base version loads with nothing present.
    virtual void OnResetState();
    /// The control is closed or loses its site, after its window has gone: end whatever holds a reference to it.
    virtual void OnClose() {}
    /// In HIMETRIC. The base version accepts the extent and sizes the window.
    virtual bool OnSetExtent(SIZE extent);
    virtual void OnAmbientPropertyChange(DISPID /*id*/) {}

    /// Naming a system class makes the control subclass it. It then paints by that class unless it overrides
    /// OnPaint.
    virtual void PreCreateWindow(CREATESTRUCT& /*description*/) {}
    /// Both do nothing without a site; the second nothing without a window.
    void CreateControlWindow();
    void RecreateControlWindow();

    virtual void OnDraw(HDC dc, const RECT& bounds, const RECT& invalid) = 0;
    virtual void OnDrawMetafile(HDC metafile, const RECT& bounds) = 0;
    /// Answers the current WM_PAINT by OnDraw.
    void PaintByOnDraw();

    // The base versions of these repaint. The font is also reported once when the window has been made.

    virtual void OnBackColorChanged() { InvalidateControl(); }
    virtual void OnForeColorChanged() { InvalidateControl(); }
    virtual void OnEnabledChanged() { InvalidateControl(); }
    virtual void OnTextChanged() { InvalidateControl(); }
    virtual void OnFontChanged();

    // The keyboard beyond the control's own window.

    virtual bool PreTranslateMessage(const MSG& /*msg*/) { return false; }
    virtual CONTROLINFO OnGetControlInfo() { return {}; }
    /// The base version takes the focus.
    virtual void OnMnemonic(const MSG& msg);

    // A designer's questions. The base versions answer for the stock properties.

    virtual std::optional<std::string> OnGetDisplayString(DISPID id);
    virtual std::optional<PageOfProperty> OnMapPropertyToPage(DISPID id);
    virtual std::vector<PredefinedString> OnGetPredefinedStrings(DISPID id);
    virtual std::optional<Variant> OnGetPredefinedValue(DISPID id, uint32_t cookie);

    // Stock events come from the base versions of these handlers only.

    void OnPaint() override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    void OnCancelMode() override;
    void OnKeyDown(int key) override { FireKeyEvent(DISPID_KEYDOWN, key); }
    void OnKeyUp(int key) override { FireKeyEvent(DISPID_KEYUP, key); }
    void OnSysKeyDown(int key) override { FireKeyEvent(DISPID_KEYDOWN, key); }
    void OnSysKeyUp(int key) override { FireKeyEvent(DISPID_KEYUP, key); }
    void OnChar(int character) override;
    void OnMouseMove(unsigned flags, POINT point) override;
    /// Takes the focus, then TrackButton.
    void OnButtonDown(int button, POINT point) override;
    /// Fires MouseUp, then for the left button inside the control OnClick, unless the press was a DblClick.
    void OnButtonUp(int button, POINT point) override;
    void OnButtonDblClk(int button, POINT point) override;
    /// Captures the mouse until the button's release, and fires MouseDown.
    void TrackButton(int button, POINT point);
    /// The base version fires Click.
    virtual void OnClick() { FireEvent(DISPID_CLICK); }

    // For a control that loads these itself, without the setters' checks and reports.
    OLE_COLOR m_backColor = SystemColor(COLOR_WINDOW);
    OLE_COLOR m_foreColor = SystemColor(COLOR_WINDOWTEXT);
    std::string m_caption;
    int16_t m_windowBorder = 0;

private:
    friend class ControlInterfaces;

    template <class T>
    T GetAmbient(DISPID id, T otherwise) const {
        Variant value;
        if (!m_ambients || FAILED(m_ambients->Invoke(id, InvokeKind::Get, {}, &value, nullptr))) return otherwise;
        return value.TryAs<T>().value_or(otherwise);
    }

    template <class T>
    static void TakeBack(std::reference_wrapper<T> argument, const Variant& value) {
        argument.get() = value.TryAs<T>().value_or(argument.get());
    }
    static void TakeBack(const auto& /*argument*/, const Variant& /*value*/) {}

    Ref<IUnknown> LifetimeOwner() final { return identity(); }
    void OnFinalRelease() final { Close(); }

    void SetClientSite(IOleClientSite* site);
    void Close();
    void DestroyControlWindow();
    void ApplyControlSize(SIZE size);
    void PlaceWindow();
    void TakeFocus();
    bool DeclaresStock(DISPID id) const;
    void OnFontObjectChanged();
    template <class T>
    void ChangeStockProperty(DISPID id, T& member, const T& value, void (Control::*changed)());
    void ApplyEnabled();
    void ApplyWindowBorder();
    void Deliver(DISPID event, std::span<Variant> arguments);
    void FireKeyEvent(DISPID event, int key);

    ControlModule::Lock m_module;
    const ControlClass& m_class;
    std::unique_ptr<class ControlInterfaces> m_interfaces;
    std::unique_ptr<Window> m_reflector;
    Ref<IOleClientSite> m_clientSite;
    Ref<IDispatch> m_ambients;
    ConnectionPoint<IDispatch> m_eventSinks{*identity()};
    ConnectionPoint<IPropertyNotifySink> m_propertySinks{*identity()};
    int m_eventFreezes = 0;

    POINT m_position;
    SIZE m_size{100, 50};
    FontHolder m_font;
    bool m_enabled = true;
    bool m_modified = false;
    int m_buttonsDown = 0;
    int m_buttonsDoubleClicked = 0;
};
