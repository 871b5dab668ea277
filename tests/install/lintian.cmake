# Builds the Debian package as `make package` does, into a scratch folder,
# and has lintian check it: the test fails on any error lintian prints.
#   cmake -DBUILD=<build dir> -DOUT=<scratch dir> -DLINTIAN=<lintian> -P lintian.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(
  COMMAND cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${OUT}
  WORKING_DIRECTORY ${BUILD}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB paquetes ${OUT}/*.deb)
list(LENGTH paquetes n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "cpack made ${n} packages: ${paquetes}\n${output}")
endif()
execute_process(
  COMMAND ${LINTIAN} --no-tag-display-limit ${paquetes}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}")
string(REGEX MATCHALL "(^|\n)E: [^\n]*" errores "${output}")
if(errores OR NOT result EQUAL 0)
  message(FATAL_ERROR "lintian (status ${result}) finds errors in the package:${errores}\n${errors}")
endif()
