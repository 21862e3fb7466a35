#pragma once

#include <tuple>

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

/// What holds a value of a parameter or result type.
template <class T>
using Stored =
    std::conditional_t<std::same_as<std::remove_cvref_t<T>, std::string_view>, std::string, std::remove_cvref_t<T>>;

template <class T>
TypeDescription Describe() {
    static_assert(std::is_void_v<T> || kVarType<T> != VT_EMPTY, "This type cannot travel in a Variant");
    if constexpr (std::same_as<T, OLE_COLOR>) return {VT_I4, "OLE_COLOR"};
    if constexpr (std::same_as<T, HWND>) return {VT_HANDLE, "OLE_HANDLE"};
    if constexpr (requires { std::declval<T>()->kTypeName; })
        return {VT_DISPATCH, std::remove_pointer_t<decltype(T{}.get())>::kTypeName};
    return {kVarType<T>};
}

/// A text parameter: a view of the caller's text where the argument is one, else the text it converts to; up to
/// the first NUL either way. It lives while the call does and is neither copied nor moved.
class TextArgument {
public:
    explicit TextArgument(const Variant& argument) {
        if (const std::string* text = argument.IfText()) {
            m_text = UpToNul(*text);
        } else {
            m_converted = argument.As<std::string>();
            m_text = UpToNul(m_converted);
        }
    }
    TextArgument(const TextArgument&) = delete;
    TextArgument& operator=(const TextArgument&) = delete;

    operator std::string_view() const { return m_text; }

private:
    std::string m_converted;
    std::string_view m_text;
};

/// What a call keeps of an argument for a parameter of type T. A Variant parameter taken by const reference is
/// the argument itself.
template <class T>
using Held = std::conditional_t<std::same_as<T, std::string_view>, TextArgument,
                                std::conditional_t<std::same_as<T, const Variant&>, const Variant&, Stored<T>>>;

template <class T>
T Coerce(const Variant& argument) {
    if constexpr (std::is_arithmetic_v<T>) {
        if (argument.type() == VT_BOOL) return static_cast<T>(argument.As<bool>());
    }
    if constexpr (std::same_as<T, std::string>) {
        std::string text = argument.As<std::string>();
        text.resize(UpToNul(text).size());
        return text;
    }
    return argument.As<T>();
}

/// What a held argument is made from: those that keep the argument take it as it is, the others its conversion.
template <class T>
decltype(auto) Take(const Variant& argument) {
    if constexpr (std::same_as<Held<T>, TextArgument> || std::same_as<Held<T>, const Variant&>) {
        return argument;
    } else {
        return Coerce<Stored<T>>(argument);
    }
}

/// An optional argument that the caller left out arrives as missing.
inline const Variant& ArgumentAt(std::span<const Variant> arguments, size_t index) {
    static const Variant missing = Variant::Missing();
    return index < arguments.size() ? arguments[index] : missing;
}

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
        member.type = Describe<Stored<R>>();
        member.parameters = {Parameter{"Index", Describe<Stored<Arguments>>()}...};
        member.get = Bind(function);
        return member;
    }

    static Member::Handler Bind(auto function) {
        return [function](DispatchTarget& target, std::span<const Variant> arguments) {
            return Call(function, Cast<std::remove_const_t<C>>(target), arguments,
                        std::index_sequence_for<Arguments...>{});
        };
    }

    template <size_t... I>
    static Variant Call(auto function, C& object, [[maybe_unused]] std::span<const Variant> arguments,
                        std::index_sequence<I...>) {
        [[maybe_unused]] std::tuple<Held<Arguments>...> values{Take<Arguments>(ArgumentAt(arguments, I))...};
        if constexpr (std::is_void_v<R>) {
            std::invoke(function, object, std::move(std::get<I>(values))...);
            return {};
        } else {
            return Variant{std::invoke(function, object, std::move(std::get<I>(values))...)};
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
