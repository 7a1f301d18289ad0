#include "platform/sway_tree.h"
#include "platform/wayland_connection.h"
#include "platform/wayland_shm_image.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include <wayland-client-protocol.h>

#include <array>
#include <vector>

namespace tw::platform {
namespace {

// A 2 x 2 picture of red, green / blue, grey in a format's byte order, each row padded by 4 bytes.
std::vector<uchar> Pixels(std::array<int, 3> order, uchar alpha) {
    const QRgb colors[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(9, 99, 199)};
    std::vector<uchar> bytes(2 * 12, 0xEE);
    for (int i = 0; i < 4; ++i) {
        uchar* pixel = &bytes[static_cast<size_t>((i / 2) * 12 + (i % 2) * 4)];
        pixel[order[0]] = static_cast<uchar>(qRed(colors[i]));
        pixel[order[1]] = static_cast<uchar>(qGreen(colors[i]));
        pixel[order[2]] = static_cast<uchar>(qBlue(colors[i]));
        pixel[3] = alpha;
    }
    return bytes;
}

// The four formats compositors copy into, with and without alpha, upright and upside down.
TEST(WaylandShmImage, ReadsEachByteOrderAndTurnsInvertedCopies) {
    const struct {
        std::uint32_t format;
        std::array<int, 3> order; // bytes of red, green, blue
    } cases[] = {
        {WL_SHM_FORMAT_XRGB8888, {2, 1, 0}},
        {WL_SHM_FORMAT_ARGB8888, {2, 1, 0}},
        {WL_SHM_FORMAT_XBGR8888, {0, 1, 2}},
        {WL_SHM_FORMAT_ABGR8888, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_TRUE(ShmFormatReadable(c.format));
        // Alpha is dropped whatever it was: copies of outputs are opaque.
        const std::vector<uchar> bytes = Pixels(c.order, 0x40);
        const QImage upright = ImageFromShm(bytes.data(), c.format, QSize(2, 2), 12, false);
        ASSERT_EQ(upright.format(), QImage::Format_RGB32);
        EXPECT_EQ(upright.pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(upright.pixel(1, 0), qRgb(0, 255, 0));
        EXPECT_EQ(upright.pixel(0, 1), qRgb(0, 0, 255));
        EXPECT_EQ(upright.pixel(1, 1), qRgb(9, 99, 199));
        const QImage inverted = ImageFromShm(bytes.data(), c.format, QSize(2, 2), 12, true);
        EXPECT_EQ(inverted.pixel(0, 0), qRgb(0, 0, 255));
        EXPECT_EQ(inverted.pixel(1, 1), qRgb(0, 255, 0));
    }
}

TEST(WaylandShmImage, RefusesOtherFormatsAndShortRows) {
    const std::vector<uchar> bytes = Pixels({2, 1, 0}, 0);
    EXPECT_FALSE(ShmFormatReadable(WL_SHM_FORMAT_RGB565));
    EXPECT_FALSE(ShmFormatReadable(WL_SHM_FORMAT_XRGB2101010));
    EXPECT_TRUE(ImageFromShm(bytes.data(), WL_SHM_FORMAT_RGB565, QSize(2, 2), 12, false).isNull());
    EXPECT_TRUE(
        ImageFromShm(bytes.data(), WL_SHM_FORMAT_XRGB8888, QSize(4, 2), 12, false).isNull());
}

// Outputs as sway lays them out: scaled around their logical corner, a quarter turn swapping
// the mode's sides, each edge of a window rounded on its own.
TEST(WaylandOutput, MapsLogicalRectanglesToDevicePixels) {
    WaylandOutput output;
    output.logical = QRect(1280, 0, 1280, 720);
    output.mode = QSize(1920, 1080);
    EXPECT_DOUBLE_EQ(output.Scale(), 1.5);
    EXPECT_EQ(output.DevicePlace(1.0), QRect(1280, 0, 1920, 1080));
    // 121 * 1.5 and 101 * 1.5 lie half-way: both edges round away from zero.
    EXPECT_EQ(output.DeviceFromLogical(QRect(1401, 101, 324, 227), 1.0),
              QRect(1462, 152, 486, 340));
    EXPECT_EQ(output.DeviceFromLogical(output.logical, 1.0), output.DevicePlace(1.0));
    // Spread by a neighbour's scale of 2, the output's corner moves and its windows with it.
    EXPECT_EQ(output.DevicePlace(2.0), QRect(2560, 0, 1920, 1080));
    EXPECT_EQ(output.DeviceFromLogical(QRect(1401, 101, 324, 227), 2.0),
              QRect(2742, 152, 486, 340));

    output.transform = WL_OUTPUT_TRANSFORM_90;
    output.mode = QSize(1080, 1920);
    EXPECT_EQ(output.DevicePlace(1.0), QRect(1280, 0, 1920, 1080));

    // The logical size is whole pixels; the scale is the simplest fraction that gives it.
    const struct {
        QSize mode;
        QSize logical;
        double scale;
    } scales[] = {
        {{1280, 720}, {1280, 720}, 1.0},  {{1280, 720}, {853, 480}, 1.5},
        {{1280, 720}, {640, 360}, 2.0},   {{1366, 768}, {1092, 614}, 1.25},
        {{1366, 768}, {1093, 614}, 1.25}, {{1920, 1080}, {1152, 648}, 5.0 / 3.0},
    };
    for (const auto& c : scales) {
        SCOPED_TRACE(c.logical.width());
        WaylandOutput scaled;
        scaled.mode = c.mode;
        scaled.logical = QRect(QPoint(0, 0), c.logical);
        EXPECT_DOUBLE_EQ(scaled.Scale(), c.scale);
    }

    WaylandOutput unknown;
    EXPECT_DOUBLE_EQ(unknown.Scale(), 1.0);
    EXPECT_TRUE(unknown.DevicePlace(1.0).isEmpty());
}

// Outputs side by side at scales 1, 1.5 and 2 would overlap in device pixels at their logical
// corners; spread by the largest scale they never do, and keep their order.
TEST(WaylandOutput, OutputsOfDifferentScalesNeverOverlap) {
    const struct {
        QRect logical;
        QSize mode;
    } layout[] = {{{0, 0, 1280, 720}, {1280, 720}},
                  {{1280, 0, 853, 480}, {1280, 720}},
                  {{2133, 0, 640, 360}, {1280, 720}}};
    std::vector<QRect> places;
    for (const auto& each : layout) {
        WaylandOutput output;
        output.logical = each.logical;
        output.mode = each.mode;
        places.push_back(output.DevicePlace(2.0));
    }
    for (std::size_t a = 0; a < places.size(); ++a) {
        for (std::size_t b = a + 1; b < places.size(); ++b) {
            EXPECT_FALSE(places[a].intersects(places[b])) << a << " " << b;
            EXPECT_LT(places[a].left(), places[b].left());
        }
    }
}

// A cut-down GET_TREE answer: two windows of one program with one title on the output
// HEADLESS-2, the second focused, and a floating X11 window on HEADLESS-1.
const char kTree[] = R"({"type": "root", "nodes": [
  {"type": "output", "name": "HEADLESS-1", "nodes": [{"type": "workspace", "nodes": [],
    "floating_nodes": [{"type": "floating_con", "pid": 7, "name": "xterm", "app_id": null,
      "window_properties": {"class": "XTerm", "instance": "xterm"}, "visible": true,
      "focused": false, "rect": {"x": 10, "y": 35, "width": 324, "height": 202},
      "deco_rect": {"x": 10, "y": 10, "width": 324, "height": 25}}]}]},
  {"type": "output", "name": "HEADLESS-2", "nodes": [{"type": "workspace", "nodes": [
    {"type": "con", "pid": 8, "name": "Notes", "app_id": "notes", "visible": false,
     "focused": false, "rect": {"x": 1280, "y": 0, "width": 640, "height": 720},
     "deco_rect": {"x": 0, "y": 0, "width": 0, "height": 0}},
    {"type": "con", "pid": 9, "name": "Notes", "app_id": "notes", "visible": true,
     "focused": true, "rect": {"x": 1920, "y": 25, "width": 640, "height": 695},
     "deco_rect": {"x": 640, "y": 0, "width": 640, "height": 25}}]}]}]})";

TEST(SwayTree, FindsTheWindowOfAnAppAndTitleWithItsTitleBar) {
    const QJsonObject tree = QJsonDocument::fromJson(kTree).object();
    const struct {
        const char* appId;
        const char* title;
        QRect logical;
        const char* output;
    } cases[] = {
        {"notes", "Notes", QRect(1920, 0, 640, 720), "HEADLESS-2"}, // the focused one of two
        {"XTerm", "xterm", QRect(10, 10, 324, 227), "HEADLESS-1"},  // an X11 class, floating
        {"", "xterm", QRect(10, 10, 324, 227), "HEADLESS-1"},       // no application id
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const std::optional<SwayPlace> place =
            FindSwayWindow(tree, QString::fromUtf8(c.appId), QString::fromUtf8(c.title));
        ASSERT_TRUE(place);
        EXPECT_EQ(place->logical, c.logical);
        EXPECT_EQ(place->output, QString::fromUtf8(c.output));
    }
    EXPECT_FALSE(FindSwayWindow(tree, QStringLiteral("notes"), QStringLiteral("xterm")));
    EXPECT_FALSE(FindSwayWindow(tree, QStringLiteral("notes"), QStringLiteral("Note")));
    EXPECT_FALSE(FindSwayWindow(QJsonObject(), QStringLiteral("notes"), QStringLiteral("Notes")));
}

} // namespace
} // namespace tw::platform
