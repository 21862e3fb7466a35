/*
 * Makes hidden properties that each stand for one attribute of a font. fontMember picks how the
 * attribute is read and written, and Declare wraps that in a getter and a setter working on the
 * description of the stock font or of the one that the options name.
 */
#include "shared/font_members.h"

namespace {

// The reader may be a data member and the writer a method or a lambda, since std::invoke takes
// them all.
template <class T>
Member Declare(DISPID id, std::string_view name, FontMemberOptions options, auto read, auto write) {
    const auto holderOf = [options](Control& control) -> FontHolder& {
        return options.font ? options.font(control) : control.GetFontHolder();
    };
    const auto get = [=](Control& control) -> T { return std::invoke(read, holderOf(control).description()); };
    const auto put = [=](Control& control, T value) {
        // The attribute is changed in a copy that goes back whole, so the font's other attributes
        // keep their values.
        FONTDESC description = holderOf(control).description();
        std::invoke(write, description, value);
        holderOf(control).SetDescription(description);
        // The number comes from the control's own class, by name. The result is dereferenced
        // untested, so the class has to list the property under this very name.
        if (options.afterWrite) options.afterWrite(control, control.GetClass().type.dispatch.Find(name)->id);
    };
    return property(id, name, get, put).hidden();
}

template <class T>
Member Declare(DISPID id, std::string_view name, FontMemberOptions options, T FONTDESC::*field) {
    return Declare<T>(id, name, options, field, [field](FONTDESC& font, const T& value) { font.*field = value; });
}

}  // namespace

void ReportChange(Control& control, DISPID id) {
    control.BoundPropertyChanged(id);
}

Member fontMember(DISPID id, std::string_view name, FontAttribute attribute, FontMemberOptions options) {
    switch (attribute) {
        case FontAttribute::Name: return Declare(id, name, options, &FONTDESC::name);
        // The type is spelled out because a separate reader and writer leave nothing to deduce it
        // from.
        case FontAttribute::Size: return Declare<float>(id, name, options, &FONTDESC::points, &FONTDESC::SetPoints);
        case FontAttribute::Bold: return Declare<bool>(id, name, options, &FONTDESC::bold, &FONTDESC::SetBold);
        case FontAttribute::Italic: return Declare(id, name, options, &FONTDESC::italic);
        case FontAttribute::Underline: return Declare(id, name, options, &FONTDESC::underline);
        default: return Declare(id, name, options, &FONTDESC::strikethrough);
    }
}
