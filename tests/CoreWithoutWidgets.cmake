# cmake -DPROGRAMS=a;b;... -P CoreWithoutWidgets.cmake
# Fails when one of the programs loads QtWidgets or QtPrintSupport, directly
# or through another library.
if(NOT PROGRAMS)
  message(FATAL_ERROR "no core test programs given")
endif()
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${PROGRAMS}
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved)
set(bad)
foreach(lib ${resolved} ${unresolved})
  if(lib MATCHES "Qt6?(Widgets|PrintSupport)")
    list(APPEND bad ${lib})
  endif()
endforeach()
list(LENGTH PROGRAMS n)
if(bad)
  message(FATAL_ERROR "core test programs load ${bad}: the core library must not use QtWidgets")
endif()
message(STATUS "${n} core test programs, none loads QtWidgets")
