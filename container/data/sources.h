#pragma once

#include "container/data/data_source.h"

/// The open database, and the data sources that a script has named.
class Sources {
public:
    /// Sources on an earlier database stay with it.
    void OpenDatabase(const std::string& path) { m_database = std::make_shared<Database>(path); }
    /// Throws when none is open.
    const std::shared_ptr<Database>& GetDatabase() const;

    /// Controls that are bound to an earlier source of this name stay with it.
    void Add(std::string name, std::string table);
    /// Throws when there is none.
    Ref<DataSource> Get(std::string_view name) const;
    /// The source that the object is; else null.
    Ref<DataSource> Find(const Ref<IUnknown>& object) const;
    /// Every source, also those that a later one of the same name hides.
    std::vector<Ref<DataSource>> all() const;
    /// Of the source's current row.
    Bytes TakeBookmark(const std::string& name);

    /// The name of the source that the value is, or that it is a bookmark of; else empty.
    std::string NameOf(const Ref<IUnknown>& object) const;
    std::string NameOf(const Bytes& bookmark) const;

private:
    struct Named {
        std::string name;
        Ref<DataSource> source;
    };

    std::shared_ptr<Database> m_database;
    std::vector<Named> m_sources;
    std::map<Bytes, std::string> m_bookmarks;
};
