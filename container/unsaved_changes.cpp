#include "container/unsaved_changes.h"

#include <set>

#include "platform/ole/members.h"

namespace {

/// A property that the control may not have reads as empty.
std::string TextOf(const Site& site, std::string_view property) {
    std::string text;
    CatchErrors([&] { text = GetProperty(*site.control(), property).As<std::string>(); });
    return text;
}

/// Without its mnemonic's ampersand and the colon after it.
std::string Caption(std::string text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') text.erase(i, 1);
    }
    while (!text.empty() && (text.back() == ':' || text.back() == ' ')) text.pop_back();
    return text;
}

std::string Quoted(std::string_view text) {
    return '"' + std::string{text} + '"';
}

}  // namespace

std::vector<std::string> UnsavedChanges::Save() const {
    std::vector<std::string> lines;
    std::set<const IUnknown*> failed;
    // Those that a refusal names already.
    std::set<const IUnknown*> named;
    for (const Ref<DataSource>& source : m_sources.all()) {
        EXCEPINFO error;
        if (SUCCEEDED(CatchErrors([&] { source->SaveChanges(); }, &error))) continue;
        lines.push_back(DescribeRefusal(*source, error.description));
        failed.insert(source->identity());
        const Notifier::Refusal& refusal = source->refusal();
        named.insert({refusal.listener, refusal.other});
        if (!refusal.listener) named.insert(refusal.writers.begin(), refusal.writers.end());
    }
    const auto isFailed = [&](const Ref<ICursor>& cursor) {
        return failed.contains(Query<IUnknown>(cursor).get());
    };
    for (const Ref<Site>& holder : m_form.HoldersOfUnsavedChanges()) {
        const std::optional<std::string> value = ShownValue(*holder);
        const std::string change = FieldName(*holder) + ": " + (value ? *value : "what was typed");
        // The rest of a row that could not be saved is given up with it; the others wait for a row.
        if (std::ranges::any_of(holder->sources(), isFailed)) {
            if (!named.contains(holder->control<IUnknown>().get()))
                lines.push_back(change + " cannot be saved without the rest of its row");
            continue;
        }
        lines.push_back(change + " has no row to be saved in");
    }
    return lines;
}

std::vector<std::string> UnsavedChanges::Summarised(std::vector<std::string> lines) {
    constexpr size_t kMostNamed = 6;
    if (lines.size() <= kMostNamed) return lines;
    const size_t rest = lines.size() - (kMostNamed - 1);
    lines.resize(kMostNamed - 1);
    lines.push_back("and " + std::to_string(rest) + " more changes");
    return lines;
}

std::string UnsavedChanges::DescribeFailure(const Site& site, HRESULT code, const std::string& description) const {
    const Ref<DataSource> source = SourceOfFailure(site, code);
    return source ? DescribeRefusal(*source, source->Explain(source->lastFailure()).what()) : description;
}

Ref<Site> UnsavedChanges::RefusedField(const Site& site, HRESULT code) const {
    const Ref<DataSource> source = SourceOfFailure(site, code);
    if (!source) return {};
    const Notifier::Refusal& refusal = source->refusal();
    if (Ref<Site> refuser = m_form.SiteOf(refusal.listener)) return refuser;
    Ref<Site> first;
    for (const IUnknown* writer : refusal.writers) {
        Ref<Site> field = m_form.SiteOf(writer);
        if (field && (!first || field->tabIndex() < first->tabIndex())) first = std::move(field);
    }
    return first;
}

Ref<DataSource> UnsavedChanges::SourceOfFailure(const Site& site, HRESULT code) const {
    for (const Ref<ICursor>& cursor : site.sources()) {
        Ref<DataSource> source = m_sources.Find(Query<IUnknown>(cursor));
        // The control may pass on only the low word of the code.
        if (source && FAILED(source->lastFailure()) && LOWORD(source->lastFailure()) == LOWORD(code)) return source;
    }
    return {};
}

std::string UnsavedChanges::DescribeRefusal(const DataSource& source, const std::string& description) const {
    const Notifier::Refusal& refusal = source.refusal();
    const Ref<Site> refuser = m_form.SiteOf(refusal.listener);
    if (!refuser) return DescribeRowRefusal(refusal, description);
    const std::optional<std::string> value = ShownValue(*refuser);
    // Where it would have undone another control's change, both are named.
    const Ref<Site> other = m_form.SiteOf(refusal.other);
    const std::string field = (other ? FieldName(*other) + " and " : "") + FieldName(*refuser);
    // The control failed without a word from the source, as it does when its field names no column.
    if (refusal.reason.empty()) {
        const std::string dataField = TextOf(*refuser, "DataField");
        const std::string failure = field + ": " + (value ? *value : "its value") + " could not be written";
        if (source.HasColumn(dataField)) return failure;
        return failure + ": The table has no column " + dataField;
    }
    // The source never quotes a value that its control hides.
    const std::string& reason = refusal.reason;
    // The source speaks of the value as it was written, which the control may show otherwise; words that speak of
    // no value, such as those for a row that has gone, are given the one that it shows.
    if (value && reason.find('"') == std::string::npos)
        return field + ": " + *value + " could not be written: " + reason;
    return field + " could not be written: " + reason;
}

std::string UnsavedChanges::DescribeRowRefusal(const Notifier::Refusal& refusal,
                                               const std::string& description) const {
    std::vector<std::string> fields;
    for (const IUnknown* writer : refusal.writers) {
        if (const Ref<Site> site = m_form.SiteOf(writer))
            fields.push_back(FieldName(*site) + " " + ShownValue(*site).value_or("\"***\""));
    }
    if (fields.empty()) return description;
    std::string changes = fields.front();
    for (size_t i = 1; i < fields.size(); ++i) changes += (i + 1 == fields.size() ? " and " : ", ") + fields[i];
    return changes + " could not be saved: " + description;
}

std::string UnsavedChanges::FieldName(const Site& site) const {
    const Ref<Site> label = m_form.LabelOf(site);
    const std::string caption = label ? Caption(TextOf(*label, "Caption")) : "";
    const std::string field = TextOf(site, "DataField");
    return (caption.empty() ? site.name() : caption) + (field.empty() ? "" : " (field " + field + ")");
}

std::optional<std::string> UnsavedChanges::ShownValue(const Site& site) const {
    if (!TextOf(site, "PasswordChar").empty()) return std::nullopt;
    return Quoted(TextOf(site, "Text"));
}
