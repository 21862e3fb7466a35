#pragma once

#include "platform/framework/control.h"

// What CMXBoundControl stands on in a control that has its own mouse pointer and tooltip, and no saved defaults.

class CvxOleControl : public Control {
public:
    /// Asks the container each time.
    bool InUserMode() const { return AmbientUserMode(); }

protected:
    using Control::Control;
};

class CMXOleControl : public CvxOleControl {
protected:
    using CvxOleControl::CvxOleControl;
};
