// Receives a PipeWire node's frames through PipeWireStream and tells what they hold, one line
// each on standard output, for the end-to-end test to check against the colours it streams.
//
//   pipewire_probe NODE FRAMES [--wait-end] [--remote-fd]
//
// With --remote-fd the stream gets a connection the probe opened to the session's PipeWire, as
// it gets the ScreenCast portal's remote; without, it connects by itself.
// Prints "frame WxH #rrggbb..." (the distinct colours, sorted) for each of the first FRAMES
// frames. Then with --wait-end it waits on until the stream ends and prints "ended ERROR", or
// "no end" when a wait ran out first; without, it ends the stream while frames still flow and
// prints "closed". "no frame" when a frame did not come.

#include "platform/pipewire_stream.h"

#include <QByteArray>
#include <QString>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

// Far beyond what a frame or the news of an end takes; only a hang reaches it.
constexpr int kBoundMs = 20000;

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string Describe(const QImage& frame) {
    std::set<QRgb> colors;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            colors.insert(frame.pixel(x, y));
    std::string line =
        "frame " + std::to_string(frame.width()) + "x" + std::to_string(frame.height());
    for (QRgb color : colors)
        line += " " +
                QStringLiteral("#%1").arg(color & 0xffffffu, 6, 16, QLatin1Char('0')).toStdString();
    return line;
}

int OpenRemote() {
    const QByteArray path = qgetenv("XDG_RUNTIME_DIR") + "/pipewire-0";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<size_t>(path.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

bool HasOption(int argc, char** argv, const char* option) {
    for (int i = 3; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pipewire_probe NODE FRAMES [--wait-end] [--remote-fd]\n");
        return 2;
    }
    const auto node = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const int frames = std::atoi(argv[2]);
    const bool waitEnd = HasOption(argc, argv, "--wait-end");
    int remote = -1;
    if (HasOption(argc, argv, "--remote-fd")) {
        remote = OpenRemote();
        if (remote < 0) {
            std::perror("pipewire_probe: connecting to PipeWire");
            return 1;
        }
    }

    tw::platform::PipeWireStream stream(remote, node);
    for (int i = 0; i < frames; ++i) {
        if (!stream.WaitForFrame(kBoundMs)) {
            Say("no frame: " + stream.Error().toStdString());
            return 1;
        }
        Say(Describe(stream.LatestFrame()));
    }
    if (!waitEnd) {
        Say("closed");
        return 0;
    }
    while (stream.WaitForFrame(kBoundMs)) {
    }
    Say(stream.Ended() ? "ended " + stream.Error().toStdString() : "no end");
    return 0;
}
