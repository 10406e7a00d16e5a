# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Sonavista developers

# Fails with both lists, and what is missing or extra, when the files found are not the expected.
function(compare_file_lists what expected found)
    list(SORT expected)
    list(SORT found)
    if(expected STREQUAL found)
        return()
    endif()
    set(missing ${expected})
    list(REMOVE_ITEM missing ${found})
    set(extra ${found})
    list(REMOVE_ITEM extra ${expected})
    list(JOIN missing "\n  " missing)
    list(JOIN extra "\n  " extra)
    message(FATAL_ERROR "${what} differs from installed_files.txt\nmissing:\n  ${missing}\nextra:\n  ${extra}")
endfunction()
