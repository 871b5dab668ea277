# The site that `make web` builds into build-web/site/: an index page, one
# page per program (its HTML, its JavaScript and WebAssembly) and one of its
# help, the page script and style they share, and the code page 437 font, converted here
# from two VGA console fonts of Debian's console-setup-linux (the first has
# all but four accented letters, which the second gives) by the native tool
# fuente_cp437 (FUENTE_CP437, built by the plain build).
set(SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(PAGINA_DIR ${CMAKE_SOURCE_DIR}/platform/web/pagina)
set(FUENTE_CP437 "" CACHE FILEPATH "The native font converter, fuente_cp437")
set(FUENTES_PSF /usr/share/consolefonts/FullGreek-VGA16.psf.gz
                /usr/share/consolefonts/Uni2-VGA16.psf.gz)
if(NOT EXISTS "${FUENTE_CP437}")
  message(FATAL_ERROR "FUENTE_CP437 must name the native fuente_cp437 tool (make web builds it)")
endif()
set(FUENTES_PLANAS "")
set(DESCOMPRIME "")
foreach(f IN LISTS FUENTES_PSF)
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "${f} is missing: scripts/deps.sh installs console-setup-linux")
  endif()
  get_filename_component(nombre ${f} NAME_WE)
  list(APPEND FUENTES_PLANAS ${nombre}.psf)
  list(APPEND DESCOMPRIME COMMAND sh -c [[gzip -dc "$0" > "$1"]] ${f} ${nombre}.psf)
endforeach()

# The old Emscripten of Debian 12 is built with LLVM 14, whose warnings
# differ from GCC's; the code is warning-free under both.
set(WEB_LINK_OPTIONS
    -sASYNCIFY
    -sASYNCIFY_STACK_SIZE=16384
    -sALLOW_MEMORY_GROWTH=1
    -sMODULARIZE=1
    -sEXPORT_NAME=Programa
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=_main
    -sEXPORTED_RUNTIME_METHODS=stringToUTF8,addRunDependency,removeRunDependency
    -sINCOMING_MODULE_JS_API=pagina,onAbort,preRun,locateFile)

foreach(p IN LISTS PROGRAMAS)
  add_executable(web_${p} ${p}/web.cpp)
  target_link_libraries(web_${p} PRIVATE programa_${p} platform_web)
  target_link_options(web_${p} PRIVATE ${WEB_LINK_OPTIONS})
  set_target_properties(web_${p} PROPERTIES OUTPUT_NAME ${p} SUFFIX .js
                                            RUNTIME_OUTPUT_DIRECTORY ${SITE_DIR})
  set(PROGRAMA ${p})
  configure_file(${PAGINA_DIR}/programa.html ${SITE_DIR}/${p}.html @ONLY)
endforeach()

set(SITE_FILES index.html pagina.js lecciones.js ventanas.css manifest.webmanifest icono.svg)
foreach(f IN LISTS SITE_FILES)
  configure_file(${PAGINA_DIR}/${f} ${SITE_DIR}/${f} COPYONLY)
endforeach()

# Each program's help as a page of its own (<program>-ayuda.html), made by
# the native tool `manual` (beside fuente_cp437) from the words the help
# window and the manual pages come from.
get_filename_component(HERRAMIENTAS ${FUENTE_CP437} DIRECTORY)
set(AYUDAS_WEB "")
foreach(p IN LISTS PROGRAMAS)
  set(pagina ${SITE_DIR}/${p}-ayuda.html)
  add_custom_command(
    OUTPUT ${pagina}
    COMMAND ${HERRAMIENTAS}/manual html es ${p} ${AYUDA_COMUN} ${CMAKE_SOURCE_DIR}/${p}/ayuda.txt
            ${pagina}
    DEPENDS ${HERRAMIENTAS}/manual ${AYUDA_COMUN} ${CMAKE_SOURCE_DIR}/${p}/ayuda.txt
    COMMENT "Making the help page of ${p}"
    VERBATIM)
  list(APPEND AYUDAS_WEB ${pagina})
endforeach()
add_custom_target(ayudas_web ALL DEPENDS ${AYUDAS_WEB})

add_custom_command(
  OUTPUT ${SITE_DIR}/cp437.fnt
  ${DESCOMPRIME}
  COMMAND ${FUENTE_CP437} ${SITE_DIR}/cp437.fnt ${FUENTES_PLANAS}
  DEPENDS ${FUENTES_PSF} ${FUENTE_CP437}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Converting the console font to code page 437"
  VERBATIM)
add_custom_target(fuente ALL DEPENDS ${SITE_DIR}/cp437.fnt)

# The service worker that keeps the site for offline use, with every file
# of the site and a version made from their contents (servicio.cmake).
set(ARCHIVOS_SITIO ${SITE_FILES} cp437.fnt)
set(PROGRAMAS_WEB "")
foreach(p IN LISTS PROGRAMAS)
  list(APPEND ARCHIVOS_SITIO ${p}.html ${p}.js ${p}.wasm)
  list(APPEND PROGRAMAS_WEB web_${p} ${SITE_DIR}/${p}.html)
endforeach()
list(JOIN ARCHIVOS_SITIO "|" ARCHIVOS_ARG)
list(TRANSFORM SITE_FILES PREPEND ${SITE_DIR}/ OUTPUT_VARIABLE SITE_FILE_PATHS)
add_custom_command(
  OUTPUT ${SITE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${SITE_DIR} -DPLANTILLA=${PAGINA_DIR}/sw.js
          "-DARCHIVOS=${ARCHIVOS_ARG}" -P ${CMAKE_SOURCE_DIR}/platform/web/servicio.cmake
  DEPENDS ${PAGINA_DIR}/sw.js ${CMAKE_SOURCE_DIR}/platform/web/servicio.cmake ${SITE_FILE_PATHS}
          ${SITE_DIR}/cp437.fnt ${PROGRAMAS_WEB}
  COMMENT "Writing the site's service worker"
  VERBATIM)
add_custom_target(servicio ALL DEPENDS ${SITE_DIR}/sw.js)
