#pragma once

#include <map>
#include <vector>

#include "platform/ole/unknown.h"

struct IConnectionPoint : IUnknown {
    static constexpr IID kIid = "{B196B286-BAB4-101A-B69C-00AA00341D07}"_guid;

    /// The point holds the sink until Unadvise. A cookie is never 0.
    virtual HRESULT Advise(IUnknown& sink, uint32_t& cookie) = 0;
    virtual HRESULT Unadvise(uint32_t cookie) = 0;
};

struct IConnectionPointContainer : IUnknown {
    static constexpr IID kIid = "{B196B284-BAB4-101A-B69C-00AA00341D07}"_guid;

    virtual HRESULT FindConnectionPoint(const IID& sinkInterface, Ref<IConnectionPoint>& point) = 0;
};

struct IPropertyNotifySink : IUnknown {
    static constexpr IID kIid = "{9BFBBC02-EFF1-101A-84ED-00AA00341D07}"_guid;

    virtual void OnChanged(int32_t dispid) = 0;
    /// S_FALSE forbids the change.
    virtual HRESULT OnRequestEdit(int32_t dispid) = 0;
};

/// The source's end: a member of the object that notifies.
template <class Sink>
class ConnectionPoint : public Facet<IConnectionPoint> {
public:
    using Facet::Facet;

    HRESULT Advise(IUnknown& sink, uint32_t& cookie) override {
        Ref<Sink> typed = Query<Sink>(&sink);
        if (!typed) return E_NOINTERFACE;
        cookie = ++m_lastCookie;
        m_sinks.emplace(cookie, std::move(typed));
        return S_OK;
    }

    HRESULT Unadvise(uint32_t cookie) override { return m_sinks.extract(cookie) ? S_OK : E_INVALIDARG; }

    /// Calls `notify(sink)` for each in the order of advising. Sinks may come and go meanwhile; newcomers are left
    /// out.
    void ForEach(auto notify) const {
        const uint32_t last = m_lastCookie;
        for (auto next = m_sinks.begin(); next != m_sinks.end() && next->first <= last;) {
            const auto [cookie, sink] = *next;
            notify(*sink);
            next = m_sinks.upper_bound(cookie);
        }
    }

private:
    std::map<uint32_t, Ref<Sink>> m_sinks;
    uint32_t m_lastCookie = 0;
};

/// The listener's end: one advise, ended by Disconnect or with the object.
class Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    /// Ends the previous advise first. A null source is then no failure; after a failure nothing is held.
    HRESULT Connect(IUnknown* source, const IID& sinkInterface, IUnknown& sink);
    void Disconnect();

    bool connected() const { return m_dwAdviseCookie != 0; }

private:
    Ref<IConnectionPoint> m_pConnectionPoint;
    uint32_t m_dwAdviseCookie = 0;
};
