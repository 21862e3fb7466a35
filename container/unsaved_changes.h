#pragma once

#include "container/data/sources.h"
#include "container/form/form.h"

/// What a person is told of a change that a data source has not taken: which field, which value and why. The text
/// of an edit that hides it behind a PasswordChar is never shown.
class UnsavedChanges {
public:
    UnsavedChanges(const Form& form, const Sources& sources) : m_form(form), m_sources(sources) {}

    /// Saves what the bound controls have changed, source by source. Answers a line for each change that this
    /// leaves unsaved: what each failed save refused, and each change that has no row to go to. Empty when nothing
    /// would be lost.
    std::vector<std::string> Save() const;
    /// The same lines as a message box shows them, the first few and how many more.
    static std::vector<std::string> Summarised(std::vector<std::string> lines);
    /// The words for a failure that a control's source has just reported to it; the description as it stands when
    /// the source has none of its own.
    std::string DescribeFailure(const Site& site, HRESULT code, const std::string& description) const;
    /// The field that holds up such a failure, which the person is to correct: the one refused, or the first in the
    /// tab order of those that a save refused as a whole wrote. Null when there is none on the form.
    Ref<Site> RefusedField(const Site& site, HRESULT code) const;

private:
    /// The source of the site's whose last failure the code is; else null.
    Ref<DataSource> SourceOfFailure(const Site& site, HRESULT code) const;
    std::string DescribeRefusal(const DataSource& source, const std::string& description) const;
    /// A save that the source refused as a whole, as a database does a row: the fields that it wrote, with their
    /// values, and the source's words.
    std::string DescribeRowRefusal(const Notifier::Refusal& refusal, const std::string& description) const;
    /// By its label, or else its name, and by the column that it shows.
    std::string FieldName(const Site& site) const;
    /// Its text in quotes; nothing for a hidden one.
    std::optional<std::string> ShownValue(const Site& site) const;

    const Form& m_form;
    const Sources& m_sources;
};
