#pragma once

#include "platform/ole/type_info.h"

enum class InvokeKind { Method, Get, Put };

struct IDispatch : IUnknown {
    static constexpr IID kIid = "{00020400-0000-0000-C000-000000000046}"_guid;

    /// Names, types and numbers of the members; good for as long as the object is held.
    virtual const InterfaceInfo& GetTypeInfo() = 0;

    /// Arguments are in order, the value of a Put last. A sink answers an event by writing into its by-reference
    /// arguments.
    virtual HRESULT Invoke(DISPID id, InvokeKind kind, std::span<Variant> arguments, Variant* result,
                           EXCEPINFO* error) = 0;
};

/// Invoke, for an object whose members are declared in a table.
HRESULT InvokeMember(const InterfaceInfo& table, DispatchTarget& target, DISPID id, InvokeKind kind,
                     std::span<Variant> arguments, Variant* result, EXCEPINFO* error);

/// The base of an object that is little more than its table. The class supplies GetTypeInfo.
template <class First = IDispatch, class... Others>
class DispatchObject : public Object<First, Others...>, public DispatchTarget {
public:
    HRESULT Invoke(DISPID id, InvokeKind kind, std::span<Variant> arguments, Variant* result,
                   EXCEPINFO* error) override {
        return InvokeMember(this->GetTypeInfo(), *this, id, kind, arguments, result, error);
    }
};

// The caller's side. Each throws an OleError when the call fails.

const Member& FindMember(IDispatch& object, std::string_view name);
Variant Invoke(IDispatch& object, DISPID id, InvokeKind kind, std::vector<Variant> arguments = {});
Variant GetProperty(IDispatch& object, std::string_view name, std::vector<Variant> indexes = {});
void PutProperty(IDispatch& object, std::string_view name, Variant value, std::vector<Variant> indexes = {});
Variant CallMethod(IDispatch& object, std::string_view name, std::vector<Variant> arguments = {});
