#pragma once

#include "platform/gdi/device_context.h"
#include "platform/ole/picture.h"
#include "tests/support/container_test.h"

/// For tests of a button named "b" in the form's corner, where its pixels are those of the screen.
class ButtonTest : public ContainerTest {
protected:
    static constexpr std::string_view kProgId = "MXCMD.MXCmdCtrl.1";
    using Rows = std::vector<std::string_view>;

    /// In run mode, with these stored properties beside a gray face.
    void AddButton(SIZE size, std::vector<PropertySet::Entry> entries = {}) {
        Run("mode run");
        if (!container().form().sites().empty()) Run("remove b");
        entries.push_back({"BackColor", kLightGray});
        AddLoaded("b", kProgId, {false, std::move(entries)}, size);
        container().RunUntilIdle();
    }

    void Set(std::string_view property, const Variant& value) {
        PutProperty(*ControlNamed("b"), property, value);
        container().RunUntilIdle();
    }

    Variant Get(std::string_view property) { return GetProperty(*ControlNamed("b"), property); }

    static Ref<IPicture> PictureOf(const Rows& rows) { return OleCreatePicture(Bitmap{ImageFromArtwork(rows)}); }

    /// Blanks in the rows are not compared.
    static void ExpectPixels(POINT origin, const Rows& rows) {
        const Image expected = ImageFromArtwork(rows);
        for (int y = 0; y < expected.size().cy; ++y) {
            for (int x = 0; x < expected.size().cx; ++x) {
                if (expected.at({x, y}) == kTransparent) continue;
                ASSERT_EQ(Framebuffer().at(origin + POINT{x, y}), expected.at({x, y}))
                    << x << ", " << y << " of " << testing::PrintToString(rows);
            }
        }
    }

    /// The smallest rectangle around the screen's pixels of that colour.
    static RECT BoundsOf(COLORREF color) {
        RECT bounds{kScreenSize.cx, kScreenSize.cy, 0, 0};
        for (int y = 0; y < kScreenSize.cy; ++y) {
            for (int x = 0; x < kScreenSize.cx; ++x) {
                if (Framebuffer().at({x, y}) != color) continue;
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1), y + 1};
            }
        }
        return bounds;
    }

    static constexpr COLORREF kRed = RGB(255, 0, 0);
    static constexpr COLORREF kBlue = RGB(0, 0, 255);
};
