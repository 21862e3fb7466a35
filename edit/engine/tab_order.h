#pragma once

#include "platform/framework/control.h"

/// Gives the focus to the control with the next TabIndex, or after the last one to the first. Does nothing in a
/// container that has no tab order to offer.
void FocusNextControl(const Control& control);
