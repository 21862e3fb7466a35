/*
 * Makes a descriptor readable as a stream that does not block. A detached thread appends what it
 * reads to a shared Pipe, and the stream's buffer takes it out under the same mutex. Both sides
 * hold the Pipe by shared_ptr, so it lasts as long as either needs it.
 */
#include "container/script/piped_input.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <streambuf>
#include <thread>

namespace {

/// What the reading thread and the reader share. The thread keeps it for as long as it waits.
struct Pipe {
    std::mutex mutex;
    std::string arrived;
    bool closed = false;
    std::function<void()> onArrival;
};

void ReadUntilClosed(int descriptor, const std::shared_ptr<Pipe>& pipe) {
    std::array<char, 4096> chunk;
    for (;;) {
        const ssize_t count = read(descriptor, chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;  // a signal, such as the window's close, leaves the pipe open
        const std::scoped_lock lock{pipe->mutex};
        if (count > 0) {
            pipe->arrived.append(chunk.data(), static_cast<size_t>(count));
        } else {
            pipe->closed = true;
        }
        // Runs with the mutex held, so the callback must not read the stream or call OnArrival
        // itself: either would lock the mutex again and hang.
        if (pipe->onArrival) pipe->onArrival();
        if (count <= 0) return;
    }
}

}  // namespace

class PipedInput::Buffer : public std::streambuf {
public:
    explicit Buffer(int descriptor) : m_pipe(std::make_shared<Pipe>()) {
        std::thread{ReadUntilClosed, descriptor, m_pipe}.detach();
    }

    void OnArrival(std::function<void()> arrived) {
        const std::scoped_lock lock{m_pipe->mutex};
        m_pipe->onArrival = std::move(arrived);
    }

protected:
    int_type underflow() override {
        m_taken.clear();
        {
            const std::scoped_lock lock{m_pipe->mutex};
            // The swap keeps the lock short and leaves arrived empty for the thread. The stream
            // then reads from m_taken without a lock.
            m_taken.swap(m_pipe->arrived);
            // EAGAIN is what tells a pause from the real end, as both return eof.
            if (m_taken.empty() && !m_pipe->closed) errno = EAGAIN;
        }
        setg(m_taken.data(), m_taken.data(), m_taken.data() + m_taken.size());
        return m_taken.empty() ? traits_type::eof() : traits_type::to_int_type(m_taken.front());
    }

private:
    std::shared_ptr<Pipe> m_pipe;
    /// What the stream reads from now.
    std::string m_taken;
};

// The base class is built before m_buffer exists, so it starts with no buffer; rdbuf then attaches
// one and clears the error state.
PipedInput::PipedInput(int descriptor) : std::istream(nullptr), m_buffer(std::make_unique<Buffer>(descriptor)) {
    rdbuf(m_buffer.get());
}

PipedInput::~PipedInput() {
    m_buffer->OnArrival({});
}

void PipedInput::OnArrival(std::function<void()> arrived) {
    m_buffer->OnArrival(std::move(arrived));
}
