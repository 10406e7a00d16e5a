# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# Installs the build into an empty prefix and compares the files that arrive with
# installed_files.txt. Run with -D BUILD_DIR=... -D PREFIX=... -D EXPECTED=...
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/compare_file_lists.cmake")

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE install_result OUTPUT_VARIABLE install_output ERROR_VARIABLE install_output)
if(NOT install_result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${install_output}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
file(STRINGS "${EXPECTED}" expected)
compare_file_lists("The installed tree" "${expected}" "${installed}")

# The desktop entry starts the installed program and names the installed icon at every size.
file(GLOB desktop_entries "${PREFIX}/share/applications/*.desktop")
foreach(desktop_entry IN LISTS desktop_entries)
    file(STRINGS "${desktop_entry}" exec REGEX "^Exec=")
    file(STRINGS "${desktop_entry}" icon REGEX "^Icon=")
    string(REGEX REPLACE "^Exec=([^ ]+).*$" "\\1" program "${exec}")
    string(REGEX REPLACE "^Icon=" "" icon "${icon}")
    foreach(needed IN ITEMS "bin/${program}" "share/icons/hicolor/16x16/apps/${icon}.png"
                            "share/icons/hicolor/32x32/apps/${icon}.png" "share/icons/hicolor/48x48/apps/${icon}.png"
                            "share/icons/hicolor/scalable/apps/${icon}.svg")
        if(NOT EXISTS "${PREFIX}/${needed}")
            message(SEND_ERROR "${desktop_entry} names ${needed}, which is not installed")
        endif()
    endforeach()
endforeach()
