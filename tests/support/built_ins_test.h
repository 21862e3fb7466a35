#pragma once

#include <map>

#include "tests/support/container_test.h"

/// A page with "Save As Default" and "Reset Default", and the control that it is opened for.
struct DefaultsPage {
    std::string progId;
    std::string caption;
    int save = 220;
    int reset = 221;
    /// Of the settings file.
    std::string section;
    /// Keys that are read into a property of another name than theirs, beside the font's and the size's.
    std::map<std::string, std::string> keysOfOtherNames = {};
};

/// For tests of where a control's built-in values show: in a new control, in one loaded from nothing, in what a
/// page's "Reset Default" puts into it, and in what its "Save As Default" writes.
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

    /// A new control, after a button of the page was pressed for another one.
    Snapshot ReadNewAfterPressing(const DefaultsPage& page, int button);
    /// What "Reset Default" changes in a new control.
    std::vector<std::string> ChangedByResetDefault(const DefaultsPage& page);
    /// The keys that "Save As Default" writes for a new control whose value differs from what the property that the
    /// key is read into prints, or that have no such property.
    std::vector<std::string> SavedUnlikeTheirProperties(const DefaultsPage& page);

    /// The keys of a section of the settings file, with their values.
    std::map<std::string, std::string> SettingsSection(std::string_view section);
    /// The property that a key of the settings file is read into.
    static std::string PropertyOfKey(const DefaultsPage& page, const std::string& key);
};
