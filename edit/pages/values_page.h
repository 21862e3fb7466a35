#pragma once

#include "edit/time/time_value.h"
#include "resources/edit/page_dialogs.h"

constexpr PageRow TimeRow(std::string_view property, int item) {
    return row::longInteger(property, item).within(kEmptyTime, kLastSecond);
}

/// A page that edits Value, MinValue and MaxValue in parts. Only a line whose parts were edited is written.
class ValuesPage : public CMXPropPage {
protected:
    using Line = values_page::Line;

    ValuesPage(const PageDescription& description, const values_page::Lines& lines)
        : CMXPropPage(PageDesign{description}), m_lines(lines) {}

    virtual void ShowParts(const Line& line, int32_t serial) const = 0;
    virtual int32_t ReadParts(const Line& line) const = 0;

private:
    void OnLoaded() final {
        for (const Line& line : m_lines) ShowParts(line, GetValue(line.property).As<int32_t>());
    }

    void OnItemChanged(int id) final {
        for (const Line& line : m_lines) {
            if (line.isEditedBy(id)) SetValue(line.property, ReadParts(line));
        }
    }

    const values_page::Lines& m_lines;
};
