/*
 * Leads a data source's listeners through the phases of an operation and keeps the words behind a
 * failure, since a COM call returns only a code. Constructing an Operation asks for consent,
 * Perform acts and reports, and the destructor reports an operation that ended before its action
 * was done. Operations under way form a stack through m_pending and m_outer. Attempt wraps the
 * source's methods, and Ask matches a listener's answer with the failure that such a nested call
 * left behind.
 */
#include "container/data/notifier.h"

#include "platform/kernel/scoped_value.h"

Notifier::Operation::Operation(Notifier& notifier, uint32_t events, DBREASON reason, Operation* outer)
    : m_notifier(notifier), m_keepAlive(&notifier), m_events(events), m_reason(reason), m_outer(outer) {}

// The other constructor has made the object whole, so the destructor runs if this one throws.
Notifier::Operation::Operation(Notifier& notifier, uint32_t events, DBREASON reason)
    : Operation(notifier, events, reason, notifier.m_pending) {
    // Both checks come before the operation is pending and while m_ending is still null, so if one
    // throws, the destructor leaves m_pending alone and tells nobody.
    if (m_outer && m_outer->IsSave()) throw OleError{DB_E_UPDATEINPROGRESS, "The row is being saved"};
    if (m_outer && !IsSave()) throw OleError{DB_E_STATEERROR, "The data source is busy"};
    m_notifier.m_pending = this;
    m_ending = &INotifyDBEvents::Cancelled;
    Ask(&INotifyDBEvents::OKToDo);
    m_ending = &INotifyDBEvents::FailedToDo;
    Ask(&INotifyDBEvents::SyncBefore);
}

Notifier::Operation::~Operation() {
    if (!m_ending) return;
    m_notifier.m_pending = m_outer;
    Tell(m_ending);
}

void Notifier::Operation::Perform(const std::function<void()>& action) {
    Ask(&INotifyDBEvents::AboutToDo);
    action();
    // From here the operation counts as done: the destructor stays silent, and this operation no
    // longer blocks one that a listener starts from SyncAfter or DidEvent.
    m_ending = nullptr;
    m_notifier.m_pending = m_outer;
    Tell(&INotifyDBEvents::SyncAfter);
    Tell(&INotifyDBEvents::DidEvent);
}

void Notifier::Operation::Tell(Phase phase) const {
    m_notifier.m_listeners.ForEach([&](INotifyDBEvents& listener) { (listener.*phase)(m_events, {&m_reason, 1}); });
}

void Notifier::Operation::Ask(Phase phase) const {
    m_notifier.m_listeners.ForEach([&](INotifyDBEvents& listener) {
        // Cleared for each listener, so that whatever is found here after its answer was left by
        // calls made during its own turn.
        m_notifier.m_lastFailure = {};
        m_notifier.m_ownFailure.clear();
        m_notifier.m_alsoBlamed = nullptr;
        const IUnknown* const asked = Query<IUnknown>(&listener).get();
        const IUnknown* const outerAsked = std::exchange(m_notifier.m_asked, asked);
        const HRESULT answer = (listener.*phase)(m_events, {&m_reason, 1});
        m_notifier.m_asked = outerAsked;
        // OKToDo takes nothing but S_OK for consent, so S_FALSE refuses; the later phases pass any
        // success code.
        if (answer == S_OK || (phase != &INotifyDBEvents::OKToDo && SUCCEEDED(answer))) return;
        if (answer != m_notifier.m_lastFailure.scode && !m_notifier.m_ownFailure.empty())
            m_notifier.m_lastFailure = {answer, m_notifier.m_ownFailure};
        // A failure that came back from the source is the listener's own in a save, where it writes its field.
        // Elsewhere it is that of a save that the listener started, which has named its refuser if one refused.
        const bool explained = answer == m_notifier.m_lastFailure.scode;
        const bool ownRefusal = phase == &INotifyDBEvents::OKToDo || IsSave() || !explained;
        if (ownRefusal && !m_notifier.m_refusal.listener) {
            m_notifier.m_refusal = {asked, explained ? m_notifier.m_lastFailure.description : "",
                                    explained ? m_notifier.m_alsoBlamed : nullptr};
        }
        if (phase == &INotifyDBEvents::OKToDo) throw OleError{E_FAIL, "A bound control has refused"};
        throw m_notifier.Explain(answer);
    });
}

HRESULT Notifier::FindConnectionPoint(const IID& sinkInterface, Ref<IConnectionPoint>& point) {
    if (sinkInterface != INotifyDBEvents::kIid) return E_NOINTERFACE;
    point = &m_listeners;
    return S_OK;
}

HRESULT Notifier::Attempt(const std::function<void()>& work) {
    const Ref<IUnknown> keepAlive{this};
    if (m_attempts == 0 && m_beforeEach) m_beforeEach();
    const ScopedValue nested{m_attempts, m_attempts + 1};
    // Nested calls clear this too, whereas m_beforeEach runs only for the outermost.
    m_refusal = {};
    m_ownFailure.clear();
    return FAILED(CatchErrors(work, &m_lastFailure)) ? m_lastFailure.scode : S_OK;
}

void Notifier::NameWriters(std::vector<const IUnknown*> writers) {
    if (!m_refusal.listener) m_refusal.writers = std::move(writers);
}

// The code is the only link to the kept words; one that does not match the last failure gets the
// general sentence.
OleError Notifier::Explain(HRESULT code) const {
    return {code,
            code == m_lastFailure.scode ? m_lastFailure.description : "A bound control could not write its field"};
}
