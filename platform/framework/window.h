#pragma once

#include "platform/gdi/objects.h"
#include "platform/ole/unknown.h"
#include "platform/user/windows.h"

/// An object that stands in front of a window and turns its messages into calls. Each handler's base version passes
/// the message on to the window's class.
class Window : public WindowProcedure {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    /// Destroys a window that the object made, and lets go of one that it subclassed.
    ~Window() override;

    /// Null before the window is made and after it is destroyed.
    HWND GetHwnd() const { return m_hwnd; }

    bool Create(const CREATESTRUCT& description);
    void Subclass(HWND hwnd);
    void Destroy();

    LRESULT Send(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessage(m_hwnd, message, wParam, lParam);
    }

    LRESULT HandleMessage(const MSG& msg) final;

protected:
    /// The object that this one is part of. It is held while a message is handled, because a handler may let go of
    /// it.
    virtual Ref<IUnknown> LifetimeOwner() { return {}; }

    /// Gets every message, and calls the handlers below. Override it for messages that have none.
    virtual LRESULT WindowProc(const MSG& msg);

    /// The message that this object is handling, whatever was sent meanwhile.
    const MSG& CurrentMessage() const { return m_current; }
    /// Default processing of the current message as it arrived.
    LRESULT Default() const { return CallWindowProc(m_current); }
    /// The same with another first parameter, such as a key that an event's handler changed.
    LRESULT DefaultWith(WPARAM wParam) const;

    /// False fails the creation.
    virtual bool OnCreate() { return Default() != -1; }
    virtual void OnDestroy() { Default(); }
    virtual void OnSize(SIZE /*client*/) { Default(); }
    virtual void OnPaint() { Default(); }
    virtual void OnNcPaint() { Default(); }
    virtual bool OnEraseBkgnd(HDC /*dc*/) { return Default() != 0; }
    virtual void OnSetFocus(HWND /*previous*/) { Default(); }
    virtual void OnKillFocus(HWND /*next*/) { Default(); }
    virtual bool OnSetCursor(HWND /*window*/, int /*hitCode*/) { return Default() != 0; }
    virtual void OnCancelMode() { Default(); }
    virtual void OnTimer(uint16_t /*id*/) { Default(); }
    /// From a menu, `child` is null.
    virtual void OnCommand(int /*id*/, HWND /*child*/, int /*notification*/) { Default(); }

    virtual void OnKeyDown(int /*key*/) { Default(); }
    virtual void OnKeyUp(int /*key*/) { Default(); }
    virtual void OnSysKeyDown(int /*key*/) { Default(); }
    virtual void OnSysKeyUp(int /*key*/) { Default(); }
    virtual void OnChar(int /*character*/) { Default(); }

    virtual void OnMouseMove(unsigned /*flags*/, POINT /*point*/) { Default(); }
    virtual void OnLButtonDown(unsigned /*flags*/, POINT point) { OnButtonDown(kLeftButton, point); }
    virtual void OnLButtonUp(unsigned /*flags*/, POINT point) { OnButtonUp(kLeftButton, point); }
    virtual void OnLButtonDblClk(unsigned /*flags*/, POINT point) { OnButtonDblClk(kLeftButton, point); }

    /// The right and the middle button arrive here directly, the left one through the three above.
    virtual void OnButtonDown(int /*button*/, POINT /*point*/) { Default(); }
    virtual void OnButtonUp(int /*button*/, POINT /*point*/) { Default(); }
    virtual void OnButtonDblClk(int /*button*/, POINT /*point*/) { Default(); }

    static constexpr int kLeftButton = 1;
    static constexpr int kRightButton = 2;
    static constexpr int kMiddleButton = 4;

private:
    void RouteMouseMessage(const MSG& msg);

    HWND m_hwnd;
    bool m_ownsWindow = false;
    MSG m_current;
};
