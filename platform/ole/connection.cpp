/*
 * Makes and ends a single advise: Connect finds the source's connection point for the sink
 * interface and advises on it, and Disconnect hands back the cookie.
 */
#include "platform/ole/connection.h"

HRESULT Connection::Connect(IUnknown* source, const IID& sinkInterface, IUnknown& sink) {
    Disconnect();
    if (!source) return S_OK;
    const auto container = Query<IConnectionPointContainer>(source);
    if (!container) return E_NOINTERFACE;

    Ref<IConnectionPoint> point;
    uint32_t cookie = 0;
    HRESULT result = container->FindConnectionPoint(sinkInterface, point);
    if (SUCCEEDED(result)) result = point->Advise(sink, cookie);
    if (FAILED(result)) return result;
    // Kept only once both calls have succeeded, so that after a failure connected() is false.
    m_pConnectionPoint = point;
    m_dwAdviseCookie = cookie;
    return result;
}

void Connection::Disconnect() {
    // Unadvising may drop the last reference to this connection's owner.
    const Ref<IConnectionPoint> point = std::move(m_pConnectionPoint);
    const uint32_t cookie = std::exchange(m_dwAdviseCookie, 0);
    if (point) point->Unadvise(cookie);
}
