# Runs the include check on a small tree with two forbidden includes in the
# model (a shell header and a widget) and fails unless the check fails naming
# exactly those two.
execute_process(COMMAND ${PYTHON} ${CHECK} ${FIXTURE} --qt-include ${QT_INCLUDE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out)
set(expected "model/ModelThing.cpp:2: \"ShellThing.h\" belongs to shell, which model does not link
model/ModelThing.cpp:3: <QComboBox> is in QtWidgets, which model does not link
2 forbidden include(s)
")
if(rc EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "the check passed a forbidden include (exit ${rc}):\n${out}")
endif()
