/*
 * Puts a button on a form, saves or loads its property set, and checks what was stored, what was
 * read back and what a designer is told. AddButton starts from property values that the test
 * gives, AddLoaded from a raw list of stored entries. The scripts passed to Check hold commands
 * with the expected answers after ">".
 */
#include "platform/ole/browsing.h"
#include "platform/ole/units.h"
#include "tests/cmdbutton/button_test.h"

namespace {

using ButtonStorage = ButtonTest;

/// As the older generation stored a 16-bit value.
Bytes OlderShort(int value) {
    Bytes block;
    // The length goes first and counts the value alone: OlderShort(4) gives six bytes, a 32-bit 2
    // and then a 16-bit 4.
    Append<uint32_t>(block, sizeof(int16_t));
    Append<int16_t>(block, value);
    return block;
}

TEST_F(ButtonStorage, EveryPropertyIsStoredInItsOrder) {
    AddButton({40, 30}, {{"ColorSource", 1}, {"Picture", PictureOf({"RRRR", "RRRR"})->SaveAsFile()}});
    const PropertySet saved = Saved("b");
    std::string names;
    // Font entries are passed over. Each other name brings a space after it, so the expected list
    // ends in one too.
    for (const auto& entry : saved.entries) names += entry.name.starts_with("Font.") ? "" : entry.name + ' ';
    EXPECT_EQ(
        names,
        "_Version _ExtentX _ExtentY BackColor ForeColor Caption BorderStyle LightColor ShadeColor BorderColor "
        "DisabledColor ChiselColor Toggle SizePicture MouseFocus OwnPicDisabled Enabled BevelWidth ButtonState "
        "CaptionPosition ColorSource DataMethod MultiLine ChiselText Style Appearance ZoomFactor rPic.left "
        "rPic.top rPic.right rPic.bottom rText.left rText.top rText.right rText.bottom ToolTip MousePointer "
        "MouseIcon Picture PictureDisabled PictureDown ");
    // The button was given 1, yet 0 is what gets stored.
    EXPECT_EQ(*saved.Find("ColorSource"), Variant{int16_t{0}});
    // The picture is four pixels wide on a button of 40, so it starts at (40 - 4) / 2 = 18. The
    // stored right is its width, 4, and not the edge at 22.
    EXPECT_EQ(*saved.Find("rPic.left"), Variant{int16_t{18}});
    EXPECT_EQ(*saved.Find("rPic.right"), Variant{int16_t{4}});
}

TEST_F(ButtonStorage, ADamagedPictureLoadsAsEmptyAndTheRestAsUsual) {
    // Three bytes cannot make up a bitmap. PictureDown must still load, so the bad entry may not
    // end the reading.
    AddButton({40, 30}, {{"Picture", Bytes{'B', 'M', 1}}, {"PictureDown", PictureOf({"R"})->SaveAsFile()}});
    Check("get b.Picture\n> nothing\nget b.PictureDown.Type\n> 1");
}

TEST_F(ButtonStorage, AnOversizedFileIsRefusedUnreadAndLeavesTheOldPicture) {
    AddButton({40, 30}, {{"Picture", PictureOf({"R"})->SaveAsFile()}});
    WriteFile("huge.bmp", "BM");
    // The file is 4 GiB, one more than 32 bits can count. The shift needs the wide type, since an
    // int has no bit 32.
    std::filesystem::resize_file(PathOf("huge.bmp"), uintmax_t{1} << 32);
    Check("set b.Picture picture:\"huge.bmp\"\n> error 481 \"Invalid picture\"\nget b.Picture.Type\n> 1");
}

TEST_F(ButtonStorage, AnOlderBlockGivesBorderStyleFontAndSystemColours) {
    // No entry at all gives 1, and RoundedCorners of 0 gives 2. In the last case a Border of 0
    // wins over both of the others.
    const std::pair<std::vector<PropertySet::Entry>, int> cases[]{
        {{}, 1},
        {{{"RoundedCorners", OlderShort(0)}}, 2},
        {{{"Border", OlderShort(0)}, {"RoundedCorners", OlderShort(-1)}, {"BorderStyle", OlderShort(2)}}, 0},
    };
    for (const auto& [entries, borderStyle] : cases) {
        AddLoaded("b", kProgId, {true, entries});
        EXPECT_EQ(Get("BorderStyle").As<int>(), borderStyle);
        Run("remove b");
    }
    // Here -1 is the 16-bit form of True. No BackColor is stored, and the button face colour is
    // expected with this ColorSource.
    AddLoaded(
        "b", kProgId,
        {true, {{"ColorSource", OlderShort(1)}, {"FontBold", OlderShort(-1)}, {"BevelWidth", OlderShort(4)}}});
    EXPECT_EQ(Get("BackColor").As<OLE_COLOR>(), SystemColor(COLOR_BTNFACE));
    Check("get b.FontBold\n> true\nget b.BevelWidth\n> 4");
}

TEST_F(ButtonStorage, OnlyATogglesStateMakesTheButtonDirty) {
    AddButton({40, 30});
    const auto storage = ControlNamed<IPersistStorage>("b");
    Check("set b.ButtonState 0\nset b.Enabled false");
    EXPECT_FALSE(storage->IsDirty());
    Set("Toggle", true);
    // Toggle's own change is saved first, so that only ButtonState is left to make the button
    // dirty.
    Saved("b");
    Set("ButtonState", 1);
    EXPECT_TRUE(storage->IsDirty());
}

TEST_F(ButtonStorage, ADesignerIsToldOfBorderStylesAndPages) {
    constexpr DISPID kBorderStyle = -504;
    // The value lies outside the styles, and the designer is still shown "2 - Square Corners" for
    // it.
    AddButton({40, 30}, {{"BorderStyle", -3}});
    const auto browsing = ControlNamed<IPerPropertyBrowsing>("b");
    const auto pageOf = [&](const char* name) {
        // The page is asked for by the ID that the type information gives for the name, so the
        // test needs no numbers of its own.
        return browsing->MapPropertyToPage(ControlNamed("b")->GetTypeInfo().Find(name)->id);
    };
    EXPECT_EQ(browsing->GetDisplayString(kBorderStyle), "2 - Square Corners");
    EXPECT_EQ(browsing->GetPredefinedStrings(kBorderStyle).at(1), (PredefinedString{"1 - Rounded Corners", 1}));
    EXPECT_EQ(browsing->GetPredefinedValue(kBorderStyle, 2), Variant{int32_t{2}});
    // One past the last style has no value.
    EXPECT_EQ(browsing->GetPredefinedValue(kBorderStyle, 3), std::nullopt);
    EXPECT_EQ(pageOf("ChiselColor").value().page, CLSID_ColorPropPage);
    EXPECT_EQ(pageOf("MouseIcon").value().page, CLSID_PicturePropPage);
    EXPECT_EQ(pageOf("ToolTip"), std::nullopt);
}

}  // namespace
