#include <array>

#include "platform/kernel/ansi.h"
#include "platform/user/controls/button.h"
#include "platform/user/controls/combo_box_control.h"
#include "platform/user/controls/combo_list_control.h"
#include "platform/user/controls/edit_control.h"
#include "platform/user/controls/scroll_bar_control.h"
#include "platform/user/controls/static.h"
#include "platform/user/internal.h"

namespace {

template <class Procedure>
std::shared_ptr<WindowProcedure> Make() {
    return std::make_shared<Procedure>();
}

constexpr auto kSystemClasses = std::to_array<SystemClass>({
    {"", [] { return std::shared_ptr<WindowProcedure>{}; }},
    {"Button", MakeButton},
    {"ComboBox", Make<ComboBoxControl>},
    {"ComboLBox", Make<ComboListControl>},
    {"Edit", Make<EditControl>},
    {"ListBox", Make<ListBoxControl>},
    {"ScrollBar", Make<ScrollBarControl>},
    {"Static", MakeStatic},
});

}  // namespace

const SystemClass* FindSystemClass(std::string_view name) {
    const auto* found = std::ranges::find_if(
        kSystemClasses, [&](const SystemClass& candidate) { return EqualsIgnoreCase(candidate.name, name); });
    return found == kSystemClasses.end() ? nullptr : found;
}
