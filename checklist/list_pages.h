#pragma once

#include "shared/page_design.h"

/// The General page. It shows the margins in the container's units, while the settings file holds them in pixels.
class CMXListPropPage : public CMXPropPage {
public:
    CMXListPropPage();

private:
    void OnSavingDefaults() override;
    /// Leaves the built-in values for the next Apply.
    void OnDefaultsReset() override;

    /// That of the first control; null when it has none.
    Ref<IOleControlSite> GetControlSite() const;
};

/// The Contents page.
class CMXListPropPage2 : public CMXPropPage {
public:
    CMXListPropPage2();
};
