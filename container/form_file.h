#pragma once

#include "container/form/site.h"

// A saved form is a text file whose values are written as in a script:
//
//     Lumiset form 1
//     control phone "MXTEXT.MXTextCtrl.1" 10 10 160 24 0
//         "Mask" string "(%%%) %%%%"
//         "MaxLength" short 7
//     end
//
// After the position, the size and the tab index, `default` marks the default button, and `older` a property set of
// the older generation. Without the last line the file counts as cut short.

std::string FormatFormFile(const std::vector<ControlRecord>& records);

/// Throws a SyntaxError that says on which line the file is damaged.
std::vector<ControlRecord> ParseFormFile(std::string_view text);
