# Runs the built diskotar-cli as a user would: generate, check, dump, from-json
# and compare, plus the exit codes of a damaged file and of a usage error.
# Called by CTest with -DCLI=<executable> -DPRACOVNI=<scratch folder>.

file(REMOVE_RECURSE "${PRACOVNI}")
file(MAKE_DIRECTORY "${PRACOVNI}")

function(spust ocekavany_kod)
  execute_process(COMMAND "${CLI}" ${ARGN} WORKING_DIRECTORY "${PRACOVNI}"
    RESULT_VARIABLE kod OUTPUT_VARIABLE vystup ERROR_VARIABLE chyby)
  if(NOT kod EQUAL ocekavany_kod)
    message(FATAL_ERROR "diskotar-cli ${ARGN}: exit code ${kod}, expected ${ocekavany_kod}\n${chyby}")
  endif()
  set(vystup "${vystup}" PARENT_SCOPE)
  set(chyby "${chyby}" PARENT_SCOPE)
endfunction()

spust(0 generate 250 a.dtb --seed 5)
spust(0 check a.dtb)
if(NOT vystup MATCHES "^OK: a.dtb \\(záznamů 250, ")
  message(FATAL_ERROR "check: unexpected output: ${vystup}")
endif()

execute_process(COMMAND "${CLI}" dump a.dtb WORKING_DIRECTORY "${PRACOVNI}"
  RESULT_VARIABLE kod OUTPUT_FILE "${PRACOVNI}/a.json" ERROR_VARIABLE chyby)
if(NOT kod EQUAL 0)
  message(FATAL_ERROR "dump: exit code ${kod}\n${chyby}")
endif()
spust(0 from-json a.json b.dtb)
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${PRACOVNI}/a.dtb" "${PRACOVNI}/b.dtb"
  RESULT_VARIABLE ruzne)
if(NOT ruzne EQUAL 0)
  message(FATAL_ERROR "dump and from-json did not reproduce the file")
endif()

# The categories come out sorted by the shipped collation table only when the
# program found "znaky.dat" next to itself: "Akční" must precede "Blues".
file(READ "${PRACOVNI}/a.json" json)
string(FIND "${json}" "\"Akční\"" akcni)
string(FIND "${json}" "\"Blues\"" blues)
if(akcni EQUAL -1 OR blues EQUAL -1 OR NOT akcni LESS blues)
  message(FATAL_ERROR "the categories are not in collation order: znaky.dat was not found")
endif()

spust(0 export-csv a.dtb)
if(NOT vystup MATCHES "^ID,Typ,Kod,Nazev,")
  message(FATAL_ERROR "export-csv: unexpected output")
endif()

file(WRITE "${PRACOVNI}/rozbity.dtb" "to neni databaze")
spust(1 check rozbity.dtb)
if(NOT chyby MATCHES "je chybné verze")
  message(FATAL_ERROR "check of a damaged file: unexpected message: ${chyby}")
endif()
spust(2 nesmysl)
spust(0 --help)

# The list report as a PDF (its content is checked by tisk_test); a build without Qt says
# that it cannot print and writes nothing.
if(TISK)
  spust(0 print a.dtb a.pdf)
  file(READ "${PRACOVNI}/a.pdf" zacatek LIMIT 5 HEX)
  if(NOT zacatek STREQUAL "255044462d")
    message(FATAL_ERROR "print did not write a PDF")
  endif()
else()
  spust(1 print a.dtb a.pdf)
  if(EXISTS "${PRACOVNI}/a.pdf")
    message(FATAL_ERROR "print of a build without Qt wrote a file")
  endif()
endif()
spust(2 print a.dtb)
