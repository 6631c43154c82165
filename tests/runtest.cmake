# Runs one test executable in a fresh, empty HOME.
file(REMOVE_RECURSE ${HOME})
file(MAKE_DIRECTORY ${HOME}/run)
execute_process(COMMAND chmod 700 ${HOME}/run)
execute_process(COMMAND ${EXE} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} failed: ${rc}")
endif()
