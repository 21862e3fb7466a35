#include "edit/pages/common_tables.h"
#include "edit/text/mask.h"
#include "edit/text_control.h"

namespace {

using namespace characters_page;

/// The boxes after the first stand for the bits, from the lowest up.
constexpr int FlagOf(int box) {
    return 1 << (box - kSpacesBox);
}

/// The flags that come nearest to allowing anything.
constexpr int kAllKinds = kAllCharacterFlags & ~kCapitalize;

std::span<const PageRow> CharactersRows() {
    static const PageRow rows[]{
        row::integer(CMXTextCtrl::Properties().Find(CMXTextCtrl::kCharacters).name(), kNumber)
            .within(kAnyCharacter, kAllCharacterFlags),
    };
    return rows;
}

/// The number is what counts. The boxes show it, and a click on one changes it.
class CMXTextCharPropPage : public CMXPropPage {
public:
    CMXTextCharPropPage()
        : CMXPropPage(PageDesign{{"Characters", kDialog, CharactersRows(),
                                  EditHelp("Customize MX Text's Characters property", 4010)}}) {}

private:
    int Flags() const { return ItemInt(kNumber) == kAnyCharacter ? kAllKinds : ItemInt(kNumber); }

    void OnLoaded() override { SetBoxes(); }

    void OnItemChanged(int id) override {
        if (id == kNumber) {
            SetBoxes();
        } else if (id == kAnyBox) {
            SetItemInt(kNumber, IsChecked(kAnyBox) ? int{kAnyCharacter} : kAllKinds);
        } else {
            SetItemInt(kNumber, IsChecked(id) ? Flags() | FlagOf(id) : Flags() & ~FlagOf(id));
        }
    }

    void SetBoxes() const {
        SetChecked(kAnyBox, ItemInt(kNumber) == kAnyCharacter);
        for (int box = kSpacesBox; box <= kTableBox; ++box) SetChecked(box, (Flags() & FlagOf(box)) != 0);
    }
};

}  // namespace

ClassRegistration CharactersPageClass() {
    return {CLSID_TextCharactersPage, "CMXTextCharPropPage0.CMXTextCharPropPage", IDS_CHARACTERS_PAGE,
            CreateObject<CMXTextCharPropPage>};
}
