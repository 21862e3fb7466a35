#pragma once

#include <span>
#include <tuple>
#include <variant>

#include "platform/kernel/ansi.h"
#include "platform/ole/type_info.h"

// Declares the members of a dispatch interface. Types come from the C++ signatures:
//
//     property(37, "DateType", &CMXDateCtrl::m_dateType, &CMXDateCtrl::SetDateType).ofEnum("enumDT"),
//     method(38, "AddItem", &CMXComboBoxCtrl::AddItem).taking({"Item", "Index"}),
//
// A getter, a setter or a method is a member function, or a lambda that takes the object first; a getter may also
// be a data member. Further parameters of a getter are the property's indexes. A Variant parameter is optional.

namespace members_detail {

/// A parameter or result type as the type library describes it: a text is a string however it is passed.
template <class T>
TypeDescription Describe() {
    using Value = std::remove_cvref_t<T>;
    if constexpr (std::same_as<Value, std::string_view>) {
        return Describe<std::string>();
    } else {
        static_assert(std::is_void_v<Value> || kVarType<Value> != VT_EMPTY, "This type cannot travel in a Variant");
        if constexpr (std::same_as<Value, OLE_COLOR>) return {VT_I4, "OLE_COLOR"};
        if constexpr (std::same_as<Value, HWND>) return {VT_HANDLE, "OLE_HANDLE"};
        if constexpr (requires { std::declval<Value>()->kTypeName; })
            return {VT_DISPATCH, std::remove_pointer_t<decltype(Value{}.get())>::kTypeName};
        return {kVarType<Value>};
    }
}

/// The argument of a call for a parameter of type T, converted when the call begins. An optional argument that the
/// caller left out is missing. A Variant taken by const reference is the argument itself; a text stops at its first
/// NUL, and a std::string_view is a view of the caller's text where the argument is one; a truth value gives a
/// number as 0 or 1; anything else is the argument's conversion.
template <class T>
class Argument {
public:
    using Value = std::remove_cvref_t<T>;

    Argument(std::span<const Variant> arguments, size_t index)
        : m_argument(index < arguments.size() ? &arguments[index] : &Missing()), m_held(Convert(*m_argument)) {}

    /// What the parameter is passed, which lives while the argument does.
    decltype(auto) get() && {
        if constexpr (std::same_as<T, const Variant&>) {
            return *m_argument;
        } else if constexpr (std::same_as<Value, std::string_view>) {
            const std::string* text = m_argument->IfText();
            return UpToNul(text ? *text : m_held);
        } else {
            return std::move(m_held);
        }
    }

private:
    static const Variant& Missing() {
        static const Variant missing = Variant::Missing();
        return missing;
    }

    static auto Convert(const Variant& argument) {
        if constexpr (std::same_as<T, const Variant&>) {
            return std::monostate{};
        } else if constexpr (std::same_as<Value, std::string_view>) {
            return argument.IfText() ? std::string{} : argument.As<std::string>();
        } else if constexpr (std::same_as<Value, std::string>) {
            std::string text = argument.As<std::string>();
            text.resize(UpToNul(text).size());
            return text;
        } else if constexpr (std::is_arithmetic_v<Value>) {
            return argument.type() == VT_BOOL ? static_cast<Value>(argument.As<bool>()) : argument.As<Value>();
        } else {
            return argument.As<Value>();
        }
    }

    const Variant* m_argument;
    decltype(Convert(std::declval<const Variant&>())) m_held;
};

template <class C>
C& Cast(DispatchTarget& target) {
    if constexpr (std::derived_from<C, DispatchTarget>) {
        return static_cast<C&>(target);
    } else {
        return dynamic_cast<C&>(target);
    }
}

template <class R, class C, class... Arguments>
struct Shape {
    static Member Declare(DISPID id, std::string_view name, Member::Kind kind, auto function) {
        Member member;
        member.id = id;
        member.name = name;
        member.kind = kind;
        member.type = Describe<R>();
        member.parameters = {Parameter{"Index", Describe<Arguments>()}...};
        member.get = Bind(function);
        return member;
    }

    static Member::Handler Bind(auto function) {
        return [function](DispatchTarget& target, std::span<const Variant> arguments) {
            return Call(function, Cast<std::remove_const_t<C>>(target), arguments,
                        std::index_sequence_for<Arguments...>{});
        };
    }

    /// The arguments are converted in order, and live until the call returns.
    template <size_t... I>
    static Variant Call(auto function, C& object, [[maybe_unused]] std::span<const Variant> arguments,
                        std::index_sequence<I...>) {
        [[maybe_unused]] std::tuple<Argument<Arguments>...> held{Argument<Arguments>{arguments, I}...};
        if constexpr (std::is_void_v<R>) {
            std::invoke(function, object, std::move(std::get<I>(held)).get()...);
            return {};
        } else {
            return Variant{std::invoke(function, object, std::move(std::get<I>(held)).get()...)};
        }
    }
};

// clang-format off
template <class F> struct ShapeOf : ShapeOf<decltype(std::function{std::declval<F>()})> {};
template <class R, class C, class... A> struct ShapeOf<std::function<R(C&, A...)>> : Shape<R, C, A...> {};
template <class R, class C, class... A> struct ShapeOf<R (C::*)(A...)> : Shape<R, C, A...> {};
template <class R, class C, class... A> struct ShapeOf<R (C::*)(A...) const> : Shape<R, C, A...> {};
template <class R, class C> struct ShapeOf<R C::*> : Shape<R, C> {};
// clang-format on

}  // namespace members_detail

/// A read-only property.
template <class Getter>
Member property(DISPID id, std::string_view name, Getter getter) {
    return members_detail::ShapeOf<Getter>::Declare(id, name, Member::Kind::Property, getter);
}

template <class Getter, class Setter>
Member property(DISPID id, std::string_view name, Getter getter, Setter setter) {
    Member member = property(id, name, getter);
    member.put = members_detail::ShapeOf<Setter>::Bind(setter);
    return member;
}

/// A property that is a data member: a write stores any value, then calls `changed` on the object.
template <class T, class C>
Member memberProperty(DISPID id, std::string_view name, T C::*field, auto changed) {
    return property(id, name, field, [field, changed](C& object, T value) {
        object.*field = std::move(value);
        std::invoke(changed, object);
    });
}

template <class Function>
Member method(DISPID id, std::string_view name, Function function) {
    return members_detail::ShapeOf<Function>::Declare(id, name, Member::Kind::Method, function);
}

template <class T>
Parameter byValue(std::string_view name) {
    return {name, members_detail::Describe<T>()};
}

template <class T>
Parameter byReference(std::string_view name) {
    return {name, members_detail::Describe<T>(), true};
}

inline Member event(DISPID id, std::string_view name, std::vector<Parameter> parameters = {}) {
    Member member;
    member.id = id;
    member.name = name;
    member.kind = Member::Kind::Method;
    member.parameters = std::move(parameters);
    return member;
}
