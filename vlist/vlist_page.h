/*
 * A property page with a fixed class identifier, filled in by its constructor.
 */
#pragma once

#include "platform/framework/property_page.h"

/// The list's General page.
class CMxvlistPropPage : public PropertyPage {
public:
    static constexpr CLSID kClsid = "{F6BE5564-A560-101B-82B6-000000000014}"_guid;

    CMxvlistPropPage();
};
