#pragma once

#include <string_view>

#include "platform/gdi/image.h"

/// What differs from one About box to the next.
struct AboutInfo {
    std::string_view caption;
    std::string_view fileName;
    /// The library's own picture, shown opposite the product's. It is enlarged as far as 32 pixels allow, so a
    /// toolbox bitmap will do.
    Artwork icon;
    std::string_view version = "4.10.000";
    /// The day on which the library was built, unless another is given.
    std::string_view date = __DATE__;
};

/// Modal.
void ShowAboutBox(const AboutInfo& about);
