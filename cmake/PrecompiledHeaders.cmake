# Qt's and GoogleTest's headers are most of the compile time of a source that uses them, so they
# are compiled once per build tree and shared. Sharing (REUSE_FROM) needs the same compile flags
# on both sides, hence one set per kind of target: Qt code, tests of the Qt-free code, and tests
# of Qt code. -Winvalid-pch turns a set the compiler refuses into a warning, so a warnings-as-errors
# build notices when sharing stops working instead of silently compiling everything in full.
option(TINTWISE_PRECOMPILED_HEADERS "Share precompiled Qt and GoogleTest headers" ON)

set(tintwise_std_headers <algorithm> <array> <cstdint> <functional> <memory> <optional> <string>
    <string_view> <vector>)
set(tintwise_qt_headers <QAction> <QApplication> <QComboBox> <QDialog> <QDir> <QFile> <QGroupBox>
    <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QPainter> <QPointer> <QPushButton> <QScreen>
    <QString> <QTimer> <QWidget>)
set(tintwise_gtest_headers <gtest/gtest.h>)

# One set: a target of its own that only compiles the headers, built when a user needs it.
function(tintwise_precompiled_header_set name)
    cmake_parse_arguments(PARSE_ARGV 1 set "" "" "LINK;HEADERS")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/precompiled_headers.cpp)
    target_link_libraries(${name} PRIVATE ${set_LINK})
    target_precompile_headers(${name} PRIVATE ${set_HEADERS})
    target_compile_options(${name} PRIVATE -fPIC)
    tintwise_warnings(${name})
endfunction()

if(TINTWISE_PRECOMPILED_HEADERS)
    tintwise_precompiled_header_set(tintwise_pch_qt
        LINK Qt6::Widgets
        HEADERS ${tintwise_std_headers} ${tintwise_qt_headers})
endif()

# Sets used by the tests only; made when the tests are built.
function(tintwise_precompiled_test_header_sets)
    if(TINTWISE_PRECOMPILED_HEADERS)
        tintwise_precompiled_header_set(tintwise_pch_gtest
            LINK GTest::gtest
            HEADERS ${tintwise_std_headers} ${tintwise_gtest_headers})
        # Not Qt's test library: it defines each test's own folders, which no two targets share.
        tintwise_precompiled_header_set(tintwise_pch_qt_gtest
            LINK Qt6::Widgets GTest::gtest
            HEADERS ${tintwise_std_headers} ${tintwise_qt_headers} ${tintwise_gtest_headers})
    endif()
endfunction()

# kind: QT for Qt code, GTEST for tests of the Qt-free code, QT_GTEST for tests of Qt code. A test
# of Qt code gets Qt's widgets linked, so its defines match the shared set.
function(tintwise_precompiled_headers target kind)
    if(NOT TINTWISE_PRECOMPILED_HEADERS)
        return()
    endif()
    string(TOLOWER ${kind} kind)
    if(kind STREQUAL "qt_gtest")
        target_link_libraries(${target} PRIVATE Qt6::Widgets)
    endif()
    target_precompile_headers(${target} REUSE_FROM tintwise_pch_${kind})
    # Qt's code is position-independent, so the sets are, and so are all their users.
    target_compile_options(${target} PRIVATE -fPIC -Winvalid-pch)
endfunction()
