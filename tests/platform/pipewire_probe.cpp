// Receives a PipeWire node's frames through PipeWireStream and tells what they hold, one line
// each on standard output, for the end-to-end test to check against the colours it streams.
//
//   pipewire_probe NODE FRAMES [--wait-end]
//
// Prints "frame WxH #rrggbb..." (the distinct colours, sorted) for each of the first FRAMES
// frames. Then with --wait-end it waits on until the stream ends and prints "ended ERROR", or
// "no end" when a wait ran out first; without, it ends the stream while frames still flow and
// prints "closed". "no frame" when a frame did not come.

#include "platform/pipewire_stream.h"

#include <QString>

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

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pipewire_probe NODE FRAMES [--wait-end]\n");
        return 2;
    }
    const auto node = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const int frames = std::atoi(argv[2]);
    const bool waitEnd = argc > 3 && std::strcmp(argv[3], "--wait-end") == 0;

    tw::platform::PipeWireStream stream(-1, node);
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
