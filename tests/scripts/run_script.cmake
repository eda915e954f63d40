# Runs one scripted flow headless in an empty data directory. A script may start from prepared
# files: lines "# file NAME" followed by "# | TEXT" lines write NAME in the data directory first
# (each "# |" line is one line of the file; "# |" alone is an empty line; "# nofinal" drops the
# last line feed). A relative path a script picks is taken from WORK, so "# file ../outside/X"
# prepares a file outside the data directory that `pick "outside/X"` chooses. A line
# "# numbered NAME N TEXT" writes NAME with N lines, "TEXT 0" to "TEXT N-1", for a file too long
# to write out.
#
# After the run, a line "# compare NAME EXPECTED" compares the data directory's file NAME with
# the hand-written file EXPECTED beside the script (a failure shows the lines that differ); a line
# "# restart SCRIPT" then runs the app again on the same data directory with SCRIPT (beside the
# script, named other than *.txt so that it is no flow of its own), as a restart would.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(STRINGS ${SCRIPT} lines ENCODING UTF-8)
set(current "")
set(content "")
set(compares "")
set(restarts "")
get_filename_component(here ${SCRIPT} DIRECTORY)
foreach(line IN LISTS lines)
    if(line MATCHES "^# compare ([^ ]+) ([^ ]+)$")
        list(APPEND compares "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}")
    elseif(line MATCHES "^# restart ([^ ]+)$")
        list(APPEND restarts "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^# numbered ([^ ]+) ([0-9]+) (.+)$")
        set(numbered "")
        math(EXPR last "${CMAKE_MATCH_2} - 1")
        foreach(i RANGE ${last})
            string(APPEND numbered "${CMAKE_MATCH_3} ${i}\n")
        endforeach()
        file(WRITE ${WORK}/data/${CMAKE_MATCH_1} "${numbered}")
    elseif(line MATCHES "^# file (.+)$")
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
foreach(pair IN LISTS compares)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 expected)
    if(NOT EXISTS ${WORK}/data/${name})
        message(FATAL_ERROR "${SCRIPT}: ${name} was not written")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${here}/${expected} ${WORK}/data/${name}
                    RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        # The lines that differ, numbered, where a diff tool is at hand.
        find_program(DIFF diff)
        set(shown "")
        if(DIFF)
            execute_process(COMMAND ${DIFF} ${here}/${expected} ${WORK}/data/${name}
                            OUTPUT_VARIABLE shown)
        endif()
        message(FATAL_ERROR "${name} differs from ${expected}:\n${shown}")
    endif()
endforeach()
foreach(restart IN LISTS restarts)
    execute_process(COMMAND ${APP} ${mode} --data-dir ${WORK}/data --script ${here}/${restart}
                    WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${restart} (after a restart) ended with status ${status}\n${out}\n${err}")
    endif()
endforeach()
