#pragma once

#include "platform/gdi/objects.h"
#include "platform/ole/dispatch.h"

// The interfaces between a control and the site that holds it in a container.

// What a site answers through its IDispatch.
constexpr DISPID DISPID_AMBIENT_BACKCOLOR = -701;
constexpr DISPID DISPID_AMBIENT_DISPLAYNAME = -702;
constexpr DISPID DISPID_AMBIENT_USERMODE = -709;
constexpr DISPID DISPID_AMBIENT_UIDEAD = -710;
constexpr DISPID DISPID_AMBIENT_DISPLAYASDEFAULT = -713;

constexpr uint32_t OLEMISC_RECOMPOSEONRESIZE = 0x00001;
constexpr uint32_t OLEMISC_CANTLINKINSIDE = 0x00010;
constexpr uint32_t OLEMISC_INSIDEOUT = 0x00080;
constexpr uint32_t OLEMISC_ACTIVATEWHENVISIBLE = 0x00100;
constexpr uint32_t OLEMISC_ACTSLIKEBUTTON = 0x01000;
constexpr uint32_t OLEMISC_ACTSLIKELABEL = 0x02000;
constexpr uint32_t OLEMISC_ALIGNABLE = 0x08000;
constexpr uint32_t OLEMISC_SIMPLEFRAME = 0x10000;
constexpr uint32_t OLEMISC_SETCLIENTSITEFIRST = 0x20000;

constexpr int OLEIVERB_PRIMARY = 0;
/// Makes the window if there is none, and gives it the focus.
constexpr int OLEIVERB_UIACTIVATE = -4;
/// Makes the window.
constexpr int OLEIVERB_INPLACEACTIVATE = -5;
constexpr int OLEIVERB_PROPERTIES = -7;

struct OLEVERB {
    int lVerb;
    std::string_view name;
};

constexpr uint8_t FVIRTKEY = 0x01;
constexpr uint8_t FALT = 0x10;
constexpr uint8_t kLastAccelerator = 0x80;

struct ACCEL {
    uint8_t fVirt = FVIRTKEY | FALT;
    uint16_t key = 0;
    uint16_t cmd = 0;
};

constexpr uint32_t CTRLINFO_EATS_RETURN = 0x1;
constexpr uint32_t CTRLINFO_EATS_ESCAPE = 0x2;

struct CONTROLINFO {
    std::vector<ACCEL> accelerators;
    uint32_t dwFlags = 0;
};

struct IOleObject;

struct IOleContainer : IUnknown {
    static constexpr IID kIid = "{0000011B-0000-0000-C000-000000000046}"_guid;

    virtual std::vector<Ref<IOleObject>> EnumObjects() = 0;
};

struct IOleClientSite : IUnknown {
    static constexpr IID kIid = "{00000118-0000-0000-C000-000000000046}"_guid;

    virtual Ref<IOleContainer> GetContainer() = 0;
    /// The window that the control's own is to be a child of.
    virtual HWND GetWindow() = 0;
    /// The identifier that the control's window is to have.
    virtual int GetControlId() = 0;
};

enum class CoordinateTransform { HimetricToContainer, ContainerToHimetric };

struct IOleControlSite : IUnknown {
    static constexpr IID kIid = "{B196B289-BAB4-101A-B69C-00AA00341D07}"_guid;

    virtual void OnControlInfoChanged() = 0;
    virtual void OnFocus(bool gotFocus) = 0;
    /// The container's own properties and methods for the control, such as TabIndex and SetFocus.
    virtual Ref<IDispatch> GetExtendedControl() = 0;
    /// Converts a length. Both axes have the same scale.
    virtual double TransformCoords(double length, CoordinateTransform transform) = 0;
    /// Shows the control's property pages, until the person closes them.
    virtual HRESULT ShowPropertyFrame() = 0;
};

struct IOleObject : IUnknown {
    static constexpr IID kIid = "{00000112-0000-0000-C000-000000000046}"_guid;

    virtual void SetClientSite(IOleClientSite* site) = 0;
    virtual Ref<IOleClientSite> GetClientSite() = 0;
    virtual uint32_t GetMiscStatus() = 0;
    /// Those for the container's menu.
    virtual std::span<const OLEVERB> EnumVerbs() = 0;
    virtual HRESULT DoVerb(int verb) = 0;
    /// In HIMETRIC. The control may settle on another size than it is given.
    virtual HRESULT SetExtent(SIZE extent) = 0;
    virtual SIZE GetExtent() = 0;
    /// Destroys the window and ends the control's connections.
    virtual void Close() = 0;
};

struct IOleInPlaceObject : IUnknown {
    static constexpr IID kIid = "{00000113-0000-0000-C000-000000000046}"_guid;

    /// The outermost of the control's windows; null while it is not active.
    virtual HWND GetWindow() = 0;
    /// In the client coordinates of the site's window.
    virtual void SetPosition(POINT position) = 0;
    /// Gives up the focus.
    virtual void UIDeactivate() = 0;
    /// The focused control sees each keyboard message first; true means that it took it.
    virtual bool TranslateAccelerator(const MSG& msg) = 0;
};

struct IOleControl : IUnknown {
    static constexpr IID kIid = "{B196B288-BAB4-101A-B69C-00AA00341D07}"_guid;

    virtual CONTROLINFO GetControlInfo() = 0;
    virtual void OnMnemonic(const MSG& msg) = 0;
    virtual void OnAmbientPropertyChange(DISPID id) = 0;
    /// Calls nest. Events are dropped while frozen.
    virtual void FreezeEvents(bool freeze) = 0;
};

struct IViewObject : IUnknown {
    static constexpr IID kIid = "{0000010D-0000-0000-C000-000000000046}"_guid;

    /// Draws the control's picture for printing.
    virtual HRESULT Draw(HDC metafile, const RECT& bounds) = 0;
};
