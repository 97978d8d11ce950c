# Helpers shared by every folder of the project.

include(${CMAKE_CURRENT_LIST_DIR}/link_graph.cmake)

# Precompiled headers: the standard library, the toolkit and the test
# framework take much of each source's compile time. One header is
# precompiled per kind of target (libraries on the standard library alone,
# those on the toolkit, the test programs) by the first target of that kind
# and reused by the others, which share its compile options; it changes only
# with the system's packages.
option(VYX_PRECOMPILED_HEADERS "Precompile the standard, toolkit and test framework headers" ON)
set(VYX_PCH_STANDARD <algorithm> <array> <cstdlib> <cstring> <filesystem> <fstream> <functional>
    <map> <memory> <set> <string> <vector>)
set(VYX_PCH_TOOLKIT ${VYX_PCH_STANDARD} <QImage> <QPainter> <QString> <QWidget>)
set(VYX_PCH_TESTS ${VYX_PCH_TOOLKIT} <gtest/gtest.h> <gmock/gmock.h>)

# vyx_uses_toolkit(<result> <target>): whether the target's sources see the
# toolkit (its definitions and compile options) through what it links.
function(vyx_uses_toolkit result target)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending lib)
    if(lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    if(lib MATCHES "^Qt6::")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${lib})
      get_target_property(imported ${lib} IMPORTED)
      if(NOT imported)
        vyx_named_links(linked ${lib})
        list(APPEND pending ${linked})
      endif()
    endif()
  endwhile()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

# vyx_precompile(<target> <LIBRARY|TOOLKIT|TESTS>): LIBRARY takes STANDARD or
# TOOLKIT by what the target links. Done once every folder is read, so that a
# library's kind is known whatever the order its folders were read in.
function(vyx_precompile target kind)
  if(VYX_PRECOMPILED_HEADERS)
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]]
                               CALL vyx_precompile_now [[${target}]] [[${kind}]])")
  endif()
endfunction()

function(vyx_precompile_now target kind)
  if(kind STREQUAL "LIBRARY")
    vyx_uses_toolkit(toolkit ${target})
    if(toolkit)
      set(kind TOOLKIT)
    else()
      set(kind STANDARD)
    endif()
  endif()
  get_property(owner GLOBAL PROPERTY VYX_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${VYX_PCH_${kind}})
    set_property(GLOBAL PROPERTY VYX_PCH_OWNER_${kind} ${target})
  endif()
  # GCC before 13 forgets, inside a precompiled header, that the standard
  # library's headers are system headers, and then reports the library's own
  # known false alarms about a string's inlined copies (bounds, overflow,
  # overread, overlap).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
                                             -Wno-stringop-overread -Wno-restrict)
  endif()
endfunction()

# Unity builds: a library's or test program's sources are compiled in
# batches, each batch one source that includes them in turn, so the headers
# they share are read and their inline code compiled once per batch instead
# of once per file. The batch sources are written here rather than by CMake's
# UNITY_BUILD, whose batches include each file by its absolute path: ours name
# them from the checkout's root, so a batch's text is the same in every
# checkout and the compiler cache serves them all. A source whose file-local
# names clash with another's in its folder opts out by the usual property,
#   set_source_files_properties(a.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# anywhere in its folder's CMakeLists.txt, and is then compiled on its own.
option(VYX_UNITY_BUILD "Compile each library's and test program's sources in batches" ON)
set(VYX_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch of a unity build")

# vyx_unity(<target>): batches the target's sources once its folder's
# CMakeLists.txt has been read to the end, so properties set after the
# target's creation count.
function(vyx_unity target)
  if(VYX_UNITY_BUILD)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL vyx_write_unity_batches [[${target}]])")
  endif()
endfunction()

function(vyx_write_unity_batches target)
  get_target_property(sources ${target} SOURCES)
  set(batches)
  set(batch)
  set(count 0)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(folder ${path} DIRECTORY)
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    # Sources of other folders (whose properties are set there) and generated
    # ones keep their own compile.
    if(NOT path MATCHES "\\.cpp$" OR NOT folder STREQUAL CMAKE_CURRENT_SOURCE_DIR OR skip)
      continue()
    endif()
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
    string(APPEND batch "#include \"${relative}\"\n")
    set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
    math(EXPR count "${count} + 1")
    if(count EQUAL VYX_UNITY_BATCH_SIZE)
      list(APPEND batches "${batch}")
      set(batch)
      set(count 0)
    endif()
  endforeach()
  if(batch)
    list(APPEND batches "${batch}")
  endif()
  set(index 0)
  foreach(batch IN LISTS batches)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/batch_${index}.cpp)
    # Rewritten only when it changes, so configuring again rebuilds nothing.
    set(old)
    if(EXISTS ${file})
      file(READ ${file} old)
    endif()
    if(NOT old STREQUAL batch)
      file(WRITE ${file} "${batch}")
    endif()
    target_sources(${target} PRIVATE ${file})
    # GCC takes a batch's sources for headers and warns of every class
    # deriving from a file-local one (a test fixture), which is harmless in a
    # source file.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      set_source_files_properties(${file} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()

# vyx_library(<name> [QT] LIBS <libs...>)
# One CMake library per source folder, built from every .cpp in it. Headers
# are included by their path from the repository root.
function(vyx_library name)
  cmake_parse_arguments(ARG "QT" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    # A folder still being started: nothing to build yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  set_property(GLOBAL APPEND PROPERTY VYX_STATIC_LIBRARIES ${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  vyx_precompile(${name} LIBRARY)
  vyx_unity(${name})
endfunction()

# vyx_backend(<name> LIBS <libs...>)
# One of the layer's back-end libraries (platform/ui/backend_library.h):
# lib<name>.so in the program folder, built from every .cpp in the folder,
# loaded by the programs on first use. It links the toolkit and nothing of
# the layer (every symbol must be found at link time), so the layer's
# state is never doubled in it.
function(vyx_backend name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} MODULE ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(NOT VYX_FUZZ)
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${VYX_PROGRAM_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  add_dependencies(vyx_backends ${name})
  vyx_link_beside_diagnostic_programs(lib${name}.so)
endfunction()

# vyx_tests(<name> LIBS <libs...>)
# One test program per tests/ folder, built from every .cpp in it and
# registered with ctest test by test. Tests that make windows run offscreen;
# every test gets its own profile folder (made by vyx_test_main), so it never
# touches the user's nor another test's.
#
# vyx_tests(<name> DESKTOP LIBS <libs...>) instead registers the program as
# one test run on an X server of its own with a window manager
# (scripts/on-desktop): tests of what a window manager does with the
# layer's windows.
#
# Every test has a time limit, so that one caught in a loop fails alone
# instead of holding a slot of the run: a test of a program takes seconds
# (the slowest about 9 s on a quiet machine, docs/ci-times.md), a desktop
# program's run a few; TIMEOUT <seconds> gives a program's tests another.
function(vyx_tests name)
  cmake_parse_arguments(ARG "DESKTOP" "TIMEOUT" "LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    if(ARG_DESKTOP)
      set(ARG_TIMEOUT 300)
    else()
      set(ARG_TIMEOUT 120)
    endif()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # No absolute path on the compile command (test_folders.h says why).
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vyx_test_folders vyx_test_main GTest::gmock)
  # The tests' own code is optimised only as far as keeps a failing test's
  # stack readable (the libraries they test keep the build's optimisation):
  # at -O2 the tests' expanded assertions took a third more compile time.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og>)
  endif()
  vyx_precompile(${name} TESTS)
  vyx_unity(${name})
  # The tests load the back-end libraries from the program folder.
  add_dependencies(${name} vyx_backends)
  if(ARG_DESKTOP)
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/on-desktop $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    return()
  endif()
  # A parameterised test is named by its case's name (the name generator of
  # INSTANTIATE_TEST_SUITE_P), never by its parameter's printed value: the
  # value of a struct prints as its bytes, pointers among them, so the name
  # would change from build to build and widen every line ctest prints.
  # Listing a test program's tests may take seconds under the sanitizers on
  # a busy machine; the default of 5 s then fails the whole run.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    NO_PRETTY_VALUES NO_PRETTY_TYPES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${ARG_TIMEOUT})
endfunction()

# vyx_link_beside_diagnostic_programs(<file>)
# Links build/diag/<file> to build/bin/<file>, so that a diagnostic program
# finds beside it what its shipped program finds (a back-end library, a
# help file). Made when the build is configured; it points at nothing until
# the file is built.
function(vyx_link_beside_diagnostic_programs file)
  if(NOT VYX_FUZZ)
    file(MAKE_DIRECTORY ${VYX_DIAGNOSTIC_DIR})
    file(RELATIVE_PATH target ${VYX_DIAGNOSTIC_DIR} ${VYX_PROGRAM_DIR}/${file})
    file(CREATE_LINK ${target} ${VYX_DIAGNOSTIC_DIR}/${file} SYMBOLIC)
  endif()
endfunction()

# vyx_program(<name> SOURCES <files...> LIBS <libs...> [HELP <file in the CD folder>]
#             [DIAGNOSTICS [SWEEP_PLAN <files...>]])
# One of the installation's programs, built into build/bin/. HELP copies a
# help file of the sample CD folder next to it as "<name>.HLP".
# DIAGNOSTICS builds the program's diagnostic twin too, build/diag/<name>:
# the same objects and libraries, linked with the diagnostics' start
# (platform/diagnostics) and the SWEEP_PLAN sources (the plan of the walk
# through its windows). The sweep, the snap tool and the start-up
# benchmark run the twin; the shipped program carries none of it.
function(vyx_program name)
  cmake_parse_arguments(ARG "DIAGNOSTICS" "HELP" "SOURCES;LIBS;SWEEP_PLAN" ${ARGN})
  # The program's own sources are compiled once for the program and its twin.
  add_library(${name}_objects OBJECT ${ARG_SOURCES})
  target_include_directories(${name}_objects PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name}_objects PRIVATE ${ARG_LIBS})
  add_executable(${name} $<TARGET_OBJECTS:${name}_objects>)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY VYX_PROGRAMS ${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VYX_PROGRAM_DIR})
  # Loaded from beside the program on first use.
  add_dependencies(${name} vyx_backends)
  if(ARG_HELP AND TARGET sample_data AND NOT VYX_ODR_LTO)
    set(help ${VYX_PROGRAM_DIR}/${name}.HLP)
    add_custom_command(
      OUTPUT ${help}
      COMMAND ${CMAKE_COMMAND} -E copy ${VYX_SAMPLE_DIR}/CD/${ARG_HELP} ${help}
      DEPENDS ${VYX_SAMPLE_DIR}/stamp
      COMMENT "Placing ${name}'s help file next to the program"
      VERBATIM)
    add_custom_target(${name}_help ALL DEPENDS ${help})
    add_dependencies(${name}_help sample_data)
    add_dependencies(${name} ${name}_help)
    vyx_link_beside_diagnostic_programs(${name}.HLP)
  endif()
  if(ARG_DIAGNOSTICS AND NOT VYX_FUZZ)
    set(twin ${name}_diagnostic)
    add_executable(${twin} $<TARGET_OBJECTS:${name}_objects> ${ARG_SWEEP_PLAN})
    target_include_directories(${twin} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${twin} PRIVATE ${ARG_LIBS} vyx_diagnostics_start)
    set_target_properties(${twin} PROPERTIES OUTPUT_NAME ${name}
                                             RUNTIME_OUTPUT_DIRECTORY ${VYX_DIAGNOSTIC_DIR})
    add_dependencies(${twin} ${name})
  endif()
endfunction()

# vyx_embed_text(<target> <header> <variable> <file>)
# Compiles the text file into <target> as the string constant <variable>,
# declared in <header>; the build embeds it again whenever the file changes.
function(vyx_embed_text target header variable input)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${variable}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DHEADER=${header} -DVAR=${variable}
            -DINPUT=${input} -P ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
    DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
    COMMENT "Embedding ${input}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()

# vyx_one_definition_check()
# The one-definition checks over every library of the project and every
# program's own objects (scripts/check-one-definition says what each
# catches). Each program links only the objects it needs, so two libraries
# that define one name can both reach a program with the linker keeping
# whichever it meets first; here they all meet:
# - one_definition_check links every object of every library into one
#   program that is never run, and the build stops on a name defined twice;
# - the test OneDefinitionDataAgrees compares the weak and unique data
#   (inline variables, virtual tables, type descriptions) every library and
#   program's objects define;
# - the test OneDefinitionConstantsAgree compares the namespace-scope inline
#   variables every source defines, as written, which covers those used by
#   value alone (no data is emitted for them);
# - in a build configured with VYX_ODR_LTO, one_definition_lto links that
#   program and every program at link time with -Wodr as an error.
function(vyx_one_definition_check)
  vyx_project_targets(targets ${PROJECT_SOURCE_DIR})
  set(archives)
  set(libraries)
  set(units)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" AND NOT target STREQUAL "vyx_test_main")
      list(APPEND libraries ${target})
      list(APPEND archives $<TARGET_FILE:${target}>)
      list(APPEND units $<TARGET_FILE:${target}>)
    elseif(type STREQUAL "OBJECT_LIBRARY")
      list(APPEND units $<JOIN:$<TARGET_OBJECTS:${target}>,\n>)
    endif()
  endforeach()
  add_executable(one_definition_check ${PROJECT_SOURCE_DIR}/cmake/one_definition_check.cpp)
  # Every archive whole first, then the libraries as usual for what they link.
  target_link_libraries(one_definition_check PRIVATE
    -Wl,--whole-archive ${archives} -Wl,--no-whole-archive ${libraries})
  set_target_properties(one_definition_check PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/checks)
  if(VYX_ODR_LTO)
    get_property(programs GLOBAL PROPERTY VYX_PROGRAMS)
    add_custom_target(one_definition_lto DEPENDS one_definition_check ${programs})
    return()
  endif()
  set(list ${PROJECT_BINARY_DIR}/checks/one_definition_units.txt)
  string(JOIN "\n" content ${units})
  file(GENERATE OUTPUT ${list} CONTENT "${content}\n")
  set(check ${PROJECT_SOURCE_DIR}/scripts/check-one-definition)
  add_test(NAME OneDefinitionDataAgrees COMMAND ${check} data ${list})
  add_test(NAME OneDefinitionConstantsAgree COMMAND ${check} constants ${PROJECT_SOURCE_DIR})
  add_test(NAME OneDefinitionChecksCatchProbes COMMAND ${check} probes)
  set_tests_properties(OneDefinitionChecksCatchProbes PROPERTIES ENVIRONMENT "CXX=${CMAKE_CXX_COMPILER}")
  set_tests_properties(OneDefinitionDataAgrees OneDefinitionConstantsAgree
                       OneDefinitionChecksCatchProbes PROPERTIES TIMEOUT 300)
endfunction()
