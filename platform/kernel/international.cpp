#include "platform/kernel/international.h"

#include <algorithm>
#include <array>

#include "platform/kernel/ansi.h"
#include "platform/kernel/profile.h"

namespace {

struct Usual {
    std::string_view key;
    std::string_view value;
    /// An empty entry stands for nothing, rather than for the usual value.
    bool mayBeEmpty = false;
};

constexpr auto kUsual = std::to_array<Usual>({
    {"sShortDate", "M/d/yy"},
    {"sTime", ":"},
    {"s1159", "AM", true},
    {"s2359", "PM", true},
    {"sDecimal", "."},
    {"sThousand", ",", true},
    {"sCurrency", "$", true},
});

/// The numbers are 0.
constexpr Usual kNumber{"", "0"};

const Usual& UsualOf(std::string_view key) {
    const auto usual =
        std::ranges::find_if(kUsual, [&](const Usual& entry) { return EqualsIgnoreCase(entry.key, key); });
    return usual == kUsual.end() ? kNumber : *usual;
}

}  // namespace

std::string InternationalText(std::string_view key, size_t bufferSize) {
    const Usual& usual = UsualOf(key);
    std::string value = GetProfileString("intl", key, usual.value, bufferSize);
    if (!value.empty() || usual.mayBeEmpty) return value;
    return std::string{usual.value.substr(0, bufferSize > 0 ? bufferSize - 1 : 0)};
}

char InternationalChar(std::string_view key) {
    const std::string value = InternationalText(key, 2);
    return value.empty() ? '\0' : value.front();
}

int InternationalNumber(std::string_view key) {
    return GetProfileInt("intl", key, 0);
}
