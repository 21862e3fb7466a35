#include "controlbase/defaults_page.h"

#include "controlbase/defaults_interface.h"
#include "platform/framework/stock.h"
#include "resources/controlbase/defaults_dialog.h"
#include "shared/control_module.h"

CMXDefaultsPropPage::CMXDefaultsPropPage()
    : PropertyPage(ThisModule(), {ThisModule().LoadString(IDS_DEFAULTS_CAPTION), kDefaultsDialog}) {}

void CMXDefaultsPropPage::OnButton(int id) {
    // A copy, because the page may be given other controls while an About box is open.
    for (const Ref<IDispatch>& object : std::vector{objects()}) {
        if (id == IDC_ABOUT) {
            object->Invoke(DISPID_ABOUTBOX, InvokeKind::Method, {}, nullptr, nullptr);
        } else if (const auto defaults = Query<IMXDefaults>(object)) {
            id == IDC_SAVEASDEFAULT ? defaults->SaveAsDefault() : defaults->ResetDefaults();
        }
    }
}
