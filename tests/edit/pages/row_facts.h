#pragma once

#include <string>
#include <vector>

/// What a test of the tables needs to know of a row.
struct RowFacts {
    std::string name;
    bool saved;
    /// By the page's "Save As Default", from a page that shows it.
    bool writtenByPage;
    bool onPage;
};

/// The rows of the edit's table that have a saved key or a page row, with those that every edit has when it is one.
std::vector<RowFacts> EditRows(std::string_view progId);
