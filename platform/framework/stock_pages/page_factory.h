#pragma once

#include "platform/ole/property_page.h"

/// One of the system's colour, font and picture pages, or else a registered one. Throws when there is no such page.
Ref<IPropertyPage> CreatePropertyPage(const CLSID& clsid);
