# cmake -DPROGRAM=path -DPLUGIN=path -P ProgramWithoutNetwork.cmake
# The program must start without QtNetwork and what it loads (Kerberos,
# the proxy lookup); only the release check's plugin loads it, and only
# from the program's own folder.
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${PROGRAM}
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved)
foreach(lib ${resolved} ${unresolved})
  if(lib MATCHES "Qt6?Network|krb5|gssapi")
    message(FATAL_ERROR "the program loads ${lib} at every start; QtNetwork belongs into the release check's plugin")
  endif()
endforeach()
file(GET_RUNTIME_DEPENDENCIES
  MODULES ${PLUGIN}
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved)
if(NOT resolved MATCHES "Qt6?Network")
  message(FATAL_ERROR "the release check's plugin does not load QtNetwork")
endif()
# No path of the build tree in the program (Qt keeps its string literals
# in UTF-16).
foreach(kodierung UTF-8 UTF-16LE)
  file(STRINGS ${PROGRAM} texte REGEX "ordalis_abruf" ENCODING ${kodierung})
  foreach(text IN LISTS texte)
    string(FIND "${text}" "${PLUGIN}" stelle)
    if(NOT stelle EQUAL -1)
      message(FATAL_ERROR "the program names its plugin in the build tree (${text}): it loads it from its own folder only")
    endif()
  endforeach()
endforeach()
message(STATUS "the program starts without QtNetwork; its plugin loads it, from the program's folder")
