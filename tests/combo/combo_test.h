#pragma once

#include "tests/support/container_test.h"

/// A form with one combo box, "c", at its corner.
class ComboTest : public ContainerTest {
protected:
    static constexpr std::string_view kProgId = "MXCOMB16.MXComboBoxCtrl.1";

    ComboTest() { Run("new c MXCOMB16.MXComboBoxCtrl.1 0 0 160 24"); }
};
