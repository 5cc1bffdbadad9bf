# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's headers, read once for the whole build. Nearly half of what the compiler does for a file
# of the windows or of their suites is reading the same Qt, GoogleTest and standard headers
# again; here they are precompiled once for the windows' libraries and programs and once for
# the window suites, and every such target uses the one of its kind. The targets of the rules,
# the strategy and the model read no Qt header and are left as they are.
#
# A precompiled header serves only files compiled with the flags it was made with, so each host
# is made where its users' flags are in force: tabrill_qt_header_host(programs) before the
# suites' own flags, tabrill_qt_header_host(suites) after them. CMake compiles every file that
# uses one with -Winvalid-pch (an error under TABRILL_WERROR), which tells of any that could not.

option(TABRILL_PRECOMPILED_HEADERS "Precompile Qt's headers once for the windows and their suites" ON)

# The headers most files of the windows include, and the standard ones most files use.
set(TABRILL_QT_PROGRAM_HEADERS
  <QAbstractButton> <QAccessible> <QAction> <QApplication> <QColor> <QEvent> <QHBoxLayout>
  <QHeaderView> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QMenuBar> <QMessageBox>
  <QMouseEvent> <QObject> <QPainter> <QPointer> <QPushButton> <QScreen> <QScrollBar> <QString>
  <QStringList> <QTableView> <QTableWidget> <QTimer> <QVBoxLayout> <QWidget> <QWindow>
  <algorithm> <array> <cstdint> <functional> <memory> <optional> <string> <string_view>
  <utility> <vector>)
set(TABRILL_QT_SUITE_HEADERS ${TABRILL_QT_PROGRAM_HEADERS} <QTest> <gtest/gtest.h>)

# Makes the host of one kind (programs or suites) in the current folder's flags.
function(tabrill_qt_header_host kind)
  if(NOT TABRILL_PRECOMPILED_HEADERS OR NOT TABRILL_WITH_QT)
    return()
  endif()
  if(kind STREQUAL "suites" AND NOT BUILD_TESTING)
    return()
  endif()
  set(host tabrill_qt_headers_${kind})
  add_library(${host} OBJECT ${PROJECT_SOURCE_DIR}/cmake/header_host.cpp)
  set_target_properties(${host} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
  if(kind STREQUAL "suites")
    # The Qt test library names the folder of each suite in a macro its headers use, which
    # would give every suite a header of its own; the suites find no test data through it.
    set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
    target_link_libraries(${host} PRIVATE Qt6::Widgets Qt6::Test GTest::gtest)
    target_precompile_headers(${host} PRIVATE ${TABRILL_QT_SUITE_HEADERS})
  else()
    target_link_libraries(${host} PRIVATE Qt6::Widgets)
    target_precompile_headers(${host} PRIVATE ${TABRILL_QT_PROGRAM_HEADERS})
  endif()
endfunction()

# Every library and program the target links, directly or through others of the project.
function(_tabrill_linked target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue each)
    if(NOT TARGET ${each} OR each IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${each})
    get_target_property(imported ${each} IMPORTED)
    if(imported)
      continue()
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libraries ${each} ${property})
      if(libraries)
        list(APPEND queue ${libraries})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The targets of `folder` and of every folder below it that compile sources of the project.
function(_tabrill_compiled_targets folder out)
  set(found "")
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    _tabrill_compiled_targets(${subfolder} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The file moc's output is compiled in is empty for a target none of whose files declares a
# Q_OBJECT: compiled with the precompiled headers, it would take a second to load them for
# nothing.
function(_tabrill_skip_empty_moc target source_dir)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE path)
    cmake_path(REPLACE_EXTENSION path LAST_ONLY .h OUTPUT_VARIABLE header)
    foreach(file ${path} ${header})
      if(EXISTS ${file})
        file(STRINGS ${file} declared REGEX "Q_OBJECT|Q_GADGET")
        if(declared)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                              TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Gives each target below `folder` that compiles against Qt's widgets the host of its kind: the
# suites' when it also links the Qt test library and GoogleTest, else the programs'.
function(tabrill_use_qt_headers folder)
  if(NOT TARGET tabrill_qt_headers_programs)
    return()
  endif()
  _tabrill_compiled_targets(${folder} targets)
  foreach(target ${targets})
    if(target MATCHES "^tabrill_qt_headers_")
      continue()
    endif()
    _tabrill_linked(${target} linked)
    if(NOT "Qt6::Widgets" IN_LIST linked)
      continue()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    _tabrill_skip_empty_moc(${target} ${source_dir})
    if(source_dir MATCHES "^${PROJECT_SOURCE_DIR}/(tests|bench)(/|$)")
      # The suites' and benchmarks' flags; only a suite of the windows takes the suites' host.
      if("Qt6::Test" IN_LIST linked AND "GTest::gtest" IN_LIST linked AND
         TARGET tabrill_qt_headers_suites)
        target_precompile_headers(${target} REUSE_FROM tabrill_qt_headers_suites)
      endif()
    else()
      target_precompile_headers(${target} REUSE_FROM tabrill_qt_headers_programs)
    endif()
  endforeach()
endfunction()

# Without Qt every file is compiled alone, to show it includes what it uses. GoogleTest's header,
# most of what a test file's compile reads, is precompiled once for the files that include it
# themselves (a test file sees what it saw, with GoogleTest's header read first); the files that
# do not, and the libraries', are compiled without it. A header of the libraries that no source
# file of its own includes first is compiled alone as well (tabrill_headers_alone).
function(tabrill_gtest_header_host)
  if(NOT TABRILL_PRECOMPILED_HEADERS OR TABRILL_WITH_QT OR NOT BUILD_TESTING)
    return()
  endif()
  add_library(tabrill_gtest_header OBJECT ${PROJECT_SOURCE_DIR}/cmake/header_host.cpp)
  set_target_properties(tabrill_gtest_header PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(tabrill_gtest_header PRIVATE GTest::gtest)
  target_precompile_headers(tabrill_gtest_header PRIVATE <gtest/gtest.h>)
endfunction()

# Gives the targets below `folder` that link GoogleTest its precompiled header, for the files that
# include it.
function(tabrill_use_gtest_header folder)
  if(NOT TARGET tabrill_gtest_header)
    return()
  endif()
  _tabrill_compiled_targets(${folder} targets)
  foreach(target ${targets})
    if(target STREQUAL "tabrill_gtest_header")
      continue()
    endif()
    _tabrill_linked(${target} linked)
    if(NOT "GTest::gtest" IN_LIST linked AND NOT "GTest::gtest_main" IN_LIST linked)
      continue()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE path)
      file(STRINGS ${path} includes_gtest REGEX "^#include <gtest/gtest\\.h>")
      if(NOT includes_gtest)
        set_source_files_properties(${path} TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
    target_precompile_headers(${target} REUSE_FROM tabrill_gtest_header)
  endforeach()
endfunction()

# Each header of `folders` with no source file of the same name, compiled alone in a file of its
# own, as the libraries' own headers are by their sources.
function(tabrill_headers_alone)
  if(TABRILL_WITH_QT OR CMAKE_UNITY_BUILD)
    return()
  endif()
  set(files "")
  foreach(folder ${ARGN})
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    foreach(header ${headers})
      cmake_path(REPLACE_EXTENSION header LAST_ONLY .cpp OUTPUT_VARIABLE source)
      if(EXISTS ${source})
        continue()
      endif()
      cmake_path(GET header FILENAME name)
      string(MAKE_C_IDENTIFIER "${folder}/${name}" stem)
      set(file ${CMAKE_BINARY_DIR}/headers_alone/${stem}.cpp)
      file(CONFIGURE OUTPUT ${file} CONTENT "#include \"${header}\"\n")
      list(APPEND files ${file})
    endforeach()
  endforeach()
  add_library(tabrill_headers_alone OBJECT ${files})
  target_link_libraries(tabrill_headers_alone PRIVATE tabrill_analyze_command tabrill_test_support
                        GTest::gtest)
endfunction()
