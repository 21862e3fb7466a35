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

/// What an edit that hides its text could give away: the text, and the text without its mask's literals that it
/// may give its field.
std::vector<std::string> SecretsOf(const Site& site) {
    std::vector<std::string> secrets;
    if (TextOf(site, "PasswordChar").empty()) return secrets;
    for (const std::string_view property : {"Text", "RawData"}) {
        std::string text = TextOf(site, property);
        if (!text.empty()) secrets.push_back(std::move(text));
    }
    return secrets;
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::vector<std::string> UnsavedChanges::Save() const {
    std::vector<std::string> lines;
    std::set<const IUnknown*> failed;
    for (const Ref<DataSource>& source : m_sources.all()) {
        EXCEPINFO error;
        if (SUCCEEDED(CatchErrors([&] { source->SaveChanges(); }, &error))) continue;
        lines.push_back(DescribeRefusal(*source, error.description));
        failed.insert(source->identity());
    }
    // The changes that a failed save leaves are that failure's; the others wait for a row.
    const auto isFailed = [&](const Ref<ICursor>& cursor) {
        return failed.contains(Query<IUnknown>(cursor).get());
    };
    for (const Ref<Site>& holder : m_form.HoldersOfUnsavedChanges()) {
        if (std::ranges::any_of(holder->sources(), isFailed)) continue;
        const std::optional<std::string> value = ShownValue(*holder);
        lines.push_back(FieldName(*holder) + ": " + (value ? *value + " has" : "what was typed has") +
                        " no row to be saved in");
    }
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
    const std::string reason = Conceal(refusal.reason);
    // Words about a hidden value may give it away in a way that only the source knows of.
    const auto givesAway = [&](const std::string& secret) { return reason.find(secret) != std::string::npos; };
    if (std::ranges::any_of(SecretsOf(*refuser), givesAway)) return field + ": its value could not be written";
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
    if (fields.empty()) return Conceal(description);
    std::string changes = fields.front();
    for (size_t i = 1; i < fields.size(); ++i) changes += (i + 1 == fields.size() ? " and " : ", ") + fields[i];
    return changes + " could not be saved: " + Conceal(description);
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

std::string UnsavedChanges::Conceal(std::string text) const {
    for (const Ref<Site>& site : m_form.sites()) {
        for (const std::string& hidden : SecretsOf(*site)) {
            ReplaceAll(text, Quoted(hidden), "\"***\"");
            ReplaceAll(text, "'" + hidden + "'", "'***'");
        }
    }
    return text;
}
