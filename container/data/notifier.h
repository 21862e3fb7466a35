#pragma once

#include <functional>

#include "platform/ole/connection.h"
#include "platform/ole/data_binding.h"

/// A data source's listeners, and the operations that they are told about.
class Notifier : public Facet<IConnectionPointContainer> {
public:
    /// One operation's way through the phases. If it is given up, or fails, the listeners are told so.
    class Operation {
    public:
        /// Sends OKToDo and SyncBefore. Throws when a listener objects, and when the operation would upset one that
        /// is under way: only a save may come inside another.
        Operation(Notifier& notifier, uint32_t events, DBREASON reason);
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;
        ~Operation();

        /// Sends AboutToDo, acts, and sends SyncAfter and DidEvent.
        void Perform(const std::function<void()>& action);

    private:
        using Phase = HRESULT (INotifyDBEvents::*)(uint32_t, DBReasons);

        Operation(Notifier& notifier, uint32_t events, DBREASON reason, Operation* outer);

        bool IsSave() const { return m_reason == DBREASON_MODIFIED || m_reason == DBREASON_INSERTED; }
        void Tell(Phase phase) const;
        void Ask(Phase phase) const;

        Notifier& m_notifier;
        /// A listener may drop the last other reference to the source.
        const Ref<IUnknown> m_keepAlive;
        const uint32_t m_events;
        const DBREASON m_reason;
        Operation* const m_outer;
        /// What the listeners are to hear if the operation ends here.
        Phase m_ending = nullptr;
    };

    /// Which listener refused the last operation that failed, and in the source's words, if a call that it made
    /// into the source was what failed.
    struct Refusal {
        /// Its identity, only to be compared: holding the listener would keep it and the source alive. Null when no
        /// listener refused, but the source failed by itself.
        const IUnknown* listener = nullptr;
        /// Empty when the listener failed on its own.
        std::string reason;
        /// Another listener whose change the refused one would have undone, if that was the reason.
        const IUnknown* other = nullptr;
        /// Where the source refused a save by itself, the listeners whose fields that save wrote, in the order of
        /// their columns.
        std::vector<const IUnknown*> writers;
    };

    explicit Notifier(IUnknown& source) : Facet(source), m_listeners(source) {}

    HRESULT FindConnectionPoint(const IID& sinkInterface, Ref<IConnectionPoint>& point) override;

    /// Runs the work of one of the source's methods. Only the code of a failure crosses the interface; its
    /// description is kept here.
    HRESULT Attempt(const std::function<void()>& work);
    /// Runs before the work of each of the source's methods that is not done for another.
    void BeforeEachOperation(std::function<void()> prepare) { m_beforeEach = std::move(prepare); }
    /// The error behind a code that has just come back, through however many listeners.
    OleError Explain(HRESULT code) const;
    /// The code of the last failure, whose words and refusal are the ones kept here; S_OK before any.
    HRESULT lastFailure() const { return m_lastFailure.scode; }
    const Refusal& refusal() const { return m_refusal; }
    /// What it means if the listener that has just called into the source fails without a word from the source:
    /// that it cannot stand by what it gave in that call. Forgotten at the next call.
    void ExplainOwnFailure(std::string words) { m_ownFailure = std::move(words); }
    /// The listener that is being told of a phase, while it is; else null.
    const IUnknown* asked() const { return m_asked; }
    /// Names another listener beside the one that is being told, if that one fails now.
    void BlameAlso(const IUnknown* other) { m_alsoBlamed = other; }
    /// Names the listeners whose fields a save wrote, if it failed without a listener's refusal.
    void NameWriters(std::vector<const IUnknown*> writers);

private:
    ConnectionPoint<INotifyDBEvents> m_listeners;
    /// The innermost operation that has not acted yet.
    Operation* m_pending = nullptr;
    EXCEPINFO m_lastFailure;
    std::string m_ownFailure;
    const IUnknown* m_asked = nullptr;
    const IUnknown* m_alsoBlamed = nullptr;
    /// The innermost refusal: a listener that fails because a nested one did is not the one to blame.
    Refusal m_refusal;
    /// How many of the source's methods are under way, one within another.
    int m_attempts = 0;
    std::function<void()> m_beforeEach;
};
