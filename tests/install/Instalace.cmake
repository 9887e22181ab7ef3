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

# The desktop files pass the validators of their formats, where these are installed
# (scripts/install-deps.sh --ci installs them all).
function(over nastroj)
  find_program(cesta_${nastroj} ${nastroj})
  if(NOT cesta_${nastroj})
    message(STATUS "${nastroj} is not installed: its check is skipped")
    return()
  endif()
  execute_process(COMMAND "${cesta_${nastroj}}" ${ARGN} RESULT_VARIABLE kod OUTPUT_VARIABLE vystup
    ERROR_VARIABLE vystup)
  if(NOT kod EQUAL 0)
    message(FATAL_ERROR "${nastroj} ${ARGN}: exit code ${kod}\n${vystup}")
  endif()
  message(STATUS "${nastroj}: passed ${vystup}")
  set(overeno ON PARENT_SCOPE)
endfunction()

set(ID cz.pelmora.Diskotar)
if(OKNO)
  foreach(soubor applications/${ID}.desktop metainfo/${ID}.metainfo.xml mime/packages/${ID}.xml
                 icons/hicolor/scalable/apps/${ID}.svg icons/hicolor/16x16/apps/${ID}.png
                 icons/hicolor/256x256/apps/${ID}.png)
    if(NOT EXISTS "${PREFIX}/share/${soubor}")
      message(FATAL_ERROR "share/${soubor} was not installed")
    endif()
  endforeach()
  over(desktop-file-validate "${PREFIX}/share/applications/${ID}.desktop")
  over(appstreamcli validate --no-net "${PREFIX}/share/metainfo/${ID}.metainfo.xml")

  # The file type: a database is recognised by its signature even without its extension,
  # and another file is not taken for one.
  set(overeno OFF)
  over(update-mime-database "${PREFIX}/share/mime")
  find_program(GIO gio)
  if(overeno AND GIO)
    file(COPY_FILE "${PRACE}/a.dtb" "${PRACE}/bez-pripony")
    file(WRITE "${PRACE}/jiny" "VemkMediaList is not at the start")
    set(ENV{XDG_DATA_DIRS} "${PREFIX}/share:/usr/share")
    set(ENV{XDG_DATA_HOME} "${PRACE}/zadna")
    foreach(pripad "a.dtb;application/x-diskotar-database" "bez-pripony;application/x-diskotar-database"
                   "jiny;text/plain")
      list(GET pripad 0 soubor)
      list(GET pripad 1 typ)
      execute_process(COMMAND "${GIO}" info -a standard::content-type "${PRACE}/${soubor}"
        OUTPUT_VARIABLE vystup ERROR_QUIET)
      if(NOT vystup MATCHES "content-type: ${typ}\n")
        message(FATAL_ERROR "${soubor} is not of the type ${typ}:\n${vystup}")
      endif()
    endforeach()
  endif()
endif()

# The manual pages name every command and option of the programs' own usage texts.
function(manual program)
  set(gz "${PREFIX}/share/man/man1/${program}.1.gz")
  if(NOT EXISTS "${gz}")
    message(FATAL_ERROR "the manual page of ${program} was not installed")
  endif()
  execute_process(COMMAND gzip -dc "${gz}" OUTPUT_VARIABLE stranka RESULT_VARIABLE kod)
  if(NOT kod EQUAL 0)
    message(FATAL_ERROR "the manual page of ${program} is not a gzip file")
  endif()
  string(REPLACE "\\" "" stranka "${stranka}")
  execute_process(COMMAND "${PREFIX}/bin/${program}" ${ARGN} OUTPUT_VARIABLE napoveda ERROR_VARIABLE napoveda)
  string(REGEX MATCHALL "${program} [a-z-]+|--[a-z]+" pojmy "${napoveda}")
  list(REMOVE_DUPLICATES pojmy)
  if(pojmy STREQUAL "")
    message(FATAL_ERROR "${program} ${ARGN} printed no usage")
  endif()
  foreach(pojem IN LISTS pojmy)
    string(FIND "${stranka}" "${pojem}" kde)
    if(kde EQUAL -1)
      message(FATAL_ERROR "the manual page of ${program} does not name \"${pojem}\" of its usage")
    endif()
  endforeach()
endfunction()
manual(diskotar-cli --help)
manual(diskotar-server)
if(OKNO AND NOT EXISTS "${PREFIX}/share/man/man1/diskotar.1.gz")
  message(FATAL_ERROR "the manual page of diskotar was not installed")
endif()

# The server's service unit: systemd finds nothing to object to (an unknown key is only
# a warning to it, so any word fails), with the program and its manual page in this
# prefix; and its sandbox stays at the exposure it was made with (4.3 of 10 at writing).
set(jednotka "${PREFIX}/lib/systemd/system/diskotar-server.service")
if(NOT EXISTS "${jednotka}")
  message(FATAL_ERROR "the service unit was not installed")
endif()
file(STRINGS "${jednotka}" spusteni REGEX "^ExecStart=")
if(NOT spusteni STREQUAL "ExecStart=${PREFIX}/bin/diskotar-server serve --db %S/diskotar-server/sluzba.db --listen 127.0.0.1 --port 8080")
  message(FATAL_ERROR "the unit does not start the installed server on the loopback: ${spusteni}")
endif()
find_program(SYSTEMD_ANALYZE systemd-analyze)
if(SYSTEMD_ANALYZE)
  set(ENV{MANPATH} "${PREFIX}/share/man")
  # With the pair that sends the recommendations: the service of the same sandbox and its timer.
  execute_process(COMMAND "${SYSTEMD_ANALYZE}" verify "${jednotka}"
    "${PREFIX}/lib/systemd/system/diskotar-server-recommendations.service"
    "${PREFIX}/lib/systemd/system/diskotar-server-recommendations.timer" RESULT_VARIABLE kod OUTPUT_VARIABLE vystup
    ERROR_VARIABLE vystup)
  if(NOT kod EQUAL 0 OR NOT vystup STREQUAL "")
    message(FATAL_ERROR "systemd-analyze verify: exit code ${kod}\n${vystup}")
  endif()
  execute_process(COMMAND "${SYSTEMD_ANALYZE}" security --offline=yes --threshold=50 --no-pager "${jednotka}"
    RESULT_VARIABLE kod OUTPUT_VARIABLE vystup ERROR_VARIABLE vystup)
  if(NOT kod EQUAL 0)
    message(FATAL_ERROR "systemd-analyze security: the unit is exposed above 5.0\n${vystup}")
  endif()
  message(STATUS "systemd-analyze: verify and security passed")
else()
  message(STATUS "systemd-analyze is not installed: the check of the unit is skipped")
endif()
