#pragma once

#include <map>

#include "tests/support/container_test.h"

/// For tests of where a control's built-in values show: in a new control, in one loaded from nothing, and in what
/// a page's "Reset Default" puts into it.
class BuiltInsTest : public ContainerTest {
protected:
    /// Property to the text that `get` prints for it.
    using Snapshot = std::map<std::string, std::string>;

    /// Every property that takes no index, the font's attributes as properties of their own.
    Snapshot Read(std::string_view name);
    /// A new control, as the script's `new` puts it on the form.
    Snapshot ReadNew(std::string_view progId);
    /// A control loaded from a stored set that has no property in it.
    Snapshot ReadLoadedFromNothing(std::string_view progId);

    /// "Property: before -> after" for each property that differs.
    static std::vector<std::string> Differences(const Snapshot& before, const Snapshot& after);

    /// The keys of a section of the settings file, with their values.
    std::map<std::string, std::string> SettingsSection(std::string_view section);
    /// The property that a key of the settings file is read into, or else its own name.
    static std::string PropertyOfKey(std::string_view key);
};
