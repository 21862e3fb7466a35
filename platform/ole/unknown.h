#pragma once

#include <concepts>
#include <utility>

#include "platform/kernel/diagnostics.h"
#include "platform/ole/guid.h"
#include "platform/ole/result.h"

/// Every interface names its identifier `kIid`; one that extends another besides this names that one `Base`.
struct IUnknown {
    static constexpr IID kIid = "{00000000-0000-0000-C000-000000000046}"_guid;

    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

/// A counted reference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_object(object) {
        if (m_object) m_object->AddRef();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Ref() {
        if (m_object) m_object->Release();
    }

    /// Takes over a reference that has been counted already.
    static Ref Adopt(T* object) {
        Ref ref;
        ref.m_object = object;
        return ref;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const Ref&) const = default;

private:
    T* m_object = nullptr;
};

/// Null when there is no object or it lacks the interface.
template <class I>
Ref<I> Query(auto* object) {
    void* found = nullptr;
    if (!object || FAILED(object->QueryInterface(I::kIid, &found))) return {};
    return Ref<I>::Adopt(static_cast<I*>(found));
}

template <class I, class T>
Ref<I> Query(const Ref<T>& object) {
    return Query<I>(object.get());
}

/// The interface itself or one that it extends, if `iid` names it.
template <class I>
void* MatchInterface(I* object, const IID& iid) {
    if (iid == I::kIid) return object;
    if constexpr (requires { typename I::Base; }) return MatchInterface<typename I::Base>(object, iid);
    return nullptr;
}

/// The base of an object with the given interfaces. Objects are made by Make and go with their last reference.
template <class First, class... Others>
class Object : public First, public Others... {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HRESULT QueryInterface(const IID& iid, void** object) override {
        *object = FindInterface(iid);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    uint32_t AddRef() final { return ++m_references; }

    uint32_t Release() final {
        if (--m_references != 0) return m_references;
        m_references = 1;  // a reference taken and dropped on the way out must not start this again
        OnFinalRelease();
        delete this;
        return 0;
    }

    IUnknown* identity() { return static_cast<First*>(this); }

protected:
    virtual ~Object() = default;

    /// Uncounted. An object that has facets adds them here.
    virtual void* FindInterface(const IID& iid) {
        void* found = iid == IUnknown::kIid ? identity() : MatchInterface<First>(this, iid);
        ((found = found ? found : MatchInterface<Others>(this, iid)), ...);
        return found;
    }

    /// Runs while the object is still whole.
    virtual void OnFinalRelease() {}

private:
    uint32_t m_references = 1;
    Counted<LiveKind::OleObject> m_counted;
};

template <class T, class... Arguments>
Ref<T> Make(Arguments&&... arguments) {
    return Ref<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Interfaces that live in a member of an object, and share that object's identity and lifetime.
template <class... Interfaces>
class Facet : public Interfaces... {
public:
    explicit Facet(IUnknown& outer) : m_outer(outer) {}
    Facet(const Facet&) = delete;
    Facet& operator=(const Facet&) = delete;
    virtual ~Facet() = default;

    HRESULT QueryInterface(const IID& iid, void** object) override { return m_outer.QueryInterface(iid, object); }
    uint32_t AddRef() override { return m_outer.AddRef(); }
    uint32_t Release() override { return m_outer.Release(); }

    /// For the outer object's FindInterface.
    void* Match(const IID& iid) {
        void* found = nullptr;
        ((found = found ? found : MatchInterface<Interfaces>(this, iid)), ...);
        return found;
    }

private:
    IUnknown& m_outer;
};
