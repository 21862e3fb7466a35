#pragma once

#include <functional>
#include <istream>
#include <memory>

/// A pipe read by a thread of its own, so that a window goes on being painted and closed while the program at the
/// other end thinks. Reading takes what has come so far. Where that is nothing and the pipe is still open, the read
/// ends as one that would block does: at the end of the stream, with errno EAGAIN.
class PipedInput : public std::istream {
public:
    explicit PipedInput(int descriptor);
    /// The reading thread may go on waiting for the pipe; it touches nothing of this object any more.
    ~PipedInput() override;

    /// Called on the reading thread whenever something comes or the pipe closes, until it is replaced; empty calls
    /// nothing. Once this returns, the one before is not called any more.
    void OnArrival(std::function<void()> arrived);

private:
    class Buffer;
    std::unique_ptr<Buffer> m_buffer;
};
