# Precompiled headers. Most of a test file's or a window's compile time goes
# to parsing the same heavy headers (GoogleTest and GoogleMock, Qt Widgets):
# each family parses them once, in a small target of its own, and the other
# targets of the family reuse that precompiled header. The reusing targets
# must be compiled with the same options as the one that built it (GCC
# refuses a precompiled header built otherwise, and -Werror turns its
# -Winvalid-pch warning into an error, so a mismatch cannot pass unseen).
set(TAVORIX_PCH_DIR ${CMAKE_CURRENT_LIST_DIR})

# GoogleTest and GoogleMock, for the engine tests (no Qt: Qt's targets build
# position-independent code, which a precompiled header must match).
function(tavorix_gtest_pch_target)
  if(TARGET tavorix_gtest_pch)
    return()
  endif()
  add_library(tavorix_gtest_pch OBJECT ${TAVORIX_PCH_DIR}/pch_anchor.cpp)
  target_link_libraries(tavorix_gtest_pch PRIVATE GTest::gtest GTest::gmock tavorix_warnings)
  target_precompile_headers(tavorix_gtest_pch PRIVATE
    <gmock/gmock.h> <gtest/gtest.h>
    <algorithm> <cstdint> <filesystem> <fstream> <map> <memory> <optional> <sstream> <string> <string_view>
    <vector>)
endfunction()

function(tavorix_gtest_precompiled_headers target)
  tavorix_gtest_pch_target()
  target_precompile_headers(${target} REUSE_FROM tavorix_gtest_pch)
endfunction()

# Qt Widgets, for the window libraries and the window tests. The header is
# built with the macros of Qt Widgets alone: a target may define more (Qt
# Print Support, Qt Test), none fewer.
function(tavorix_qt_pch_target)
  if(TARGET tavorix_qt_pch)
    return()
  endif()
  add_library(tavorix_qt_pch OBJECT ${TAVORIX_PCH_DIR}/pch_anchor.cpp)
  target_link_libraries(tavorix_qt_pch PRIVATE Qt6::Widgets tavorix_warnings)
  target_precompile_headers(tavorix_qt_pch PRIVATE
    <QAction> <QApplication> <QCheckBox> <QClipboard> <QComboBox> <QDialog> <QGroupBox> <QHBoxLayout> <QImage>
    <QLabel> <QLineEdit> <QMenu> <QMenuBar> <QPainter> <QPlainTextEdit> <QPointer> <QPushButton> <QRadioButton>
    <QScrollBar> <QSpinBox> <QTableWidget> <QTimer> <QToolButton> <QVBoxLayout> <QWidget>
    <string> <vector>)
endfunction()

function(tavorix_qt_precompiled_headers target)
  tavorix_qt_pch_target()
  target_precompile_headers(${target} REUSE_FROM tavorix_qt_pch)
endfunction()
