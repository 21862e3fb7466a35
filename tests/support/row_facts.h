#pragma once

#include <string>
#include <vector>

#include "shared/property_table.h"

/// What a test of the tables needs to know of a row.
struct RowFacts {
    std::string name;
    bool saved;
    /// By "Save As Default", from a page that shows it.
    bool writtenByPage;
    /// By the reset of a new control.
    bool read;
    /// Whether "Reset Default" puts the built-in value into its page's row.
    bool resetToBuiltIn;
    /// The page that has its row, if one does.
    std::optional<int> page;
};

/// The rows of the table that have a saved key or a page row.
template <class C>
std::vector<RowFacts> FactsOf(const PropertyTable<C>& table) {
    std::vector<RowFacts> facts;
    for (const PropertyRow<C>& row : table.Rows()) {
        if (!row.savedKey() && !row.pageRow()) continue;
        const std::optional<Variant> reset = row.pageBuiltIn();
        std::optional<int> page;
        for (int index = 0; index < 4 && !page; ++index) {
            if (row.IsOnPage(index)) page = index;
        }
        // A page that shows the row in other units than it is kept in writes its key by hand.
        const bool byHand = row.savedKey() && page && !row.IsSavedByPage(*page);
        facts.push_back({std::string{row.name()}, row.savedKey() != 0, row.IsWrittenByPage() || byHand,
                         row.IsReadByReset(), reset && row.builtIn() && *reset == *row.builtIn(), page});
    }
    return facts;
}
