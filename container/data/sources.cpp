/*
 * Keeps the open database and a list of named sources, looked up by name or by the identity of an
 * object. Bookmarks are tied to names only in TakeBookmark, so NameOf knows just those that were
 * taken there.
 */
#include "container/data/sources.h"

#include "platform/kernel/ansi.h"

const std::shared_ptr<Database>& Sources::GetDatabase() const {
    if (!m_database) throw OleError{E_FAIL, "No database is open"};
    return m_database;
}

void Sources::Add(std::string name, std::string table) {
    // Newest first, so that Get, which stops at the first match, finds the later of two sources
    // with one name.
    m_sources.insert(m_sources.begin(), {std::move(name), Make<DataSource>(GetDatabase(), std::move(table))});
}

Ref<DataSource> Sources::Get(std::string_view name) const {
    for (const Named& named : m_sources) {
        if (EqualsIgnoreCase(named.name, name)) return named.source;
    }
    throw OleError{E_INVALIDARG, "There is no source named " + std::string{name}};
}

Bytes Sources::TakeBookmark(const std::string& name) {
    Bytes bookmark = Get(name)->CurrentBookmark();
    // Where two sources give the same bookmark bytes, the name stored last wins.
    m_bookmarks[bookmark] = name;
    return bookmark;
}

std::vector<Ref<DataSource>> Sources::all() const {
    std::vector<Ref<DataSource>> sources;
    for (const Named& named : m_sources) sources.push_back(named.source);
    return sources;
}

Ref<DataSource> Sources::Find(const Ref<IUnknown>& object) const {
    for (const Named& named : m_sources) {
        if (named.source->identity() == object.get()) return named.source;
    }
    return {};
}

std::string Sources::NameOf(const Ref<IUnknown>& object) const {
    for (const Named& named : m_sources) {
        if (named.source->identity() == object.get()) return named.name;
    }
    return {};
}

std::string Sources::NameOf(const Bytes& bookmark) const {
    const auto found = m_bookmarks.find(bookmark);
    return found == m_bookmarks.end() ? "" : found->second;
}
