#pragma once

#include "tests/support/row_facts.h"

/// The rows of the edit's table that have a saved key or a page row, with those that every edit has and that it
/// shows on its own page when it is one.
std::vector<RowFacts> EditRows(std::string_view progId);
/// The rows of those that every edit has which the edit's General page shows.
std::vector<RowFacts> GeneralRows(std::string_view progId);
