#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/kernel/types.h"

/// Maps handles to objects. A freed handle rests for a long time before it is given out again, so that a stale
/// one finds nothing rather than a stranger.
template <class H, class T>
class HandleTable {
public:
    /// Gives the null handle when the table is full.
    H Add(std::shared_ptr<T> object) {
        if (m_resting.size() > kRestingHandles) {
            const H handle = m_resting.front();
            m_resting.pop_front();
            m_slots[handle.value] = std::move(object);
            return handle;
        }
        if (m_slots.size() > kLastHandle) return {};
        m_slots.push_back(std::move(object));
        return H{static_cast<uint16_t>(m_slots.size() - 1)};
    }

    /// Null for a null, stale or invented handle.
    const std::shared_ptr<T>& Find(H handle) const {
        return m_slots[handle.value < m_slots.size() ? handle.value : 0];
    }

    void Remove(H handle) {
        if (!Find(handle)) return;
        const auto last = std::move(m_slots[handle.value]);
        m_resting.push_back(handle);
    }

private:
    static constexpr size_t kRestingHandles = 2048;
    static constexpr size_t kLastHandle = 0x7FFF;

    std::vector<std::shared_ptr<T>> m_slots{1};
    std::deque<H> m_resting;
};
