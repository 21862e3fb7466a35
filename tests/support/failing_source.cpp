/*
 * Puts proxies in front of a data source's cursor, so that a chosen call fails while the others
 * reach the real object. Each proxy passes its calls through one shared plan, which counts them by
 * method and decides whether to forward them. Cursors and connection points that a call returns
 * are wrapped too, so the counting goes on through them. A test binds the outer proxy to a
 * control's property and afterwards asks which method failed and how often a method was called.
 */
#include "tests/support/failing_source.h"

// Shared by all proxies of one source, so the countdown runs over all their calls in the order in
// which they come.
class FailingSource::Plan {
public:
    // With 3, two calls go through, the third fails and later ones go through again. With 0 the
    // countdown starts below its mark, so no call fails by number.
    explicit Plan(int failingCall) : m_callsLeft(failingCall) {}

    HRESULT Call(const std::string& method, auto forward) {
        ++counts[method];
        // This comes before the countdown, so a method that is set to fail does not use up a
        // number, though it is counted.
        if (const auto failure = alwaysFailing.find(method); failure != alwaysFailing.end()) return failure->second;
        if (--m_callsLeft != 0) return forward();
        failedMethod = method;
        return E_FAIL;
    }

    std::map<std::string, int> counts;
    std::map<std::string, HRESULT> alwaysFailing;
    std::vector<IID> hidden;
    std::string failedMethod;

private:
    int64_t m_callsLeft;
};

namespace {

using Plan = FailingSource::Plan;

class PointProxy : public Object<IConnectionPoint> {
public:
    PointProxy(Ref<IConnectionPoint> real, std::shared_ptr<Plan> plan)
        : m_real(std::move(real)), m_plan(std::move(plan)) {}

    HRESULT Advise(IUnknown& sink, uint32_t& cookie) override {
        return m_plan->Call("Advise", [&] { return m_real->Advise(sink, cookie); });
    }
    HRESULT Unadvise(uint32_t cookie) override {
        // Unadvise is counted but cannot be made to fail, and it does not move the countdown.
        ++m_plan->counts["Unadvise"];
        return m_real->Unadvise(cookie);
    }

private:
    Ref<IConnectionPoint> m_real;
    std::shared_ptr<Plan> m_plan;
};

/// Offers those of its interfaces that the real cursor has.
class CursorProxy : public Object<ICursorScroll, ICursorUpdateARow, IConnectionPointContainer> {
public:
    CursorProxy(Ref<ICursor> real, std::shared_ptr<Plan> plan) : m_real(std::move(real)), m_plan(std::move(plan)) {}

    // The two basic interfaces are answered outside the plan. An interface that is hidden or that
    // the real cursor lacks is refused without being counted, so only queries that could succeed
    // take part in the countdown.
    HRESULT QueryInterface(const IID& iid, void** object) override {
        // The answer is an interface of the proxy itself, so the caller does not get past it to
        // the real cursor.
        const auto answer = [&] { return Object::QueryInterface(iid, object); };
        if (iid == IUnknown::kIid || iid == ICursor::kIid) return answer();
        *object = nullptr;
        return Offers(iid) ? m_plan->Call("QueryInterface", answer) : E_NOINTERFACE;
    }

    HRESULT GetColumnsCursor(Ref<ICursor>& columns, uint32_t& count) override {
        // Forward runs first and fills `columns`, which Wrap then replaces by a proxy with the
        // same plan.
        return Wrap<CursorProxy>(Forward("GetColumnsCursor", &ICursor::GetColumnsCursor, columns, count), columns);
    }
    HRESULT SetBindings(std::span<const DBCOLUMNBINDING> bindings, size_t rowLength) override {
        return Forward("SetBindings", &ICursor::SetBindings, bindings, rowLength);
    }
    HRESULT GetNextRows(DBFETCHROWS& fetch) override {
        return Forward("GetNextRows", &ICursor::GetNextRows, fetch);
    }
    HRESULT Move(Bookmark from, int64_t offset, DBFETCHROWS* fetch) override {
        return Forward("Move", &ICursorMove::Move, from, offset, fetch);
    }
    HRESULT GetBookmark(const DBCOLUMNID& column, size_t maxLength, Bytes& bookmark) override {
        return Forward("GetBookmark", &ICursorMove::GetBookmark, column, maxLength, bookmark);
    }
    HRESULT Clone(Ref<ICursorMove>& clone) override {
        return Wrap<CursorProxy>(Forward("Clone", &ICursorMove::Clone, clone), clone);
    }
    HRESULT GetApproximateCount(uint64_t& count, uint32_t& fullyPopulated) override {
        return Forward("GetApproximateCount", &ICursorScroll::GetApproximateCount, count, fullyPopulated);
    }

    HRESULT BeginUpdate(RowAction action) override {
        return Forward("BeginUpdate", &ICursorUpdateARow::BeginUpdate, action);
    }
    HRESULT GetEditMode(EditMode& mode) override {
        return Forward("GetEditMode", &ICursorUpdateARow::GetEditMode, mode);
    }
    HRESULT SetColumn(const DBCOLUMNID& column, const Variant& value) override {
        return Forward("SetColumn", &ICursorUpdateARow::SetColumn, column, value);
    }
    HRESULT Update() override { return Forward("Update", &ICursorUpdateARow::Update); }
    HRESULT Delete() override { return Forward("Delete", &ICursorUpdateARow::Delete); }

    HRESULT FindConnectionPoint(const IID& iid, Ref<IConnectionPoint>& point) override {
        return Wrap<PointProxy>(
            Forward("FindConnectionPoint", &IConnectionPointContainer::FindConnectionPoint, iid, point), point);
    }

private:
    // Asks the real cursor anew each time, so an interface hidden later is refused from then on.
    bool Offers(const IID& iid) const {
        void* found = nullptr;
        if (std::ranges::count(m_plan->hidden, iid) != 0 || FAILED(m_real->QueryInterface(iid, &found)))
            return false;
        // A successful query adds a reference, which is given back at once because only the answer
        // is needed.
        m_real->Release();
        return true;
    }

    // The interface is deduced from the method pointer and queried only when the plan lets the
    // call through, so a failing call does not touch the real cursor. Arguments go by reference,
    // which lets the real method fill the caller's output parameters.
    template <class I, class... Parameters>
    HRESULT Forward(const std::string& name, HRESULT (I::*method)(Parameters...), auto&... arguments) {
        return m_plan->Call(name, [&] { return std::invoke(method, *Query<I>(m_real), arguments...); });
    }

    template <class Proxy>
    HRESULT Wrap(HRESULT result, auto& object) const {
        // After a failure the object is left as it is, since there may be nothing to wrap.
        if (SUCCEEDED(result)) object = Make<Proxy>(object, m_plan);
        return result;
    }

    Ref<ICursor> m_real;
    std::shared_ptr<Plan> m_plan;
};

}  // namespace

// The cursor's proxy is made with the plan, so `m_plan` must be declared before `m_cursor` in the
// class.
FailingSource::FailingSource(Container& container, std::string_view sourceName, int failingCall)
    : m_container(container),
      m_plan(std::make_shared<Plan>(failingCall)),
      m_cursor(Make<CursorProxy>(container.sources().Get(sourceName), m_plan)) {}

// Messages that the binding causes are worked off before this returns, so the calls made while
// handling them are already counted.
void FailingSource::BindTo(std::string_view control, std::string_view property) const {
    m_container.form().GetSite(control)->SetProperty(property, m_cursor);
    m_container.RunUntilIdle();
}

// The plan looks the method up on each call, so this also takes effect after binding. A second
// code for the same method replaces the first.
void FailingSource::FailAlways(std::string_view method, HRESULT code) const {
    m_plan->alwaysFailing[std::string{method}] = code;
}

void FailingSource::Hide(const IID& iid) const {
    m_plan->hidden.push_back(iid);
}

// Empty until the numbered call has failed. Failures set up by FailAlways are not recorded here.
const std::string& FailingSource::failedMethod() const {
    return m_plan->failedMethod;
}

int FailingSource::CountOf(std::string_view method) const {
    // Looking up a method that was not called adds it with a count of 0, which is the right
    // answer.
    return m_plan->counts[std::string{method}];
}
