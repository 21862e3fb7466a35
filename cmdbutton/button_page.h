#pragma once

#include "shared/page_design.h"

/// The button's "General" page.
struct CMXCmdPropPage : CMXPropPage {
    CMXCmdPropPage();
};
