#pragma once

#include "platform/user/controls/list_box_control.h"

/// The procedure of the class "ComboLBox": the list of a combo box, which never has the focus itself. In the two
/// drop-down styles it is a popup, and holds the mouse while it is open.
class ComboListControl : public ListBoxControl {
private:
    LRESULT OnMessage(const MSG& msg) override;
    void TakeFocus() override;
    bool ShowsFocus() const override { return HasStyle(WS_POPUP) && hasSelection(); }
    void OnPicked() override;

    /// Each answers whether the message was used up.
    bool OnPopupMessage(const MSG& msg);
    bool OnPopupKey(int key);

    bool open() const { return HasStyle(WS_VISIBLE); }
    void Open(bool open) const;
    void KeepBesideField(RECT& window) const;
};
