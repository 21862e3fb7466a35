/*
 * Builds the tables that describe interfaces and looks members up in them by identifier or name.
 * The modifiers of Member change and return a copy, so they chain without touching the declaration
 * they start from. InterfaceInfo takes the finished list, adds an alias for a default member and
 * then indexes it; its lookups return pointers into that list.
 */
#include "platform/ole/type_info.h"

#include <set>

#include "platform/kernel/ansi.h"

namespace {

Member DefaultAliasOf(const Member& member) {
    static std::set<std::string> names;
    Member alias = member.renumbered(DISPID_VALUE);
    // A member's name is only a view, so the new text needs an owner that outlives the alias. Set
    // nodes do not move, and a repeated name shares its entry: "Text" gives one lasting "_Text".
    alias.name = *names.insert('_' + std::string{member.name}).first;
    alias.flags = Member::kHidden | (member.flags & Member::kRunTimeRead);
    return alias;
}

template <class T>
const T* FindIn(const std::vector<T>& items, auto matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

// Out of line, because tables of members would otherwise carry hundreds of copies of them.
Member::Member() = default;
Member::Member(const Member&) = default;
Member::Member(Member&&) noexcept = default;
Member& Member::operator=(const Member&) = default;
Member& Member::operator=(Member&&) noexcept = default;
Member::~Member() = default;

Member Member::with(unsigned moreFlags) const {
    Member changed = *this;
    changed.flags |= moreFlags;
    return changed;
}

Member Member::ofType(std::string_view typeName) const {
    Member changed = *this;
    changed.type.name = typeName;
    return changed;
}

Member Member::withHelp(uint32_t context) const {
    Member changed = *this;
    changed.helpContext = context;
    return changed;
}

Member Member::taking(std::initializer_list<std::string_view> names) const {
    Member changed = *this;
    // Names go to parameters by position. Fewer names leave the rest unchanged; too many make at()
    // throw std::out_of_range.
    for (size_t i = 0; const std::string_view parameterName : names)
        changed.parameters.at(i++).name = parameterName;
    return changed;
}

Member Member::renumbered(DISPID newId) const {
    Member changed = *this;
    changed.id = newId;
    return changed;
}

InterfaceInfo::InterfaceInfo(std::string_view name, const IID& iid, std::vector<Member> members, bool hidden)
    : m_name(name), m_iid(iid), m_members(std::move(members)), m_hidden(hidden) {
    if (const Member* chosen =
            FindIn(m_members, [](const Member& member) { return member.has(Member::kDefault); })) {
        m_members.push_back(DefaultAliasOf(*chosen));
    }
    // The first position for an identifier is kept, so a member declared with DISPID 0 wins over
    // the alias at the end. Positions, unlike pointers, stay right when the object is copied.
    for (size_t i = 0; i < m_members.size(); ++i) m_byId.try_emplace(m_members[i].id, i);
}

const Member* InterfaceInfo::Find(DISPID id) const {
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : &m_members[found->second];
}

const Member* InterfaceInfo::Find(std::string_view name) const {
    return FindIn(m_members, [&](const Member& member) {
        return member.name.size() == name.size() && EqualsIgnoreCase(member.name, name);
    });
}

std::vector<EnumConstant> CountedFromZero(std::initializer_list<std::string_view> names) {
    std::vector<EnumConstant> constants;
    // The size is read before the push, so the first name gets 0 and the second 1.
    for (const std::string_view name : names) constants.push_back({name, static_cast<int32_t>(constants.size())});
    return constants;
}

const EnumInfo* TypeLibrary::FindEnum(std::string_view enumName) const {
    return FindIn(enumerations, [&](const EnumInfo& candidate) { return candidate.name == enumName; });
}
