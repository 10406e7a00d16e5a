# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# The toolchain of the windows preset: the static Qt for Windows that tools/setup-windows
# builds into a cache outside the clone and links at build/qt-windows, with the cross
# compiler it was built with; and Wine, through tools/windows/wine-run, as what runs the
# programs built here (the tests among them) in the project's prefix with its settings.
get_filename_component(sonavista_qt_link "${CMAKE_CURRENT_LIST_DIR}/../../build/qt-windows" ABSOLUTE)
set(sonavista_qt_toolchain "${sonavista_qt_link}/lib/cmake/Qt6/qt.toolchain.cmake")
if(NOT EXISTS "${sonavista_qt_toolchain}")
    # The link outlives the cache it points into; clearing ~/.cache leaves it dangling.
    if(IS_SYMLINK "${sonavista_qt_link}")
        file(READ_SYMLINK "${sonavista_qt_link}" sonavista_qt_target)
        set(sonavista_qt_where "${sonavista_qt_link} points to ${sonavista_qt_target}, which holds no Qt")
    else()
        set(sonavista_qt_where "there is no ${sonavista_qt_link}")
    endif()
    message(FATAL_ERROR "Qt for Windows not found: ${sonavista_qt_where}. "
                        "Run tools/setup-windows, which builds it (or takes it from the cache) and links it there.")
endif()
include("${sonavista_qt_toolchain}")
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run")
