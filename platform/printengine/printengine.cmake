# The print engine's build: the JNI headers of the JDK for the bridge (this
# target only), and the engine class "a/b/g6" compiled with javac against
# PDFBox 2, its keyword-named methods renamed in the class file afterwards.
# The class path the engine runs with is CORVELLA_ENGINE_CLASSPATH.
find_package(Java 17 COMPONENTS Development)
if(NOT Java_JAVAC_EXECUTABLE)
  message(FATAL_ERROR "The print engine needs a JDK (Debian default-jdk-headless)")
endif()
get_filename_component(corvella_javac ${Java_JAVAC_EXECUTABLE} REALPATH)
get_filename_component(corvella_jdk ${corvella_javac} DIRECTORY)
get_filename_component(corvella_jdk ${corvella_jdk} DIRECTORY)
target_include_directories(platform_printengine PUBLIC ${corvella_jdk}/include ${corvella_jdk}/include/linux)

set(pe_src ${CMAKE_SOURCE_DIR}/platform/printengine/java)
set(pe_out ${CMAKE_BINARY_DIR}/printengine)
find_file(CORVELLA_PDFBOX_JAR pdfbox2.jar PATHS /usr/share/java NO_DEFAULT_PATH)
find_file(CORVELLA_FONTBOX_JAR fontbox2.jar PATHS /usr/share/java NO_DEFAULT_PATH)
find_file(CORVELLA_LOGGING_JAR commons-logging.jar PATHS /usr/share/java NO_DEFAULT_PATH)
if(NOT CORVELLA_PDFBOX_JAR OR NOT CORVELLA_FONTBOX_JAR OR NOT CORVELLA_LOGGING_JAR)
  message(WARNING "PDFBox 2 not found (Debian libpdfbox2-java): the print engine class is not built")
  return()
endif()
set(pe_libs ${CORVELLA_PDFBOX_JAR}:${CORVELLA_FONTBOX_JAR}:${CORVELLA_LOGGING_JAR})
add_custom_command(
  OUTPUT ${pe_out}/classes/a/b/g6.class
  COMMAND ${CMAKE_COMMAND} -E make_directory ${pe_out}/raw ${pe_out}/classes/a/b
  COMMAND ${Java_JAVAC_EXECUTABLE} -nowarn -encoding UTF-8 --release 17 -cp ${pe_libs}
          -d ${pe_out}/raw ${pe_src}/a/b/g6.java
  COMMAND ${Java_JAVA_EXECUTABLE} ${pe_src}/RenameKeywords.java
          ${pe_out}/raw/a/b/g6.class ${pe_out}/classes/a/b/g6.class
  DEPENDS ${pe_src}/a/b/g6.java ${pe_src}/RenameKeywords.java
  COMMENT "Building the print engine class a/b/g6"
  VERBATIM)
# Test engines, each without one method the bridge can do without ("new",
# "a"(int), "a"()): a VM loads the class once, so each is used by a process
# of its own (tests/printengine), with printengine/variants/NAME/classes in
# place of printengine/classes on the class path.
set(pe_variant_classes "")
foreach(variant nonew noaint noa)
  set(v_out ${pe_out}/variants/${variant})
  add_custom_command(
    OUTPUT ${v_out}/classes/a/b/g6.class
    COMMAND ${CMAKE_COMMAND} -E make_directory ${v_out}/src/a/b ${v_out}/raw ${v_out}/classes/a/b
    COMMAND ${CMAKE_COMMAND} -DIN=${pe_src}/a/b/g6.java -DOUT=${v_out}/src/a/b/g6.java -DNAME=${variant}
            -P ${pe_src}/StripVariant.cmake
    COMMAND ${Java_JAVAC_EXECUTABLE} -nowarn -encoding UTF-8 --release 17 -cp ${pe_libs}
            -d ${v_out}/raw ${v_out}/src/a/b/g6.java
    COMMAND ${Java_JAVA_EXECUTABLE} ${pe_src}/RenameKeywords.java
            ${v_out}/raw/a/b/g6.class ${v_out}/classes/a/b/g6.class
    DEPENDS ${pe_src}/a/b/g6.java ${pe_src}/RenameKeywords.java ${pe_src}/StripVariant.cmake
    COMMENT "Building the test print engine ${variant}"
    VERBATIM)
  list(APPEND pe_variant_classes ${v_out}/classes/a/b/g6.class)
endforeach()
add_custom_target(printengine_classes ALL DEPENDS ${pe_out}/classes/a/b/g6.class ${pe_variant_classes})
add_dependencies(platform_printengine printengine_classes)
target_compile_definitions(platform_printengine PRIVATE
  CORVELLA_ENGINE_CLASSPATH="${pe_out}/classes:${pe_libs}")
