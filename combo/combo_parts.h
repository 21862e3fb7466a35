#pragma once

#include "platform/framework/window.h"

class CMXComboBoxCtrl;

/// Subclasses one of the two windows that the system's combo box makes, so that the tip works over it too.
class CMXComboPart : public Window {
public:
    explicit CMXComboPart(CMXComboBoxCtrl& owner) : m_pOwner(&owner) {}

protected:
    LRESULT WindowProc(const MSG& msg) override;

    CMXComboBoxCtrl* m_pOwner;

private:
    Ref<IUnknown> LifetimeOwner() override;
};

/// The edit field, which has the focus in place of the control and so fires its key and mouse events.
class CMXComboEdit : public CMXComboPart {
public:
    using CMXComboPart::CMXComboPart;

private:
    LRESULT WindowProc(const MSG& msg) override;
    void OnKeyDown(int key) override;
    void OnKeyUp(int key) override;
    void OnSysKeyDown(int key) override { OnKeyDown(key); }
    void OnSysKeyUp(int key) override { OnKeyUp(key); }
    void OnChar(int character) override;
    void OnMouseMove(unsigned flags, POINT point) override;
    void OnSetFocus(HWND previous) override;
    void OnKillFocus(HWND next) override;
    void OnNcPaint() override;
    void OnPaint() override;

    void ReportKey(int event, int key);
    /// Fires NewItem for a text that begins no item, and answers whether the handler wants the focus to stay.
    bool OfferNewItem();
    /// False once an event's handler has closed the control or made its window anew.
    bool stillExists() const { return IsWindow(CurrentMessage().hwnd); }
};

class CMXComboList : public CMXComboPart {
public:
    using CMXComboPart::CMXComboPart;

private:
    void OnNcPaint() override;
};
