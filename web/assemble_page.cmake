# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Puts the page together: the template with the style sheet and every script inlined,
# each script in its own element, so that the one file works from file:// without
# any request. The page also holds its own skeleton (the element quarnex-skeleton):
# the page with the content of every script and style element left out, so that the
# page can write its template again, byte for byte, from its elements' texts.
#   cmake -DTEMPLATE=page.html -DSTYLE=page.css "-DSCRIPTS=a.js|b.js" -DOUT=page.html
#         -P assemble_page.cmake
set(experiment_element
    "<script id=\"quarnex-experiment\" type=\"application/x-quarnex-experiment\"></script>")

# Where the skeleton leaves an element's text out; the page's script uses the same.
set(hole "@QUARNEX-ELEMENT-TEXT@")
set(skeleton_element_start "<script id=\"quarnex-skeleton\" type=\"application/json\">")

file(READ "${TEMPLATE}" page)
file(READ "${STYLE}" style)
set(style_element "<style>\n/* @STYLE@ */\n</style>")
string(FIND "${page}" "${style_element}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the template has no style element as written: ${style_element}")
endif()
string(REPLACE "${style_element}" "<style>${hole}</style>" skeleton "${page}")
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
  string(APPEND skeleton_scripts "<script>${hole}</script>\n")
endforeach()
string(REPLACE "<!-- @SCRIPTS@ -->\n" "${scripts}" page "${page}")
string(REPLACE "<!-- @SCRIPTS@ -->\n" "${skeleton_scripts}" skeleton "${skeleton}")
foreach(text IN ITEMS "${style}" "${scripts}")
  string(FIND "${text}" "${hole}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the page's style or scripts hold ${hole}")
  endif()
endforeach()

# The skeleton goes in after the experiment element, as a JSON string in which no
# "<" can end the element.
set(skeleton_element "${skeleton_element_start}${hole}</script>\n")
string(REPLACE "${experiment_element}\n" "${experiment_element}\n${skeleton_element}" skeleton "${skeleton}")
string(REPLACE "\\" "\\\\" json "${skeleton}")
string(REPLACE "\"" "\\\"" json "${json}")
string(REPLACE "\n" "\\n" json "${json}")
string(REPLACE "\t" "\\t" json "${json}")
string(REPLACE "<" "\\u003c" json "${json}")
string(REPLACE "${experiment_element}\n" "${experiment_element}\n${skeleton_element_start}\"${json}\"</script>\n" page "${page}")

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
