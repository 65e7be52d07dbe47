# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Puts the page together: the template with the style sheet and every script inlined,
# each script in its own element, so that the one file works from file:// without
# any request.
#   cmake -DTEMPLATE=page.html -DSTYLE=page.css "-DSCRIPTS=a.js|b.js" -DOUT=page.html
#         -P assemble_page.cmake
set(experiment_element
    "<script id=\"quarnex-experiment\" type=\"application/x-quarnex-experiment\"></script>")

file(READ "${TEMPLATE}" page)
file(READ "${STYLE}" style)
string(REPLACE "/* @STYLE@ */" "${style}" page "${page}")

string(REPLACE "|" ";" script_files "${SCRIPTS}")
set(scripts "")
foreach(script IN LISTS script_files)
  file(READ "${script}" text)
  string(TOLOWER "${text}" lower)
  # Inside a script element these would end it early or change how it is read.
  foreach(forbidden "</script" "<!--")
    string(FIND "${lower}" "${forbidden}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${script} holds \"${forbidden}\", which cannot stand in a page's script")
    endif()
  endforeach()
  string(FIND "${text}" "${experiment_element}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${script} holds the experiment element")
  endif()
  string(APPEND scripts "<script>\n${text}</script>\n")
endforeach()
string(REPLACE "<!-- @SCRIPTS@ -->\n" "${scripts}" page "${page}")

# The page writers put the experiment into this element; there must be exactly one.
string(REPLACE "${experiment_element}" "" without "${page}")
string(LENGTH "${page}" length)
string(LENGTH "${without}" length_without)
string(LENGTH "${experiment_element}" element_length)
math(EXPR count "(${length} - ${length_without}) / ${element_length}")
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the page holds ${count} experiment elements instead of one")
endif()
file(WRITE "${OUT}" "${page}")
