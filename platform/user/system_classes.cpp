#include <array>

#include "platform/kernel/ansi.h"
#include "platform/user/internal.h"

namespace {

constexpr std::array<SystemClass, 1> kSystemClasses{{
    {"", [] { return std::shared_ptr<WindowProcedure>{}; }},
}};

}  // namespace

const SystemClass* FindSystemClass(std::string_view name) {
    const auto* found = std::ranges::find_if(
        kSystemClasses, [&](const SystemClass& candidate) { return EqualsIgnoreCase(candidate.name, name); });
    return found == kSystemClasses.end() ? nullptr : found;
}
