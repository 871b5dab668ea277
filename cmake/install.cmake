# Installing and packaging: the three programs into bin/, their manual pages
# in English and Spanish compressed into share/man/man1/ and
# share/man/es/man1/, the package's copyright file and changelog (paquete/)
# into share/doc/ventanas/, and a Debian package of all of it built by
# CPack (`make package`).
include(GNUInstallDirs)

install(TARGETS ${PROGRAMAS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual pages are made from the words of each program's help (its
# ayuda.txt and the toolkit's, include/ayuda.h) by the tool `manual`, in
# English and in Spanish: `man arboles`, `man -L es arboles`. Section 1,
# user commands: the programs go into bin/ (section 6 is for games, kept in
# games/). Compressed without a name or a time stamp, so the same page
# gives the same file; the plain page stays beside it in build/man/.
add_executable(manual ${CMAKE_SOURCE_DIR}/man/manual.cpp)
target_link_libraries(manual PRIVATE ventanas_utils platform_core)
set(PAGINAS_MANUAL)
foreach(p IN LISTS PROGRAMAS)
  set(otros ${PROGRAMAS})
  list(REMOVE_ITEM otros ${p})
  foreach(idioma en es)
    set(carpeta ${CMAKE_BINARY_DIR}/man)
    if(idioma STREQUAL es)
      set(carpeta ${CMAKE_BINARY_DIR}/man/es)
    endif()
    set(pagina ${carpeta}/${p}.1)
    add_custom_command(OUTPUT ${pagina}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${carpeta}
      COMMAND manual man ${idioma} ${p} ${AYUDA_COMUN} ${CMAKE_SOURCE_DIR}/${p}/ayuda.txt ${pagina}
              ${otros}
      COMMAND gzip -9nkf ${pagina}
      DEPENDS manual ${AYUDA_COMUN} ${CMAKE_SOURCE_DIR}/${p}/ayuda.txt
      COMMENT "Making the manual page of ${p} (${idioma})"
      VERBATIM)
    list(APPEND PAGINAS_MANUAL ${pagina}.gz)
    if(idioma STREQUAL es)
      install(FILES ${pagina}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1)
    else()
      install(FILES ${pagina}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
  endforeach()
endforeach()
add_custom_target(paginas_manual ALL DEPENDS ${PAGINAS_MANUAL})

# What Debian wants of every package besides: who made it and on what
# terms, and its changelog, compressed as the manual pages are.
set(CAMBIOS ${CMAKE_BINARY_DIR}/paquete/changelog)
configure_file(${CMAKE_SOURCE_DIR}/paquete/changelog.in ${CAMBIOS} @ONLY)
add_custom_command(OUTPUT ${CAMBIOS}.gz
  COMMAND gzip -9nkf ${CAMBIOS}
  DEPENDS ${CAMBIOS}
  VERBATIM)
add_custom_target(cambios ALL DEPENDS ${CAMBIOS}.gz)
install(FILES ${CMAKE_SOURCE_DIR}/paquete/copyright ${CAMBIOS}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text-mode programs for learning data structures")
# The long description, in lines of the length Debian expects.
set(CPACK_PACKAGE_DESCRIPTION "\
Three full-screen programs in Spanish for learning and teaching data
structures in a terminal: arboles keeps clients in a binary search tree,
each with a list of invoices; campos lays out static fields of ten C types
in a simulated memory; colas shows priority queues in five boxes. They
share one windowing toolkit: a menu bar, pull-down menus and overlapping
windows, used with the keyboard or the mouse.")
set(CPACK_PACKAGE_CONTACT "Grupo de Software Educativo <software-educativo@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the programs need, found by dpkg-shlibdeps in the programs
# themselves rather than written here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
