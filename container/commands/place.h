#pragma once

#include "container/container.h"

/// NAME X Y: a pixel of a control, counted from its outer corner, or of the form.
class Place {
public:
    explicit Place(Arguments& arguments)
        : m_name(arguments.Name("a name")), m_point{arguments.Integer("X"), arguments.Integer("Y")} {}

    POINT OnScreen(Container& container) const {
        const Form& form = container.form();
        return ClientToScreen(form.GetHwnd(),
                              m_name == Form::kName ? m_point : form.GetSite(m_name)->GetRect().origin() + m_point);
    }

private:
    std::string m_name;
    POINT m_point;
};
