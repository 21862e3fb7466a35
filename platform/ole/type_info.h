#pragma once

#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/ole/variant.h"

// A type library is plain data, made from the same declarations that dispatch runs on (see members.h).

using DISPID = int32_t;

constexpr DISPID DISPID_VALUE = 0;
/// In a report: any property may have changed.
constexpr DISPID DISPID_UNKNOWN = -1;

/// The base of an object whose members are declared in a table.
class DispatchTarget {
public:
    /// Whether the members that can be read at run time only can be read now.
    virtual bool IsRunning() const { return true; }

protected:
    virtual ~DispatchTarget() = default;
};

struct TypeDescription {
    VARTYPE type = VT_EMPTY;
    /// Of an enumeration, an interface or an alias such as OLE_COLOR; else empty.
    std::string_view name;
};

struct Parameter {
    std::string_view name;
    TypeDescription type;
    bool byReference = false;

    bool optional() const { return type.type == VT_VARIANT; }
};

/// A property, a method or an event.
struct Member {
    enum class Kind { Property, Method };
    enum Flag : unsigned {
        kHidden = 0x01,
        kBindable = 0x02,
        kRequestEdit = 0x04,
        kDisplayBind = 0x08,
        kDefaultBind = 0x10,
        kDefault = 0x20,
        kRunTimeRead = 0x40,
        /// The framework holds and stores the value.
        kStock = 0x80,
    };
    /// Gets the arguments in order, the value of a property write last.
    using Handler = std::function<Variant(DispatchTarget&, std::span<const Variant>)>;

    DISPID id = 0;
    std::string_view name;
    Kind kind = Kind::Property;
    TypeDescription type;
    std::vector<Parameter> parameters;
    unsigned flags = 0;
    uint32_t helpContext = 0;
    /// Reads the property or runs the method.
    Handler get;
    /// Empty for a read-only property.
    Handler put;

    Member();
    Member(const Member&);
    Member(Member&&) noexcept;
    Member& operator=(const Member&);
    Member& operator=(Member&&) noexcept;
    ~Member();

    bool has(Flag flag) const { return (flags & flag) != 0; }

    Member with(unsigned moreFlags) const;
    Member hidden() const { return with(kHidden); }
    Member bindable(unsigned moreFlags = 0) const { return with(kBindable | moreFlags); }
    /// Bindable, and the property that a container binds and shows by default.
    Member defaultBound() const { return bindable(kDisplayBind | kDefaultBind); }
    /// DISPID 0 and the hidden name with a leading underscore stand for it too.
    Member asDefault() const { return with(kDefault); }
    /// Reading it at design time is refused as not supported.
    Member runTimeRead() const { return with(kRunTimeRead); }
    Member ofEnum(std::string_view enumeration) const { return ofType(enumeration); }
    Member ofType(std::string_view typeName) const;
    Member withHelp(uint32_t context) const;
    /// Names the indexes of a property or the parameters of a method.
    Member taking(std::initializer_list<std::string_view> names) const;
    Member renumbered(DISPID newId) const;
};

/// A dispatch interface, of members or of events.
class InterfaceInfo {
public:
    InterfaceInfo(std::string_view name, const IID& iid, std::vector<Member> members, bool hidden = false);

    std::string_view name() const { return m_name; }
    const IID& iid() const { return m_iid; }
    bool hidden() const { return m_hidden; }
    std::span<const Member> members() const { return m_members; }

    /// Null when there is none. Names ignore case.
    const Member* Find(DISPID id) const;
    const Member* Find(std::string_view name) const;

private:
    std::string_view m_name;
    IID m_iid;
    std::vector<Member> m_members;
    /// The position of the first member with each identifier.
    std::unordered_map<DISPID, size_t> m_byId;
    bool m_hidden;
};

struct CoClassInfo {
    std::string_view name;
    CLSID clsid;
    InterfaceInfo dispatch;
    InterfaceInfo events;
    uint32_t helpContext = 0;
};

struct EnumConstant {
    std::string_view name;
    int32_t value;
};

struct EnumInfo {
    std::string_view name;
    std::vector<EnumConstant> constants;
    bool hidden = false;
    uint32_t helpContext = 0;
};

/// Constants that count from 0.
std::vector<EnumConstant> CountedFromZero(std::initializer_list<std::string_view> names);

/// An interface that the library names without describing it.
struct ImportedInterface {
    std::string_view name;
    IID iid;
};

struct TypeLibrary {
    std::string_view name;
    GUID libid;
    std::string_view helpString;
    std::string_view helpFile;
    uint32_t helpContext = 0;
    uint32_t lcid = 0;
    int majorVersion = 4;
    int minorVersion = 1;
    std::vector<EnumInfo> enumerations;
    std::vector<ImportedInterface> interfaces;
    std::vector<const CoClassInfo*> classes;

    /// Null when there is none. The name is compared exactly.
    const EnumInfo* FindEnum(std::string_view enumName) const;
};

struct IProvideClassInfo : IUnknown {
    static constexpr IID kIid = "{B196B283-BAB4-101A-B69C-00AA00341D07}"_guid;

    /// Both are good for as long as the object is held.
    virtual const CoClassInfo& GetClassInfo() = 0;
    virtual const TypeLibrary& GetContainingTypeLib() = 0;
};
