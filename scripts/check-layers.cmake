# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file includes a header of a layer above its own, or when a file of a
# core folder reaches a Qt header, itself or through the project's headers it includes.
#   cmake -DROOT=<source tree> -P scripts/check-layers.cmake
# Build trees (folders with a CMakeCache.txt), node_modules and hidden folders are
# left out.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check-layers.cmake")
endif()

# The layers from the bottom up. Each folder may include its own headers and those of
# the folders on its row; a folder without a row takes the row of the nearest folder
# above it that has one (tests/e2e that of tests). "*" allows every folder.
set(core "numeric platform platform/raster model engine render editing")
set(layer_rows
  "numeric:"
  "translations:"
  "product:         numeric platform"
  "platform:        numeric platform/raster"
  "platform/raster: numeric platform"
  "model:           numeric platform platform/raster"
  "engine:          numeric platform platform/raster model"
  "render:          numeric platform platform/raster model engine"
  "editing:         ${core}"
  "qt:              ${core} translations product"
  "dialogs:         ${core} qt product"
  "mainwindow:      ${core} qt dialogs product"
  "exporting:       ${core} qt product"
  "tools:           ${core} qt exporting product"
  "player:          ${core} qt dialogs mainwindow exporting product"
  "editor:          ${core} qt dialogs mainwindow exporting product"
  "web:             ${core} qt dialogs mainwindow exporting player editor product web/core"
  "web/core:        ${core} exporting"
  "tests:           *"
  "bench:           *"
  "fuzz:            *")
# The folders that build without Qt: neither their files nor the project headers
# those include name a Qt header.
set(qt_free_folders numeric product platform model engine render editing web/core)
set(qt_header_pattern "^(Qt[A-Za-z]*/)?Q[A-Za-z]|^q[a-z0-9_]*\\.h$")

set(folders "")
foreach(row IN LISTS layer_rows)
  string(REGEX MATCH "^([^:]+):(.*)$" matched "${row}")
  string(STRIP "${CMAKE_MATCH_2}" allowed)
  separate_arguments(allowed UNIX_COMMAND "${allowed}")
  list(APPEND folders "${CMAKE_MATCH_1}")
  set("allowed_${CMAKE_MATCH_1}" ${CMAKE_MATCH_1} ${allowed})
endforeach()

# The folder whose row governs `path`, or "" when none does.
function(layer_of path out)
  get_filename_component(dir "${path}" DIRECTORY)
  while(NOT dir STREQUAL "")
    if(dir IN_LIST folders)
      set(${out} "${dir}" PARENT_SCOPE)
      return()
    endif()
    get_filename_component(dir "${dir}" DIRECTORY)
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE found RELATIVE "${ROOT}" LIST_DIRECTORIES false
     "${ROOT}/*.cpp" "${ROOT}/*.h" "${ROOT}/*.inc" "${ROOT}/*/CMakeCache.txt")
set(build_trees "")
foreach(path IN LISTS found)
  if(path MATCHES "(^|/)CMakeCache\\.txt$")
    get_filename_component(tree "${path}" DIRECTORY)
    list(APPEND build_trees "${tree}/")
  endif()
endforeach()
set(sources "")
foreach(path IN LISTS found)
  if(path MATCHES "(^|/)(CMakeCache\\.txt$|node_modules/|\\.)")
    continue()
  endif()
  set(in_build_tree FALSE)
  foreach(tree IN LISTS build_trees)
    string(FIND "${path}" "${tree}" at)
    if(at EQUAL 0)
      set(in_build_tree TRUE)
      break()
    endif()
  endforeach()
  if(NOT in_build_tree)
    list(APPEND sources "${path}")
  endif()
endforeach()

# Each file's Qt headers and the project files it includes, found as the compiler
# finds a quoted include: beside the file first, then from the tree's root. An include
# found in neither is generated at build time and not checked.
foreach(path IN LISTS sources)
  get_filename_component(dir "${path}" DIRECTORY)
  file(STRINGS "${ROOT}/${path}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set("qt_${path}" "")
  set("project_${path}" "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "include[ \t]*([<\"])([^>\"]+)" matched "${line}")
    set(header "${CMAKE_MATCH_2}")
    if(CMAKE_MATCH_1 STREQUAL "<")
      if(header MATCHES "${qt_header_pattern}")
        list(APPEND "qt_${path}" "${header}")
      endif()
      continue()
    endif()
    if(NOT dir STREQUAL "" AND EXISTS "${ROOT}/${dir}/${header}")
      cmake_path(SET included NORMALIZE "${dir}/${header}")
    elseif(EXISTS "${ROOT}/${header}")
      cmake_path(SET included NORMALIZE "${header}")
    else()
      continue()
    endif()
    list(APPEND "project_${path}" "${included}")
  endforeach()
endforeach()

# The files that bring in Qt: those that include a Qt header, then, until nothing
# changes, those that include one of them.
foreach(path IN LISTS sources)
  if(qt_${path})
    set("brings_qt_${path}" TRUE)
  endif()
endforeach()
set(changed TRUE)
while(changed)
  set(changed FALSE)
  foreach(path IN LISTS sources)
    if(brings_qt_${path})
      continue()
    endif()
    foreach(included IN LISTS "project_${path}")
      if(brings_qt_${included})
        set("brings_qt_${path}" TRUE)
        set(changed TRUE)
        break()
      endif()
    endforeach()
  endforeach()
endwhile()

set(faults "")
foreach(path IN LISTS sources)
  layer_of("${path}" layer)
  if(layer STREQUAL "")
    get_filename_component(dir "${path}" DIRECTORY)
    list(APPEND faults "${path}: its folder '${dir}' has no row in the layer table")
    continue()
  endif()
  set(qt_free FALSE)
  foreach(folder IN LISTS qt_free_folders)
    if(path MATCHES "^${folder}/")
      set(qt_free TRUE)
    endif()
  endforeach()
  if(qt_free)
    foreach(header IN LISTS "qt_${path}")
      list(APPEND faults "${path} includes the Qt header <${header}>, which ${layer} may not")
    endforeach()
  endif()
  foreach(included IN LISTS "project_${path}")
    layer_of("${included}" included_layer)
    if(NOT "*" IN_LIST "allowed_${layer}" AND NOT included_layer IN_LIST "allowed_${layer}")
      if(included_layer STREQUAL "")
        set(included_layer "a folder without a row")
      endif()
      list(APPEND faults "${path} includes ${included}: ${layer} may not include ${included_layer}")
    elseif(qt_free AND brings_qt_${included})
      list(APPEND faults "${path} includes ${included}, which brings in Qt")
    endif()
  endforeach()
endforeach()

list(LENGTH sources checked)
list(LENGTH faults count)
if(count GREATER 0)
  list(JOIN faults "\n" report)
  message(NOTICE "${report}")
  message(FATAL_ERROR "${count} include(s) break the layers (scripts/check-layers.cmake)")
endif()
message(STATUS "${checked} files keep to the layers")
