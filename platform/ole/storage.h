#pragma once

#include <vector>

#include "platform/ole/variant.h"

/// What a container keeps for one control: named values, in the order in which they were written.
struct PropertySet {
    struct Entry {
        std::string name;
        Variant value;

        bool operator==(const Entry&) const = default;
    };

    /// Written by the older generation of the controls. Its entries are byte blocks that start with a 32-bit size.
    bool older = false;
    std::vector<Entry> entries;

    /// Null when there is none. Names ignore case.
    const Variant* Find(std::string_view name) const;
    void Set(std::string_view name, Variant value);

    bool operator==(const PropertySet&) const = default;
};

struct IPersistStorage : IUnknown {
    static constexpr IID kIid = "{0000010A-0000-0000-C000-000000000046}"_guid;

    /// Resets the properties: what a new control gets in place of Load.
    virtual HRESULT InitNew() = 0;
    virtual HRESULT Load(const PropertySet& properties) = 0;
    virtual HRESULT Save(PropertySet& properties) = 0;
    /// Whether anything changed since the last of those three.
    virtual bool IsDirty() = 0;
};
