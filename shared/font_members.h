#pragma once

#include "platform/framework/control.h"

enum class FontAttribute { Name, Size, Bold, Italic, Underline, Strikethrough };

struct FontMemberOptions {
    /// Runs after a write, with the property's number.
    void (*afterWrite)(Control&, DISPID) = nullptr;
    /// Another font than the stock one.
    FontHolder& (*font)(Control&) = nullptr;
};

/// For `afterWrite`.
void ReportChange(Control& control, DISPID id);

/// A hidden property such as FontBold, which stands for one attribute of a font object.
Member fontMember(DISPID id, std::string_view name, FontAttribute attribute, FontMemberOptions options = {});
