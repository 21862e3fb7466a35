#pragma once

#include <memory>

#include "platform/framework/prop_exchange.h"
#include "platform/ole/members.h"
#include "shared/mouse_pointer.h"
#include "shared/page_design.h"
#include "shared/settings_store.h"

// A control's properties as one table: a row says everything about a property that is a fact rather than a
// behaviour, once.
//
//     Row::choice(kBevelWidth, "BevelWidth", &Self::m_bevelWidth, builtIn.bevelWidth, kWidestBevel,
//                 IDS_BAD_BEVELWIDTH, Redraws(Stale::Layout))
//         .withHelp(71)
//         .savedAs(IDS_KEY_BEVELWIDTH)
//         .onPage(row::integer(IDC_BEVELWIDTH).within(1, kWidestBevel)),
//
// says its number, name, member and type, its built-in value, the choices it takes and the refusal outside them,
// what a write does besides storing, its saved key and its page's row; it is stored under its name. From the rows
// come the dispatch members (and so the type library), the stored form, what the reset reads from the saved
// defaults, and the pages' rows, saved keys, built-in values and lists of choices. A property with behaviour of its
// own gives its row a setter or a member made by hand, and a job that the row cannot do is written beside the
// table.

/// Where a control keeps a property's value.
template <class C, class T>
using Place = std::function<T&(C&)>;

/// How a control stores a value under a name, with the built-in value for a stored form that lacks it.
template <class C, class T>
using Storing = std::function<void(C&, PropExchange&, std::string_view, T&, const T&)>;

/// A saved default as a value of type T, or `absent` when the key is absent (or, for a text, empty). A number too
/// large for T gives the nearest one it holds.
template <class T>
T ReadSavedValue(const CMXSettingsStore& settings, int key, const T& absent) {
    if constexpr (std::same_as<T, std::string>) {
        return settings.ReadCString(key, absent);
    } else if constexpr (std::same_as<T, float>) {
        return settings.ReadFloat(key, absent);
    } else if constexpr (std::same_as<T, double>) {
        return settings.ReadDouble(key, absent);
    } else if constexpr (std::same_as<T, OLE_COLOR>) {
        return settings.ReadColor(key, absent);
    } else {
        return static_cast<T>(settings.ReadInt(key, static_cast<int16_t>(absent)));
    }
}

template <class C, class T>
Place<C, T> PlaceOf(T C::*field) {
    return [field](C& control) -> T& { return control.*field; };
}

/// The property that a write was accepted for, as a row's change action is told it.
struct Written {
    DISPID id;
    std::string_view name;
};

/// What a control does once a row's kind has checked and stored a write: its report of the change, with whatever
/// that write makes stale.
template <class C>
using ChangeAction = std::function<void(C&, const Written&)>;

template <class C>
class PropertyRow {
public:
    /// A member whose other jobs, if any, are written by hand, or that has a page's row or a saved key only.
    PropertyRow(Member member) : m_member(std::move(member)), m_stored(m_member.name) {}

    /// A plain property: its value is in `place`, it is stored under its name, and it starts at `builtIn`. A
    /// control may store it in its own way.
    template <class T>
    PropertyRow(Member member, Place<C, T> place, T builtIn, Storing<C, T> storing = nullptr)
        : m_member(std::move(member)),
          m_stored(m_member.name),
          m_value(std::make_shared<const Value<T>>(std::move(place), builtIn, std::move(storing))),
          m_builtIn(Variant{std::move(builtIn)}) {}

    // The kinds of property. Each takes its number, name, data member and built-in value, then what it accepts,
    // the refusal (a string of the library's, shown with error 380) and the change action, in that order. The
    // data member may be one of a base of the control's.

    /// A Boolean, which takes 1 for true and refuses any other value but 0. A control that takes a Boolean in a
    /// short checks it as `CheckedAs`.
    template <class CheckedAs = BOOL, class Owner>
    static PropertyRow flag(DISPID id, std::string_view name, bool Owner::*field, bool builtIn, int refusal,
                            ChangeAction<C> changed) {
        const auto put = [=](C& control, BOOL value) {
            const auto checked = static_cast<CheckedAs>(value);
            if (checked < 0 || checked > 1) control.ThrowError(CTL_E_INVALIDPROPERTYVALUE, refusal);
            control.*field = checked != 0;
            changed(control, {id, name});
        };
        return {property(id, name, field, put), PlaceOf<C, bool>(field), builtIn};
    }
    /// One of the choices 0 to `last`.
    template <class Owner>
    static PropertyRow choice(DISPID id, std::string_view name, int16_t Owner::*field, int16_t builtIn, auto last,
                              int refusal, ChangeAction<C> changed) {
        return ranged<int16_t>(id, name, field, builtIn, 0, static_cast<int>(last), refusal, std::move(changed));
    }
    /// A number from `lowest` to `highest`.
    template <class T, class Owner>
    static PropertyRow range(DISPID id, std::string_view name, T Owner::*field, std::type_identity_t<T> builtIn,
                             auto lowest, auto highest, int refusal, ChangeAction<C> changed) {
        return ranged<T>(id, name, field, builtIn, lowest, highest, refusal, std::move(changed));
    }
    /// A colour, which takes any value; `place` says where the control keeps it.
    static PropertyRow color(DISPID id, std::string_view name, Place<C, OLE_COLOR> place, OLE_COLOR builtIn,
                             ChangeAction<C> changed) {
        const Member member = property(
            id, name, [place](C& control) { return place(control); },
            [=](C& control, OLE_COLOR value) {
                place(control) = value;
                changed(control, {id, name});
            });
        return {member, place, builtIn};
    }
    /// A colour that the control keeps in a data member.
    template <class Owner>
    static PropertyRow color(DISPID id, std::string_view name, OLE_COLOR Owner::*field, OLE_COLOR builtIn,
                             ChangeAction<C> changed) {
        const auto put = [=](C& control, OLE_COLOR value) {
            control.*field = value;
            changed(control, {id, name});
        };
        return {property(id, name, field, put), PlaceOf<C, OLE_COLOR>(field), builtIn};
    }
    /// A text of at most `longest` characters.
    template <class Owner>
    static PropertyRow text(DISPID id, std::string_view name, std::string Owner::*field, std::string builtIn,
                            size_t longest, int refusal, ChangeAction<C> changed) {
        const auto put = [=](C& control, const std::string& value) {
            if (value.size() > longest) control.ThrowError(CTL_E_INVALIDPROPERTYVALUE, refusal);
            control.*field = value;
            changed(control, {id, name});
        };
        return {property(id, name, field, put), PlaceOf<C, std::string>(field), std::move(builtIn)};
    }
    /// A text of any length, which nothing is refused.
    template <class Owner>
    static PropertyRow text(DISPID id, std::string_view name, std::string Owner::*field, std::string builtIn,
                            ChangeAction<C> changed) {
        const auto put = [=](C& control, const std::string& value) {
            control.*field = value;
            changed(control, {id, name});
        };
        return {property(id, name, field, put), PlaceOf<C, std::string>(field), std::move(builtIn)};
    }
    /// A property of a data member that `setter` writes, with behaviour of its own.
    template <class T, class Owner>
    static PropertyRow plain(DISPID id, std::string_view name, T Owner::*field, std::type_identity_t<T> builtIn,
                             auto setter) {
        return {property(id, name, field, setter), PlaceOf<C, T>(field), std::move(builtIn)};
    }
    /// The same for a value that the control keeps where `place` says.
    template <class T>
    static PropertyRow plain(DISPID id, std::string_view name, Place<C, T> place, std::type_identity_t<T> builtIn,
                             auto setter) {
        return {property(
                    id, name, [place](C& control) -> T { return place(control); }, setter),
                place, std::move(builtIn)};
    }
    /// A property of a data member that takes any value, after which `changed` is called on the object.
    template <class T, class Owner>
    static PropertyRow plainMember(DISPID id, std::string_view name, T Owner::*field,
                                   std::type_identity_t<T> builtIn, auto changed) {
        return {memberProperty(id, name, field, changed), PlaceOf<C, T>(field), std::move(builtIn)};
    }
    /// A picture, which the control stores by hand; `setter` takes a new one.
    template <class Holder, class Owner>
    static PropertyRow picture(DISPID id, std::string_view name, Holder Owner::*field, auto setter) {
        return Member{property(
            id, name, [field](C& control) { return ReadPicture(control, control.*field); }, setter)};
    }

    DISPID id() const { return m_member.id; }
    std::string_view name() const { return m_member.name; }
    std::string_view storedName() const { return m_stored; }
    const Member& member() const { return m_member; }
    int savedKey() const { return m_savedKey; }
    const std::optional<PageRow>& pageRow() const { return m_page; }
    bool IsOnPage(int page) const { return m_page && m_pageIndex == page; }
    /// Whether the page's "Save As Default" and "Reset Default" do its jobs for it.
    bool IsSavedByPage(int page) const { return IsOnPage(page) && !m_pageByHand; }
    /// Whether "Save As Default" writes its key, from a page that shows it.
    bool IsWrittenByPage() const { return m_savedKey && !m_pageByHand && !m_notWrittenByPage; }
    /// What a new control has, for a plain property.
    const std::optional<Variant>& builtIn() const { return m_builtIn; }
    /// What the page's "Reset Default" puts into its row; empty when it leaves the row alone. Unless the row says
    /// otherwise, that is the built-in value of a row with a saved key.
    std::optional<Variant> pageBuiltIn() const {
        if (m_resetOnPage) return *m_resetOnPage;
        return m_savedKey ? m_builtIn : std::nullopt;
    }

    /// Stored under another name than its own.
    PropertyRow&& storedAs(std::string_view name) && {
        m_stored = name;
        return std::move(*this);
    }
    /// A stored form without the entry leaves the value as it is, even in a reset.
    PropertyRow&& storedWithoutBuiltIn() && {
        m_storedWithBuiltIn = false;
        return std::move(*this);
    }
    /// Stored where the control says, not in the table's run of the stored form.
    PropertyRow&& storedByHand() && {
        m_byHand = true;
        return std::move(*this);
    }
    /// A saved default, under the key of that string: the reset reads it, with the built-in value for an absent
    /// key. If the property is on the page, the page's "Save As Default" writes it, and "Reset Default" puts the
    /// built-in value into its row.
    PropertyRow&& savedAs(int keyId) && {
        m_savedKey = keyId;
        return std::move(*this);
    }
    /// The reset reads its saved default by hand, by a rule of its own, and the table leaves it alone.
    PropertyRow&& readByHand() && {
        m_readByHand = true;
        return std::move(*this);
    }
    /// "Reset Default" puts this into its row on the page, or leaves the row alone when there is none, whatever
    /// the row's built-in value.
    PropertyRow&& resetOnPageTo(std::optional<Variant> value) && {
        m_resetOnPage = std::move(value);
        return std::move(*this);
    }
    /// "Save As Default" writes its key, which the reset of a new control does not read.
    PropertyRow&& notReadByReset() && {
        m_readByHand = true;
        m_notReadByReset = true;
        return std::move(*this);
    }
    /// "Save As Default" leaves it out, though the reset reads its key and "Reset Default" puts the built-in value
    /// into its row.
    PropertyRow&& notWrittenByPage() && {
        m_notWrittenByPage = true;
        return std::move(*this);
    }
    /// The page saves and resets it by hand, as it shows it in other units than it is kept in.
    PropertyRow&& pageSavesByHand() && {
        m_pageByHand = true;
        return std::move(*this);
    }
    /// Its row on the control's page, or on another of its pages, which takes the property's name.
    PropertyRow&& onPage(PageRow row, int page = 0) && {
        row.property = name();
        m_page = row;
        m_pageIndex = page;
        return std::move(*this);
    }

    // The member's own attributes, as the member table gives them.
    PropertyRow&& ofEnum(std::string_view enumeration) && {
        return std::move(*this).with(&Member::ofEnum, enumeration);
    }
    PropertyRow&& ofType(std::string_view typeName) && { return std::move(*this).with(&Member::ofType, typeName); }
    PropertyRow&& withHelp(uint32_t context) && { return std::move(*this).with(&Member::withHelp, context); }
    PropertyRow&& hidden() && { return std::move(*this).with(&Member::hidden); }

    /// In the table's run of the stored form.
    bool IsStored() const { return m_value && !m_byHand; }
    void Exchange(C& control, PropExchange& exchange) const {
        m_value->Exchange(control, exchange, m_stored, m_storedWithBuiltIn);
    }
    /// Whether a new control takes its saved default, through the table or by hand.
    bool IsReadByReset() const { return m_savedKey && !m_notReadByReset; }
    /// Whether the table's reset reads its saved default.
    bool IsReadByTable() const { return m_savedKey && m_value && !m_readByHand; }
    /// Its saved default, with the built-in value for an absent key. Nothing for a row without a saved key.
    void ReadSaved(C& control, const CMXSettingsStore& settings) const {
        if (m_savedKey && m_value) m_value->ReadSaved(control, settings, m_savedKey);
    }
    /// Its built-in value, for a plain property.
    void Reset(C& control) const {
        if (m_value) m_value->Reset(control);
    }

private:
    /// What a plain property's jobs need to know of its value. Copies of a row share it.
    struct Jobs {
        virtual ~Jobs() = default;
        virtual void Exchange(C& control, PropExchange& exchange, std::string_view name,
                              bool withBuiltIn) const = 0;
        virtual void ReadSaved(C& control, const CMXSettingsStore& settings, int key) const = 0;
        virtual void Reset(C& control) const = 0;
    };

    template <class T>
    struct Value final : Jobs {
        Value(Place<C, T> place, T builtIn, Storing<C, T> storing)
            : place(std::move(place)), builtIn(std::move(builtIn)), storing(std::move(storing)) {}

        void Exchange(C& control, PropExchange& exchange, std::string_view name, bool withBuiltIn) const override {
            if (storing) {
                storing(control, exchange, name, place(control), builtIn);
            } else if (withBuiltIn) {
                exchange.Exchange(name, place(control), builtIn);
            } else {
                exchange.Exchange(name, place(control));
            }
        }

        /// A text that is absent or empty stays as it is.
        void ReadSaved(C& control, const CMXSettingsStore& settings, int key) const override {
            T& value = place(control);
            value = ReadSavedValue(settings, key, std::same_as<T, std::string> ? value : builtIn);
        }

        void Reset(C& control) const override { place(control) = builtIn; }

        Place<C, T> place;
        T builtIn;
        Storing<C, T> storing;
    };

    /// A number that is refused outside `lowest` to `highest`, taken as an `Argument`.
    template <class Argument, class T, class Owner>
    static PropertyRow ranged(DISPID id, std::string_view name, T Owner::*field, T builtIn, auto lowest,
                              auto highest, int refusal, ChangeAction<C> changed) {
        const auto put = [=](C& control, Argument value) {
            if (value < lowest || value > highest) control.ThrowError(CTL_E_INVALIDPROPERTYVALUE, refusal);
            control.*field = value;
            changed(control, {id, name});
        };
        return {property(id, name, field, put), PlaceOf<C, T>(field), builtIn};
    }

    PropertyRow&& with(auto attribute, auto... arguments) && {
        m_member = std::invoke(attribute, m_member, arguments...);
        return std::move(*this);
    }

    Member m_member;
    std::string_view m_stored;
    /// Null for a row whose jobs beside its member are written by hand.
    std::shared_ptr<const Jobs> m_value;
    bool m_byHand = false;
    bool m_storedWithBuiltIn = true;
    int m_savedKey = 0;
    bool m_readByHand = false;
    std::optional<PageRow> m_page;
    int m_pageIndex = 0;
    bool m_pageByHand = false;
    bool m_notWrittenByPage = false;
    bool m_notReadByReset = false;
    std::optional<Variant> m_builtIn;
    /// Given by the row: what "Reset Default" puts into its page's row, if anything.
    std::optional<std::optional<Variant>> m_resetOnPage;
};

/// The same as `PropertyRow<C>::plain`, for a data member of the control's own class.
template <class C, class T>
PropertyRow<C> plain(DISPID id, std::string_view name, T C::*field, std::type_identity_t<T> builtIn, auto setter) {
    return PropertyRow<C>::plain(id, name, field, std::move(builtIn), setter);
}

/// The same as `PropertyRow<C>::plainMember`, for a data member of the control's own class.
template <class C, class T>
PropertyRow<C> plainMember(DISPID id, std::string_view name, T C::*field, std::type_identity_t<T> builtIn,
                           auto changed) {
    return PropertyRow<C>::plainMember(id, name, field, std::move(builtIn), changed);
}

/// Rows as a table takes them, each moved into place.
template <class C, class... R>
std::vector<PropertyRow<C>> RowsOf(R&&... rows) {
    std::vector<PropertyRow<C>> all;
    all.reserve(sizeof...(rows));
    (all.emplace_back(std::forward<R>(rows)), ...);
    return all;
}

/// The rows of a control, in the order of its members. The stored form, the saved keys and the page's rows each
/// keep an order of their own, which forms and settings files already written fix: each is a list of the rows'
/// numbers, given where the job is done, and the rows that a list leaves out follow it in the table's order.
template <class C>
class PropertyTable {
public:
    /// A step of the stored form: a row, or what is stored by hand between rows.
    struct Stored {
        constexpr Stored(DISPID row) : row(row) {}
        constexpr Stored(void (*byHand)(C&, PropExchange&)) : byHand(byHand) {}

        DISPID row = 0;
        void (*byHand)(C&, PropExchange&) = nullptr;
    };

    explicit PropertyTable(std::vector<PropertyRow<C>> rows) : m_rows(std::move(rows)) {}

    /// Throws std::logic_error for a number that no row has.
    const PropertyRow<C>& Find(DISPID id) const {
        const auto found = std::ranges::find(m_rows, id, &PropertyRow<C>::id);
        if (found == m_rows.end()) throw std::logic_error{"no row has that number"};
        return *found;
    }

    const std::vector<PropertyRow<C>>& Rows() const { return m_rows; }

    std::vector<Member> Members() const {
        std::vector<Member> members;
        for (const PropertyRow<C>& row : m_rows) members.push_back(row.member());
        return members;
    }

    void Exchange(C& control, PropExchange& exchange, std::span<const Stored> order) const {
        for (const Stored& step : order) {
            if (step.byHand) {
                step.byHand(control, exchange);
            } else {
                Find(step.row).Exchange(control, exchange);
            }
        }
        for (const PropertyRow<C>& row : m_rows) {
            const auto listed = [&](const Stored& step) { return !step.byHand && step.row == row.id(); };
            if (row.IsStored() && std::ranges::none_of(order, listed)) row.Exchange(control, exchange);
        }
    }

    void ReadSaved(C& control, const CMXSettingsStore& settings) const {
        for (const PropertyRow<C>& row : m_rows) {
            if (row.IsReadByTable()) row.ReadSaved(control, settings);
        }
    }

    // A control's pages are numbered from 0.

    std::vector<PageRow> PageRows(std::span<const DISPID> order, int page = 0) const {
        std::vector<PageRow> rows;
        const auto isOnPage = [page](const PropertyRow<C>& row) { return row.IsOnPage(page); };
        for (const PropertyRow<C>* row : InOrder(order, isOnPage)) rows.push_back(*row->pageRow());
        return rows;
    }

    std::vector<SavedKey> SavedKeys(std::span<const DISPID> order, int page = 0) const {
        std::vector<SavedKey> keys;
        const auto isSaved = [page](const PropertyRow<C>& row) {
            return row.IsOnPage(page) && row.IsWrittenByPage();
        };
        for (const PropertyRow<C>* row : InOrder(order, isSaved)) keys.push_back({row->savedKey(), row->name()});
        return keys;
    }

    std::vector<BuiltInValue> PageBuiltIns(std::span<const DISPID> order, int page = 0) const {
        std::vector<BuiltInValue> values;
        const auto isReset = [page](const PropertyRow<C>& row) {
            return row.IsSavedByPage(page) && row.pageBuiltIn();
        };
        for (const PropertyRow<C>* row : InOrder(order, isReset))
            values.push_back({row->name(), *row->pageBuiltIn()});
        return values;
    }
    std::vector<BuiltInValue> PageBuiltIns(int page = 0) const { return PageBuiltIns({}, page); }

    // For rows that pages of several controls show, each with a page row of its own: what a page that shows
    // `shown` saves, in that order.
    std::vector<SavedKey> SavedKeysShown(std::span<const PageRow> shown, std::span<const DISPID> order) const {
        std::vector<SavedKey> keys;
        const auto isSaved = [shown](const PropertyRow<C>& row) {
            return row.IsWrittenByPage() && std::ranges::find(shown, row.name(), &PageRow::property) != shown.end();
        };
        for (const PropertyRow<C>* row : InOrder(order, isSaved)) keys.push_back({row->savedKey(), row->name()});
        return keys;
    }

    /// The page's drop-down lists of the library's enumerations: those of the properties of such a type.
    std::vector<EnumList> EnumLists(int page = 0) const {
        std::vector<EnumList> lists;
        for (const PropertyRow<C>& row : m_rows) {
            const std::string_view type = row.member().type.name;
            if (row.IsOnPage(page) && row.pageRow()->kind == PageRow::Kind::Index && !type.empty())
                lists.push_back({type, row.pageRow()->item});
        }
        return lists;
    }

private:
    /// The rows that have the fact: those of the order first, then the others in the table's order.
    std::vector<const PropertyRow<C>*> InOrder(std::span<const DISPID> order, auto fact) const {
        std::vector<const PropertyRow<C>*> rows;
        for (const DISPID id : order) {
            if (const PropertyRow<C>& row = Find(id); std::invoke(fact, row)) rows.push_back(&row);
        }
        for (const PropertyRow<C>& row : m_rows) {
            if (std::invoke(fact, row) && std::ranges::find(order, row.id()) == order.end()) rows.push_back(&row);
        }
        return rows;
    }

    std::vector<PropertyRow<C>> m_rows;
};
