#pragma once

#include "platform/framework/property_page.h"

/// The Defaults page. It has no rows: each of its buttons acts at once, on every control that the page shows.
class CMXDefaultsPropPage : public PropertyPage {
public:
    static constexpr CLSID kClsid = "{093A9500-E7C9-11CE-9DC2-444553540000}"_guid;

    CMXDefaultsPropPage();

private:
    void OnButton(int id) override;
};
