# What every target of ours compiles with. Qt is not part of it: game logic is plain C++.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)

# A target that only holds a precompiled header for others to reuse.
function(letterfield_precompiled_header name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE common ${ARG_LINK})
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h ${ARG_HEADERS})
endfunction()

add_library(with_qt INTERFACE)
target_link_libraries(with_qt INTERFACE Qt6::Quick Qt6::QuickPrivate Qt6::GuiPrivate Qt6::Multimedia Qt6::Network Qt6::Svg)
target_compile_definitions(with_qt INTERFACE QT_NO_KEYWORDS)

letterfield_precompiled_header(plain_pch)
letterfield_precompiled_header(qt_pch HEADERS <QtQuick/QQuickItem> <QtQuick/QQuickWindow> <QtQml/QQmlEngine> LINK with_qt)
letterfield_precompiled_header(test_pch HEADERS <gtest/gtest.h> <gmock/gmock.h> LINK GTest::gmock)

# Every subsystem. They meet through each other's public headers in cycles, which mold links in any order.
add_library(game INTERFACE)

# One subsystem: the library of the sources below src/<folder>. Those in a folder named items/ are custom
# scene items and see Qt; with QT, all of them do. Its tests/ become a program in tests/CMakeLists.txt.
function(letterfield_subsystem folder)
  cmake_parse_arguments(ARG "QT" "" "LINK" ${ARGN})
  string(REPLACE "-" "_" name ${folder})
  file(GLOB_RECURSE plain CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB_RECURSE item_headers CONFIGURE_DEPENDS ${folder}/*.h)
  list(FILTER plain EXCLUDE REGEX "/src/${folder}/(.*/)?tests/|/src/app/main\\.cpp$")
  list(FILTER item_headers INCLUDE REGEX "/src/${folder}/(.*/)?items/")
  set(qt ${plain})
  if(ARG_QT)
    set(plain "")
  else()
    list(FILTER qt INCLUDE REGEX "/src/${folder}/(.*/)?items/")
    list(FILTER plain EXCLUDE REGEX "/src/${folder}/(.*/)?items/")
  endif()
  if(NOT plain AND NOT qt)
    return()
  endif()

  if(item_headers)
    qt_wrap_cpp(qt ${item_headers} OPTIONS --no-notes -I${QT_HEADERS})
  endif()
  if(plain)
    add_library(${name} STATIC ${plain})
    target_precompile_headers(${name} REUSE_FROM plain_pch)
    target_link_libraries(${name} PRIVATE common ${ARG_LINK})
    target_link_libraries(game INTERFACE $<1:${name}>)  # Bare, "debug" would be a keyword.
    set(name ${name}_items)
  endif()
  if(qt)
    add_library(${name} STATIC ${qt})
    target_precompile_headers(${name} REUSE_FROM qt_pch)
    target_link_libraries(${name} PRIVATE common with_qt ${ARG_LINK})
    target_link_libraries(game INTERFACE ${name})
  endif()
  set_property(GLOBAL APPEND PROPERTY LETTERFIELD_SUBSYSTEMS ${folder})
endfunction()
