# Writes OUT: the engine source IN without the block between the lines
# "// variant NAME begin" and "// variant NAME end".
# cmake -DIN=g6.java -DOUT=variant/g6.java -DNAME=nonew -P StripVariant.cmake
file(READ ${IN} text)
set(begin "// variant ${NAME} begin")
set(end "// variant ${NAME} end")
string(FIND "${text}" "${begin}" from)
string(FIND "${text}" "${end}" to)
if(from EQUAL -1 OR to EQUAL -1 OR to LESS from)
  message(FATAL_ERROR "${IN} has no block of variant ${NAME}")
endif()
string(LENGTH "${end}" endLength)
math(EXPR to "${to} + ${endLength}")
string(SUBSTRING "${text}" 0 ${from} head)
string(SUBSTRING "${text}" ${to} -1 tail)
file(WRITE ${OUT} "${head}${tail}")
