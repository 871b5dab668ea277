# Installs the build into a scratch DESTDIR, as `make install DESTDIR=...`
# does, and checks what it holds: each program in bin/, answering
# --version, and its manual pages in share/man/man1/ (English) and
# share/man/es/man1/ (Spanish), which groff formats without a warning for a
# UTF-8 terminal and for a plain ASCII one; the package's copyright file and
# changelog in share/doc/ventanas/; and nothing else.
#   cmake -DBUILD=<build dir> -DDESTDIR=<scratch dir> -DPROGRAMAS=a,b,c -P check.cmake
string(REPLACE "," ";" PROGRAMAS "${PROGRAMAS}")
set(PREFIX /usr)

file(REMOVE_RECURSE ${DESTDIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DESTDIR} ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the install failed:\n${output}")
endif()

set(expected ${PREFIX}/share/doc/ventanas/copyright ${PREFIX}/share/doc/ventanas/changelog.gz)
foreach(p IN LISTS PROGRAMAS)
  list(APPEND expected ${PREFIX}/bin/${p} ${PREFIX}/share/man/man1/${p}.1.gz
       ${PREFIX}/share/man/es/man1/${p}.1.gz)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${DESTDIR} ${DESTDIR}/*)
list(TRANSFORM installed PREPEND /)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

set(problems)
foreach(p IN LISTS PROGRAMAS)
  execute_process(COMMAND ${DESTDIR}${PREFIX}/bin/${p} --version
                  RESULT_VARIABLE result OUTPUT_VARIABLE version ERROR_VARIABLE version)
  if(NOT result EQUAL 0 OR NOT version MATCHES "^${p} \\(")
    string(APPEND problems "\n${p} --version gave ${result}: ${version}")
  endif()
  foreach(carpeta man1 es/man1)
    foreach(device utf8 ascii)
      execute_process(
        COMMAND gzip -dc ${DESTDIR}${PREFIX}/share/man/${carpeta}/${p}.1.gz
        COMMAND groff -man -T${device} -ww -z
        RESULTS_VARIABLE results ERROR_VARIABLE warnings)
      if(NOT results STREQUAL "0;0" OR NOT warnings STREQUAL "")
        string(APPEND problems "\n${carpeta}/${p}.1 for ${device} (status ${results}):\n${warnings}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
