# Runs one scripted flow headless in an empty data directory. A script may start from prepared
# files: lines "# file NAME" followed by "# | TEXT" lines write NAME in the data directory first
# (each "# |" line is one line of the file; "# |" alone is an empty line; "# nofinal" drops the
# last line feed). A relative path a script picks is taken from WORK, so "# file ../outside/X"
# prepares a file outside the data directory that `pick "outside/X"` chooses.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(STRINGS ${SCRIPT} lines ENCODING UTF-8)
set(current "")
set(content "")
foreach(line IN LISTS lines)
    if(line MATCHES "^# file (.+)$")
        if(current)
            file(WRITE ${WORK}/data/${current} "${content}")
        endif()
        set(current ${CMAKE_MATCH_1})
        set(content "")
    elseif(line MATCHES "^# \\|( (.*))?$" AND current)
        string(APPEND content "${CMAKE_MATCH_2}\n")
    elseif(line STREQUAL "# nofinal" AND current)
        string(REGEX REPLACE "\n$" "" content "${content}")
    endif()
endforeach()
if(current)
    file(WRITE ${WORK}/data/${current} "${content}")
endif()
# WINDOW=1 runs the script in the window (on Qt's offscreen platform) instead of headless.
if(WINDOW)
    set(ENV{QT_QPA_PLATFORM} offscreen)
    set(mode "")
else()
    set(mode --headless)
endif()
execute_process(COMMAND ${APP} ${mode} --data-dir ${WORK}/data --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} ended with status ${status}\n${out}\n${err}")
endif()
