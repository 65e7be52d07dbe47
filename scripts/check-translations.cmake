# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text of the sources has no finished translation in a .ts file: lupdate
# brings a copy of the file up to date with the sources, and the copy must then hold
# no unfinished, empty or vanished entry (a text lupdate adds is unfinished).
#   cmake -DLUPDATE=<lupdate> -DTS=<file.ts> -DSOURCES=<file listing the sources>
#         -DWORK=<scratch folder> [-DINCLUDE=<include folder>] -P scripts/check-translations.cmake
cmake_minimum_required(VERSION 3.25)
foreach(argument LUPDATE TS SOURCES WORK)
  if(NOT ${argument})
    message(FATAL_ERROR "usage: cmake -DLUPDATE=... -DTS=... -DSOURCES=... -DWORK=... "
                        "-P check-translations.cmake")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
get_filename_component(ts_name "${TS}" NAME)
set(copy "${WORK}/${ts_name}")
file(COPY_FILE "${TS}" "${copy}")
set(include_option "")
if(INCLUDE)
  set(include_option "-I${INCLUDE}")
endif()
# QUARNEX_TEXT marks the texts of the plain C++ core (platform/interface_text.h).
execute_process(COMMAND "${LUPDATE}" -locations none -silent ${include_option}
                        -tr-function-alias QT_TRANSLATE_NOOP+=QUARNEX_TEXT "@${SOURCES}" -ts "${copy}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
if(output MATCHES "[Ww]arning|[Ee]rror")
  message(FATAL_ERROR "lupdate complained:\n${output}")
endif()

file(READ "${copy}" ts)
string(REGEX MATCHALL "<message>([^<]|<[^/]|</[^m])*</message>" messages "${ts}")
set(faults 0)
foreach(message IN LISTS messages)
  if(message MATCHES "type=\"(unfinished|vanished|obsolete)\"|<translation></translation>|<translation/>")
    set(kind "${CMAKE_MATCH_1}")
    if(kind STREQUAL "")
      set(kind "empty")
    endif()
    string(REGEX MATCH "<source>[^<]*</source>" source "${message}")
    message("${ts_name}: ${kind} ${source}")
    math(EXPR faults "${faults} + 1")
  endif()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} text(s) without a finished translation in ${ts_name} "
                      "(cmake --build build --target update_translations, then translate them)")
endif()
