# Writes the site's service worker, SITE/sw.js, from the template
# PLANTILLA: the list of the site's files (ARCHIVOS, separated by "|") and
# a version made from their contents, so that any change to any of them
# makes a new version that replaces the old one.
#   cmake -DSITE=... -DPLANTILLA=... -DARCHIVOS=a|b|c -P servicio.cmake
string(REPLACE "|" ";" archivos "${ARCHIVOS}")
set(sumas "")
set(lista "")
foreach(f IN LISTS archivos)
  file(SHA256 "${SITE}/${f}" suma)
  string(APPEND sumas "${f} ${suma}\n")
  if(lista)
    string(APPEND lista ", ")
  endif()
  string(APPEND lista "'${f}'")
endforeach()
string(SHA256 VERSION "${sumas}")
string(SUBSTRING "${VERSION}" 0 16 VERSION)
set(ARCHIVOS "${lista}")
configure_file("${PLANTILLA}" "${SITE}/sw.js" @ONLY)
