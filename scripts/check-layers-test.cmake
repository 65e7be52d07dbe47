# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check (check-layers.cmake) on small trees: one that keeps to the layers,
# and the same tree with one fault planted in each of the others.
#   cmake -DWORK=<scratch folder> -P scripts/check-layers-test.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT WORK)
  message(FATAL_ERROR "usage: cmake -DWORK=<scratch folder> -P check-layers-test.cmake")
endif()
set(check "${CMAKE_CURRENT_LIST_DIR}/check-layers.cmake")

# Files as path, then content (never empty). It includes downwards only, keeps Qt to the
# adapters in qt/ and the windows, lets tests/e2e include anything, and holds a build
# tree whose generated files would break every rule.
set(sound_tree
  "platform/numbers.h" "#include <string>"
  "qt/widgets.h" "#include <QWidget>"
  "qt/widget_canvas.h" "#include \"qt/widgets.h\""
  "platform/raster/raster.h" "#include \"platform/numbers.h\""
  "model/records.h" "#include \"platform/numbers.h\"\n#include <vector>"
  "engine/geometry.h" "#include \"model/records.h\"\n#include \"raster/raster.h\""
  "engine/geometry.cpp" "#include \"geometry.h\"\n#include \"../model/records.h\""
  "render/redraw.cpp" "#include \"engine/geometry.h\"\n#include \"generated_table.inc\""
  "mainwindow/window.h" "#include \"qt/widget_canvas.h\"\n#include <QMainWindow>"
  "mainwindow/window.cpp" "#include \"window.h\""
  "web/shell.cpp" "#include \"mainwindow/window.h\""
  "web/core/page.cpp" "#include \"render/redraw.h\""
  "tests/e2e/drive.cpp" "#include \"mainwindow/window.h\"\n#include <QTest>"
  "build/CMakeCache.txt" "# a build tree"
  "build/gadgets/moc_window.cpp" "#include <QObject>\n#include \"mainwindow/window.h\"")

set(failures "")
# Writes the sound tree with `extra_files` added as `name`, and runs the check on it:
# it must pass when `expected` is empty, otherwise fail and print `expected`.
function(expect name expected)
  set(tree "${WORK}/${name}")
  file(REMOVE_RECURSE "${tree}")
  set(files ${sound_tree} ${ARGN})
  while(files)
    list(POP_FRONT files path content)
    file(WRITE "${tree}/${path}" "${content}\n")
  endwhile()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${tree} -P "${check}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "")
    if(NOT status EQUAL 0)
      list(APPEND failures "${name}: refused a sound tree:\n${output}")
    endif()
  else()
    string(FIND "${output}" "${expected}" at)
    if(status EQUAL 0 OR at EQUAL -1)
      list(APPEND failures "${name}: expected a failure saying\n  ${expected}\nbut got:\n${output}")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

expect(sound "")
expect(upwards "model/table.cpp includes engine/geometry.h: model may not include engine"
       "model/table.cpp" "#include \"engine/geometry.h\"")
expect(upwards_relative "model/table.cpp includes engine/geometry.h: model may not include engine"
       "model/table.cpp" "#include \"../engine/geometry.h\"")
expect(nearest_row "web/core/page2.cpp includes mainwindow/window.h: web/core may not include mainwindow"
       "web/core/page2.cpp" "#include \"mainwindow/window.h\"")
expect(qt_header "engine/run.cpp includes the Qt header <QString>, which engine may not"
       "engine/run.cpp" "#include <vector>\n#include <QString>")
expect(qt_header_in_raster "platform/raster/text.h includes the Qt header <QtGui/QFont>"
       "platform/raster/text.h" "#include <QtGui/QFont>")
expect(qt_in_platform "platform/dialogs.h includes the Qt header <QDialog>, which platform may not"
       "platform/dialogs.h" "#include <QDialog>")
expect(qt_two_headers_down "web/core/picture.cpp includes exporting/picture.h, which brings in Qt"
       "exporting/picture.h" "#include \"qt/widget_canvas.h\""
       "web/core/picture.cpp" "#include \"exporting/picture.h\"")
expect(beside "tools/page.cpp includes editor/names.h: tools may not include editor"
       "editor/names.h" "int names;"
       "tools/page.cpp" "#include \"editor/names.h\"")
expect(folder_without_row "gadgets/tool.cpp: its folder 'gadgets' has no row in the layer table"
       "gadgets/tool.cpp" "int tool;")

if(failures)
  list(JOIN failures "\n" report)
  message(FATAL_ERROR "${report}")
endif()
