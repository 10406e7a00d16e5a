# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# Builds the Debian package with cpack and reads it back with dpkg-deb: its files must be
# installed_files.txt under /usr, and its control fields those an apt install relies on.
# Run with -D CPACK=... -D CONFIG=<build>/CPackConfig.cmake -D WORK_DIR=... -D VERSION=... -D EXPECTED=...
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/compare_file_lists.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CPACK}" --config "${CONFIG}" -G DEB -B "${WORK_DIR}"
                RESULT_VARIABLE cpack_result OUTPUT_VARIABLE cpack_output ERROR_VARIABLE cpack_output)
if(NOT cpack_result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${cpack_output}")
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb "${WORK_DIR}/sonavista_${VERSION}_${architecture}.deb")
if(NOT EXISTS "${deb}")
    file(GLOB made "${WORK_DIR}/*.deb")
    message(FATAL_ERROR "no ${deb}; cpack made: ${made}")
endif()

# dpkg-deb <action> <the package> [fields...]
function(dpkg_deb out action)
    execute_process(COMMAND dpkg-deb ${action} "${deb}" ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                    ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-deb ${action} ${ARGN} failed:\n${error}")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

# Contents: "-rwxr-xr-x root/root 123 2026-12-13 12:00 ./usr/bin/sonavista", one line a file.
dpkg_deb(listing -c)
string(REPLACE "\n" ";" listing "${listing}")
set(packaged "")
foreach(line IN LISTS listing)
    if(NOT line MATCHES "^-([rwx-]+) root/root +[0-9]+ [^ ]+ [^ ]+ \\./usr/(.+)$")
        continue()
    endif()
    set(mode "${CMAKE_MATCH_1}")
    set(path "${CMAKE_MATCH_2}")
    list(APPEND packaged "${path}")
    if(path MATCHES "^bin/")
        set(expected_mode "rwxr-xr-x")
    else()
        set(expected_mode "rw-r--r--")
    endif()
    if(NOT mode STREQUAL expected_mode)
        message(SEND_ERROR "/usr/${path} has mode ${mode}, not ${expected_mode}")
    endif()
endforeach()
file(STRINGS "${EXPECTED}" expected)
compare_file_lists("The package's file list" "${expected}" "${packaged}")

function(control_field out name)
    dpkg_deb(value -f "${name}")
    string(STRIP "${value}" value)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

foreach(field_and_value IN ITEMS
        "Package=sonavista"
        "Version=${VERSION}"
        "Architecture=${architecture}"
        "Maintainer=Sonavista developers <feedback@sonavista.org>"
        "Section=sound"
        "Recommends=xdg-utils, qt6-wayland, qt6-translations-l10n")
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${field_and_value}")
    control_field(value "${CMAKE_MATCH_1}")
    if(NOT value STREQUAL CMAKE_MATCH_2)
        message(SEND_ERROR "${CMAKE_MATCH_1}: \"${value}\", expected \"${CMAKE_MATCH_2}\"")
    endif()
endforeach()

# Depends: "libc6 (>= 2.34), libqt6core6 (>= 6.4.0), ..."; the names matter, the versions are
# dpkg-shlibdeps' to choose.
control_field(depends Depends)
string(REGEX REPLACE " *\\([^)]*\\)" "" depends_names "${depends}")
string(REPLACE ", " ";" depends_names "${depends_names}")
foreach(needed IN ITEMS libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins)
    if(NOT needed IN_LIST depends_names)
        message(SEND_ERROR "Depends lacks ${needed}: ${depends}")
    endif()
endforeach()
foreach(name IN LISTS depends_names)
    if(name MATCHES "-dev$")
        message(SEND_ERROR "Depends names a development package: ${name}")
    endif()
endforeach()
