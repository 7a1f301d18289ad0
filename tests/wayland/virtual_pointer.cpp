// A pointer for the Wayland tests: the seat of a headless compositor has none until a client
// offers one. Reads one command a line from stdin and answers "ok" once the compositor has
// taken it, or "error: ..." for a line it does not understand:
//
//   move_abs X Y                              a desktop position in logical pixels (fractions too)
//   button left|right|middle press|release
//   quit
//
//   virtual_pointer LEFT TOP WIDTH HEIGHT     the layout's extent in logical pixels

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

struct Globals {
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
    wl_seat* seat = nullptr;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t /*version*/) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}

void GlobalRemove(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryListener{Global, GlobalRemove};

// Absolute positions go over the wire as fractions of the extent; this many steps per logical
// pixel keep the fractional positions a scaled output's device pixels need.
constexpr double kStepsPerPixel = 256;

uint32_t NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

uint32_t Steps(double position, double origin, double length) {
    const double steps = std::lround((position - origin) * kStepsPerPixel);
    return static_cast<uint32_t>(std::clamp(steps, 0.0, length * kStepsPerPixel));
}

const std::map<std::string, uint32_t> kButtons{
    {"left", BTN_LEFT}, {"right", BTN_RIGHT}, {"middle", BTN_MIDDLE}};
const std::map<std::string, wl_pointer_button_state> kButtonStates{
    {"press", WL_POINTER_BUTTON_STATE_PRESSED}, {"release", WL_POINTER_BUTTON_STATE_RELEASED}};

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s LEFT TOP WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const double left = std::atof(argv[1]), top = std::atof(argv[2]);
    const double width = std::atof(argv[3]), height = std::atof(argv[4]);

    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "virtual_pointer: no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.manager) {
        std::fprintf(stderr, "virtual_pointer: the compositor offers no virtual pointers\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "quit")
            break;
        if (command == "move_abs") {
            double x = 0, y = 0;
            if (!(words >> x >> y)) {
                std::cout << "error: move_abs X Y" << std::endl;
                continue;
            }
            zwlr_virtual_pointer_v1_motion_absolute(pointer, NowMs(), Steps(x, left, width),
                                                    Steps(y, top, height),
                                                    static_cast<uint32_t>(width * kStepsPerPixel),
                                                    static_cast<uint32_t>(height * kStepsPerPixel));
        } else if (command == "button") {
            std::string button, state;
            words >> button >> state;
            if (!kButtons.contains(button) || !kButtonStates.contains(state)) {
                std::cout << "error: button left|right|middle press|release" << std::endl;
                continue;
            }
            zwlr_virtual_pointer_v1_button(pointer, NowMs(), kButtons.at(button),
                                           kButtonStates.at(state));
        } else {
            std::cout << "error: unknown command " << command << std::endl;
            continue;
        }
        zwlr_virtual_pointer_v1_frame(pointer);
        // Answered once the compositor has handled the requests before the round trip.
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "virtual_pointer: the compositor went away\n");
            return 1;
        }
        std::cout << "ok" << std::endl;
    }

    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
    if (globals.seat)
        wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
