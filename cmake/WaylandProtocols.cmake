# Wayland protocol code generated with wayland-scanner from the protocols' XML at build time.
# Debian ships the wlroots protocols' XML only inside the Rust bindings' source package
# (librust-wayland-protocols-dev); any version folder of it will do.
#
# Sets TINTWISE_WAYLAND_FOUND when the client library and wayland-scanner are there, and
# TINTWISE_WLR_PROTOCOLS_DIR (a cache path) to the folder of the wlroots protocols.
include_guard(GLOBAL)

find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
    # Global: the backend's tests read the client library's headers too.
    pkg_check_modules(WAYLAND_CLIENT IMPORTED_TARGET GLOBAL wayland-client)
    pkg_get_variable(WAYLAND_SCANNER wayland-scanner wayland_scanner)
    pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
endif()
if(WAYLAND_CLIENT_FOUND AND WAYLAND_SCANNER)
    set(TINTWISE_WAYLAND_FOUND TRUE)
else()
    set(TINTWISE_WAYLAND_FOUND FALSE)
endif()

file(GLOB wlr_protocol_dirs LIST_DIRECTORIES true
    /usr/share/cargo/registry/wayland-protocols-*/wlr-protocols/unstable)
set(wlr_protocols_default "")
if(wlr_protocol_dirs)
    list(SORT wlr_protocol_dirs COMPARE NATURAL ORDER DESCENDING)
    list(GET wlr_protocol_dirs 0 wlr_protocols_default)
endif()
set(TINTWISE_WLR_PROTOCOLS_DIR "${wlr_protocols_default}" CACHE PATH
    "Folder holding the wlroots protocols' XML (wlr-*-unstable-v1.xml)")

# tintwise_wayland_protocols(TARGET XML...): an object library of the client code of the given
# protocol files, with their headers on its include path; FALSE in TINTWISE_WAYLAND_FOUND when a
# file is missing, and then no target.
function(tintwise_wayland_protocols target)
    foreach(xml IN LISTS ARGN)
        if(NOT EXISTS "${xml}")
            message(STATUS "Wayland protocol file missing: ${xml}")
            set(TINTWISE_WAYLAND_FOUND FALSE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target})
    set(sources)
    foreach(xml IN LISTS ARGN)
        get_filename_component(protocol ${xml} NAME_WE)
        add_custom_command(
            OUTPUT ${generated}/${protocol}-client-protocol.h ${generated}/${protocol}-protocol.c
            COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
            COMMAND ${WAYLAND_SCANNER} client-header
                    ${xml} ${generated}/${protocol}-client-protocol.h
            COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${generated}/${protocol}-protocol.c
            DEPENDS ${xml}
            VERBATIM)
        list(APPEND sources ${generated}/${protocol}-client-protocol.h
            ${generated}/${protocol}-protocol.c)
    endforeach()
    # Generated C: compiled without the project's warnings, which are for our own code.
    add_library(${target} OBJECT ${sources})
    target_include_directories(${target} PUBLIC ${generated})
    target_link_libraries(${target} PUBLIC PkgConfig::WAYLAND_CLIENT)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON AUTOMOC OFF)
endfunction()
