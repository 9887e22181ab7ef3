# Common compile settings of every Diskotar target.
add_library(diskotar_options INTERFACE)
target_compile_options(diskotar_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Wnon-virtual-dtor)
if(DISKOTAR_WERROR)
  target_compile_options(diskotar_options INTERFACE -Werror)
endif()
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  target_compile_definitions(diskotar_options INTERFACE _FORTIFY_SOURCE=2)
endif()
target_compile_definitions(diskotar_options INTERFACE _GLIBCXX_ASSERTIONS)

if(DISKOTAR_SANITIZE)
  target_compile_options(diskotar_options INTERFACE -fsanitize=${DISKOTAR_SANITIZE} -fno-omit-frame-pointer
    -fno-sanitize-recover=all)
  target_link_options(diskotar_options INTERFACE -fsanitize=${DISKOTAR_SANITIZE})
endif()

# diskotar_library(name SOURCES... DEPENDS...): one static library per layer.
function(diskotar_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE diskotar_options)
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# libFuzzer builds instrument every library for coverage; the fuzz targets add the driver.
if(DISKOTAR_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "DISKOTAR_FUZZ needs clang (CXX=clang++-14)")
  endif()
  target_compile_options(diskotar_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-omit-frame-pointer)
  target_link_options(diskotar_options INTERFACE -fsanitize=address,undefined)
endif()
