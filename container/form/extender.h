#pragma once

#include "container/form/site.h"

/// The form's own members for a control: TabIndex, Left, Top, Width, Height, Default and SetFocus.
Ref<IDispatch> MakeExtender(Site& site);
