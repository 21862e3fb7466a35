#include <stdexcept>

#include "platform/framework/window.h"
#include "tests/support/system_test.h"

namespace {

/// A window whose handler of WM_USER has a mistake of the program's own.
struct Mistaken : Window {
    LRESULT WindowProc(const MSG& msg) override {
        if (msg.message == WM_USER) throw std::logic_error{"no row has that number"};
        return Window::WindowProc(msg);
    }
};

class WindowDeathTest : public SystemTest {};

TEST_F(WindowDeathTest, AMistakeInAHandlerStopsTheCheckedBuildThere) {
    EXPECT_DEATH(
        {
            Mistaken window;
            window.Create({.style = WS_POPUP, .rect = {0, 0, 10, 10}});
            window.Send(WM_USER);
        },
        "no row has that number");
}

}  // namespace
