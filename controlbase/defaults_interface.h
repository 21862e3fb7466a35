#pragma once

#include "platform/ole/unknown.h"

/// How the Defaults page asks a control to write its section of the settings file. Neither call changes the
/// control.
struct IMXDefaults : IUnknown {
    static constexpr IID kIid = "{B8D1EB40-E7CD-11CE-9DC2-444553540000}"_guid;

    /// Writes the built-in values.
    virtual HRESULT ResetDefaults() = 0;
    /// Writes the current values.
    virtual HRESULT SaveAsDefault() = 0;
};
