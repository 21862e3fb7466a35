#pragma once

#include <map>

#include "container/container.h"

/// Stands between a control and one of the container's data sources. It counts the control's calls, also those on
/// clones, columns cursors and the connection point, and fails one of them:
///
///     for (int nth = 1; ; ++nth) {
///         const FailingSource source{container(), "people", nth};
///         source.BindTo("list", "ListDataSource");
///         ...
///         if (!source.hasFailed()) break;
///     }
///
/// The `cursor` command goes on working the real source, whose notifications reach the control. Unadvise, and
/// queries for IUnknown and ICursor, never fail.
class FailingSource {
public:
    /// `failingCall` counts from 1; 0 fails none.
    FailingSource(Container& container, std::string_view sourceName, int failingCall = 0);

    /// As `set CONTROL.PROPERTY` would.
    void BindTo(std::string_view control, std::string_view property) const;
    const Ref<ICursor>& cursor() const { return m_cursor; }

    /// From now on every call of this method, such as "Clone", fails with the code.
    void FailAlways(std::string_view method, HRESULT code = E_FAIL) const;
    /// From now on queries for this interface fail.
    void Hide(const IID& iid) const;

    /// Whether the numbered call has come, and the name of its method.
    bool hasFailed() const { return !failedMethod().empty(); }
    const std::string& failedMethod() const;
    /// How often a method, such as "Move", has been called.
    int CountOf(std::string_view method) const;

    class Plan;

private:
    Container& m_container;
    std::shared_ptr<Plan> m_plan;
    Ref<ICursor> m_cursor;
};
