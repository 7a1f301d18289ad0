#pragma once
// The frames of a PipeWire video stream, such as a desktop portal's screen cast.

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

namespace tw::platform {

// Receives one PipeWire node's video on a thread of its own and keeps its latest frame. The
// methods are for one other thread, which never waits longer than it asks to.
class PipeWireStream {
public:
    // Connects to node through remoteFd, a PipeWire remote as the ScreenCast portal opens it (the
    // stream owns it from now on), or to the user's PipeWire when remoteFd is -1.
    PipeWireStream(int remoteFd, std::uint32_t node);
    ~PipeWireStream();
    PipeWireStream(const PipeWireStream&) = delete;
    PipeWireStream& operator=(const PipeWireStream&) = delete;

    // Waits up to timeoutMs for a frame newer than the one the last successful wait saw (for the
    // first call, any frame); false on timeout, or at once when the stream ends without one.
    bool WaitForFrame(int timeoutMs);
    // The latest frame as Format_RGB32, opaque; null before the first.
    QImage LatestFrame() const;
    quint64 FrameCount() const;
    // Whether the stream has ended: failed, disconnected, its node or PipeWire gone.
    bool Ended() const;
    // Why it ended, a sentence; empty while it runs.
    QString Error() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

} // namespace tw::platform
