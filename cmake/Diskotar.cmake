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

# diskotar_library(name SOURCES... PUBLIC... PRIVATE...): one static library per layer.
# PUBLIC names the layers its headers include, PRIVATE those only its sources include;
# scripts/check-includes.py holds every library to exactly that.
function(diskotar_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS OR "DEPENDS" IN_LIST ARG_SOURCES)
    message(FATAL_ERROR "diskotar_library(${name}): give SOURCES, then the layers as PUBLIC and PRIVATE")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE} diskotar_options)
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

# diskotar_write_include_map(): writes every target of the project with its folder, its
# sources and its direct and public link lists to include-check/targets.tsv in the build
# folder, for scripts/check-includes.py. Called once all folders are added; the generator
# expressions make it what CMake itself resolved, so the check cannot drift from the build.
function(diskotar_write_include_map)
  set(slozky ${PROJECT_SOURCE_DIR})
  set(radky "")
  while(slozky)
    list(POP_FRONT slozky slozka)
    get_property(podslozky DIRECTORY ${slozka} PROPERTY SUBDIRECTORIES)
    list(APPEND slozky ${podslozky})
    get_property(cile DIRECTORY ${slozka} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(cil IN LISTS cile)
      get_target_property(typ ${cil} TYPE)
      if(typ STREQUAL "UTILITY")
        continue()
      endif()
      set(vlastnost "$<TARGET_PROPERTY:${cil},")
      if(typ STREQUAL "INTERFACE_LIBRARY")
        set(vazby "")
      else()
        set(vazby "${vlastnost}LINK_LIBRARIES>")
      endif()
      string(APPEND radky "${cil}\t${typ}\t${vlastnost}SOURCE_DIR>\t${vlastnost}SOURCES>\t${vazby}\t"
        "${vlastnost}INTERFACE_LINK_LIBRARIES>\n")
    endforeach()
  endwhile()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/include-check/targets.tsv CONTENT "${radky}")
endfunction()
