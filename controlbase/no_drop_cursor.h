#pragma once

#include "platform/user/input.h"

/// The system's "no" sign; on a system without one, ours, which is made when first needed and goes with the
/// library.
HCURSOR NoDropCursor();
