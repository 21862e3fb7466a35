#pragma once

// The sink through which a control hears its data source. Each bound class has one as a nested class, because the
// libraries export its methods under that class's name:
//
//     class CMXCmdCtrl : public Control {
//         MX_DECLARE_NOTIFY_SINK(CMXCmdCtrl);
//         XNotifyDBEvents m_xNotifyDBEvents{*this};
//     };
//     MX_DEFINE_NOTIFY_SINK(CMXCmdCtrl)
//
// A phase goes to the owner's handler of the same name, `HRESULT NDB_DidEvent(uint32_t events, DBReasons reasons)`.
// A second argument of the definition names a member of the owner that the handlers get first.

#include "platform/ole/data_binding.h"

// clang-format off
#define MX_DECLARE_NOTIFY_SINK(Owner)                                                 \
    class XNotifyDBEvents final : public INotifyDBEvents {                            \
    public:                                                                           \
        explicit XNotifyDBEvents(Owner& owner) : m_owner(owner) {}                    \
                                                                                      \
        MX_EXPORT HRESULT QueryInterface(const IID& iid, void** object) override;     \
        MX_EXPORT uint32_t AddRef() override;                                         \
        MX_EXPORT uint32_t Release() override;                                        \
        MX_EXPORT HRESULT OKToDo(uint32_t events, DBReasons reasons) override;        \
        MX_EXPORT HRESULT Cancelled(uint32_t events, DBReasons reasons) override;     \
        MX_EXPORT HRESULT SyncBefore(uint32_t events, DBReasons reasons) override;    \
        MX_EXPORT HRESULT AboutToDo(uint32_t events, DBReasons reasons) override;     \
        MX_EXPORT HRESULT FailedToDo(uint32_t events, DBReasons reasons) override;    \
        MX_EXPORT HRESULT SyncAfter(uint32_t events, DBReasons reasons) override;     \
        MX_EXPORT HRESULT DidEvent(uint32_t events, DBReasons reasons) override;      \
                                                                                      \
        /** For the owner's FindInterface. */                                         \
        void* Match(const IID& iid) { return MatchInterface<INotifyDBEvents>(this, iid); } \
                                                                                      \
    private:                                                                          \
        Owner& m_owner;                                                               \
    }

#define MX_DEFINE_NOTIFY_PHASE(Owner, Phase, ...)                                     \
    HRESULT Owner::XNotifyDBEvents::Phase(uint32_t events, DBReasons reasons) {       \
        return CatchResult(                                                           \
            [&] { return m_owner.NDB_##Phase(__VA_OPT__(m_owner.__VA_ARGS__,) events, reasons); }); \
    }

#define MX_DEFINE_NOTIFY_SINK(Owner, ...)                                             \
    HRESULT Owner::XNotifyDBEvents::QueryInterface(const IID& iid, void** object) {   \
        return m_owner.identity()->QueryInterface(iid, object);                       \
    }                                                                                 \
    uint32_t Owner::XNotifyDBEvents::AddRef() { return m_owner.identity()->AddRef(); }   \
    uint32_t Owner::XNotifyDBEvents::Release() { return m_owner.identity()->Release(); } \
    MX_DEFINE_NOTIFY_PHASE(Owner, OKToDo, __VA_ARGS__)                                \
    MX_DEFINE_NOTIFY_PHASE(Owner, Cancelled, __VA_ARGS__)                             \
    MX_DEFINE_NOTIFY_PHASE(Owner, SyncBefore, __VA_ARGS__)                            \
    MX_DEFINE_NOTIFY_PHASE(Owner, AboutToDo, __VA_ARGS__)                             \
    MX_DEFINE_NOTIFY_PHASE(Owner, FailedToDo, __VA_ARGS__)                            \
    MX_DEFINE_NOTIFY_PHASE(Owner, SyncAfter, __VA_ARGS__)                             \
    MX_DEFINE_NOTIFY_PHASE(Owner, DidEvent, __VA_ARGS__)
// clang-format on
