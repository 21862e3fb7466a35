/*
 * Carries member calls on both sides of IDispatch. For the object, InvokeMember finds the DISPID
 * in its table, checks the kind and the number of arguments, runs the handler and turns what is
 * thrown into an HRESULT. For the caller, the helpers find a member by name, go through Invoke and
 * turn a failed HRESULT back into an exception.
 */
#include "platform/ole/dispatch.h"

namespace {

Variant Get(const Member& member, DispatchTarget& target, std::span<const Variant> arguments) {
    if (member.has(Member::kRunTimeRead) && !target.IsRunning()) throw OleError{CTL_E_GETNOTSUPPORTED};
    // Only the first parameter left out is looked at, which relies on optional ones coming last.
    // With three parameters, the third optional, two arguments pass, while one is refused because
    // parameters[1] is required.
    if (arguments.size() > member.parameters.size() ||
        (arguments.size() < member.parameters.size() && !member.parameters[arguments.size()].optional()))
        throw OleError{DISP_E_BADPARAMCOUNT};
    return member.get(target, arguments);  // the handler takes what is left out as missing
}

Variant Put(const Member& member, DispatchTarget& target, std::span<const Variant> arguments) {
    if (!member.put) throw OleError{CTL_E_SETNOTSUPPORTED};
    // The indexes and then the value: a property without parameters takes exactly one argument.
    if (arguments.size() != member.parameters.size() + 1) throw OleError{DISP_E_BADPARAMCOUNT};
    return member.put(target, arguments);
}

}  // namespace

HRESULT InvokeMember(const InterfaceInfo& table, DispatchTarget& target, DISPID id, InvokeKind kind,
                     std::span<Variant> arguments, Variant* result, EXCEPINFO* error) {
    const Member* member = table.Find(id);
    if (!member || (member->kind == Member::Kind::Method) != (kind == InvokeKind::Method))
        return DISP_E_MEMBERNOTFOUND;
    const auto work = [&] {
        // Method calls go through Get as well. The caller's result is assigned after the handler
        // returns, so an exception leaves it untouched.
        Variant answer =
            kind == InvokeKind::Put ? Put(*member, target, arguments) : Get(*member, target, arguments);
        if (result) *result = std::move(answer);
    };
    return CatchErrors(work, error);
}

const Member& FindMember(IDispatch& object, std::string_view name) {
    const Member* member = object.GetTypeInfo().Find(name);
    if (!member) throw OleError{DISP_E_UNKNOWNNAME, "Unknown member " + std::string{name}};
    return *member;
}

Variant Invoke(IDispatch& object, DISPID id, InvokeKind kind, std::vector<Variant> arguments) {
    Variant result;
    EXCEPINFO error;
    ThrowIfFailed(object.Invoke(id, kind, arguments, &result, &error), error);
    return result;
}

Variant GetProperty(IDispatch& object, std::string_view name, std::vector<Variant> indexes) {
    return Invoke(object, FindMember(object, name).id, InvokeKind::Get, std::move(indexes));
}

void PutProperty(IDispatch& object, std::string_view name, Variant value, std::vector<Variant> indexes) {
    indexes.push_back(std::move(value));
    Invoke(object, FindMember(object, name).id, InvokeKind::Put, std::move(indexes));
}

Variant CallMethod(IDispatch& object, std::string_view name, std::vector<Variant> arguments) {
    return Invoke(object, FindMember(object, name).id, InvokeKind::Method, std::move(arguments));
}
