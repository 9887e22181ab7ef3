# Installs the build into a fresh prefix as a user or a package would, then checks the
# layout: only the programs in bin/, the shipped data in share/diskotar/, and an installed
# diskotar-cli that finds its collation table there.
# Called by CTest with -DBUILD=<build folder> -DCONFIG=<configuration> -DPRACOVNI=<scratch folder>
# -DOKNO=<ON when the window program is built>.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PRACOVNI}")
set(PREFIX "${PRACOVNI}/prefix")
set(PRACE "${PRACOVNI}/prace")
file(MAKE_DIRECTORY "${PRACE}")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}" --config "${CONFIG}"
  RESULT_VARIABLE kod OUTPUT_QUIET ERROR_VARIABLE chyby)
if(NOT kod EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${kod}):\n${chyby}")
endif()

# bin/ holds the programs and nothing else.
set(programy diskotar-cli diskotar-server)
if(OKNO)
  list(APPEND programy diskotar)
endif()
file(GLOB v_bin RELATIVE "${PREFIX}/bin" "${PREFIX}/bin/*")
foreach(soubor IN LISTS v_bin)
  if(NOT soubor IN_LIST programy)
    message(FATAL_ERROR "bin/ holds ${soubor}, which is not one of the programs")
  endif()
endforeach()
foreach(program IN LISTS programy)
  if(NOT EXISTS "${PREFIX}/bin/${program}")
    message(FATAL_ERROR "the program ${program} was not installed into bin/")
  endif()
endforeach()
foreach(soubor znaky.dat web.htm Sounds/info.wav)
  if(NOT EXISTS "${PREFIX}/share/diskotar/${soubor}")
    message(FATAL_ERROR "the shipped file ${soubor} is not in share/diskotar/")
  endif()
endforeach()

# The installed tool, run from elsewhere, sorts by the table it found under share/.
set(CLI "${PREFIX}/bin/diskotar-cli")
function(spust)
  execute_process(COMMAND "${CLI}" ${ARGN} WORKING_DIRECTORY "${PRACE}"
    RESULT_VARIABLE kod OUTPUT_VARIABLE vystup ERROR_VARIABLE chyby)
  if(NOT kod EQUAL 0)
    message(FATAL_ERROR "installed diskotar-cli ${ARGN}: exit code ${kod}\n${chyby}")
  endif()
  set(vystup "${vystup}" PARENT_SCOPE)
endfunction()
spust(generate 40 a.dtb --seed 5)
spust(check a.dtb)
if(NOT vystup MATCHES "^OK: a.dtb \\(záznamů 40, ")
  message(FATAL_ERROR "installed diskotar-cli check: unexpected output: ${vystup}")
endif()
spust(dump a.dtb)
string(FIND "${vystup}" "\"Akční\"" akcni)
string(FIND "${vystup}" "\"Blues\"" blues)
if(akcni EQUAL -1 OR blues EQUAL -1 OR NOT akcni LESS blues)
  message(FATAL_ERROR "the installed diskotar-cli did not find znaky.dat under share/diskotar/")
endif()
