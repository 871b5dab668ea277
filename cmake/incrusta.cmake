# Puts a text file into the program as a character array: the words of the
# help (ayuda.txt), which the build embeds as they are.
#   cmake -DFUENTE=<text> -DSALIDA=<source> -DNOMBRE=<namespace::name> -P incrusta.cmake
file(READ ${FUENTE} texto)
set(delimitador ")ayuda\"")
string(FIND "${texto}" "${delimitador}" dentro)
if(NOT dentro EQUAL -1)
  message(FATAL_ERROR "${FUENTE} holds ${delimitador}, which ends the embedded text")
endif()
string(REPLACE "::" ";" partes "${NOMBRE}")
list(GET partes 0 espacio)
list(GET partes 1 simbolo)
get_filename_component(origen ${FUENTE} NAME)
file(WRITE ${SALIDA}.nuevo "// Made by the build from ${origen}: edit that file, not this one.
#include \"ayuda.h\"

namespace ${espacio} {
extern const char ${simbolo}[] = R\"ayuda(${texto})ayuda\";
}  // namespace ${espacio}
")
file(COPY_FILE ${SALIDA}.nuevo ${SALIDA} ONLY_IF_DIFFERENT)
file(REMOVE ${SALIDA}.nuevo)
