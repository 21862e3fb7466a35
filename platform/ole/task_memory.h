#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/kernel/diagnostics.h"

/// A zeroed block that one side of an interface allocates and the other side comes to own.
class TaskMemory {
public:
    explicit TaskMemory(size_t size) : m_bytes(size) {}

    std::span<std::byte> bytes() { return m_bytes; }

private:
    std::vector<std::byte> m_bytes;
    Counted<LiveKind::MemoryBlock> m_counted;
};
