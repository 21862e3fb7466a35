#include "edit/engine/tab_order.h"

namespace {

/// The container's extender for an object, or else the object itself.
Ref<IDispatch> ExtenderOf(IOleObject& object) {
    const auto site = Query<IOleControlSite>(object.GetClientSite());
    const Ref<IDispatch> extender = site ? site->GetExtendedControl() : Ref<IDispatch>{};
    return extender ? extender : Query<IDispatch>(&object);
}

std::optional<int> TabIndexOf(const Ref<IDispatch>& extender) {
    std::optional<int> index;
    if (extender) CatchErrors([&] { index = GetProperty(*extender, "TabIndex").As<int16_t>(); });
    return index;
}

Ref<IDispatch> FindNext(IOleContainer& container, int ownIndex) {
    Ref<IDispatch> first;
    for (const Ref<IOleObject>& object : container.EnumObjects()) {
        Ref<IDispatch> extender = ExtenderOf(*object);
        const std::optional<int> index = TabIndexOf(extender);
        if (index == ownIndex + 1) return extender;
        if (index == 0) first = extender;
    }
    return first;
}

}  // namespace

void FocusNextControl(const Control& control) {
    const Ref<IOleControlSite> site = control.GetControlSite();
    const std::optional<int> ownIndex = site ? TabIndexOf(site->GetExtendedControl()) : std::nullopt;
    const Ref<IOleContainer> container = ownIndex ? control.GetClientSite()->GetContainer() : Ref<IOleContainer>{};
    if (!container) return;
    if (const Ref<IDispatch> next = FindNext(*container, *ownIndex))
        CatchErrors([&] { CallMethod(*next, "SetFocus"); });
}
