#pragma once

#include <optional>

#include "platform/user/windows.h"

/// The border and title bar of a dialog that stands by itself. The bar drags the dialog; its box cancels it.
class DialogFrame {
public:
    /// The size of the window whose client area has this size.
    static SIZE OuterSize(SIZE client);

    /// Nothing for a message that does not concern the frame.
    std::optional<LRESULT> HandleMessage(const MSG& msg);

private:
    void OnButtonDown(HWND hwnd, POINT onScreen);

    /// Where the title bar is held, from the window's corner.
    POINT m_grip;
};
