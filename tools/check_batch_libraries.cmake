# The executable (the batch mode) starts without the GUI libraries: the
# libraries the dynamic loader maps for it at start-up name neither Qt Gui
# nor Qt Widgets (the window part is a module loaded only for an
# interactive start), nor Qt Network (the web client and the server socket
# are linked only by the window part), nor libcrypto (opened only when a
# password is hashed or a stored setting decrypted).
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_TRACE_LOADED_OBJECTS=1 ${EXE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "libQt6Core")
  message(FATAL_ERROR "cannot list the libraries of ${EXE} (exit ${rc}): ${err}")
endif()
if(out MATCHES "libQt6(Gui|Widgets)")
  message(FATAL_ERROR "the executable loads GUI libraries at start-up:\n${out}")
endif()
if(out MATCHES "libQt6Network")
  message(FATAL_ERROR "the executable loads Qt Network at start-up:\n${out}")
endif()
if(out MATCHES "libcrypto")
  message(FATAL_ERROR "the executable loads libcrypto at start-up:\n${out}")
endif()
