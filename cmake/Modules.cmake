# Helpers that turn a folder into a library, a program, a test binary or benchmarks.
# Sources are globbed so that adding a file needs no edit here.

# wendle_library(NAME DIR [EXCLUDE FILE...] [DEPS ...] [PRIVATE_DEPS ...]): a static library of
# DIR's sources but the files EXCLUDE names (paths under DIR: a program's main beside the library
# of its parts), or an interface library when DIR holds headers only. Includes are rooted at src/
# (and at tests/ for the tests' support library).
function(wendle_library name dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.cc)
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/${dir}/${file})
  endforeach()
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  # Only the tests' own support library puts tests/ on an include path, so no game library
  # can reach test code.
  set(roots ${CMAKE_SOURCE_DIR}/src)
  if(dir MATCHES "^tests/")
    list(APPEND roots ${CMAKE_SOURCE_DIR}/tests)
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_include_directories(${name} PUBLIC ${roots})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${roots})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
  endif()
  wendle_record_layer(${name} ${dir})
endfunction()

# wendle_program(NAME PATH [DEPS ...]): an executable of PATH, a folder's sources or one source
# file (the main of a program whose parts are a library), written to the top of the build folder.
function(wendle_program name path)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${path})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${path}/*.cpp)
  else()
    set(srcs ${CMAKE_SOURCE_DIR}/${path})
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  wendle_record_layer(${name} ${path})
endfunction()

# wendle_link_whole(TARGET): links every object of the game's own static libraries (the engine's
# modules included) that TARGET links, instead of only those it references. Types, dialogs and
# resources register themselves from their own files; a file that nothing else references would
# otherwise be left out by the linker, and the program would not know what it registers. The
# archives stay on the link line and add nothing. Call it once every library is declared.
function(wendle_link_whole target)
  get_property(known GLOBAL PROPERTY WENDLE_LAYER_TARGETS)
  get_target_property(todo ${target} LINK_LIBRARIES)
  set(seen "")
  while(todo)
    list(POP_FRONT todo t)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" t "${t}")
    if(NOT t IN_LIST known OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:${t}>)
      get_target_property(deps ${t} LINK_LIBRARIES)
    else()
      get_target_property(deps ${t} INTERFACE_LINK_LIBRARIES)
    endif()
    if(deps)
      list(APPEND todo ${deps})
    endif()
  endwhile()
endfunction()

# wendle_tests(FOLDER [DEPS ...]): one GoogleTest binary of tests/FOLDER, each test its own ctest case.
function(wendle_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" tname "test_${folder}")
  add_executable(${tname} ${srcs})
  target_link_libraries(${tname} PRIVATE ${ARG_DEPS} wendle_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${tname} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Paths reach the tests compiled in (see tests/support/TestPaths.h), so a test binary run by
  # hand finds the same data as under ctest.
  target_compile_definitions(${tname} PRIVATE WENDLE_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                              WENDLE_TEST_BUILD_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${tname} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120)
endfunction()

# wendle_benchmarks([DEPS ...]): every bench/NAME.cpp becomes bench/bench_NAME.
function(wendle_benchmarks)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  add_custom_target(benchmarks)
  foreach(src ${srcs})
    get_filename_component(stem ${src} NAME_WE)
    add_executable(bench_${stem} ${src})
    target_link_libraries(bench_${stem} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    set_target_properties(bench_${stem} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    add_dependencies(benchmarks bench_${stem})
  endforeach()
endfunction()

# ---- the layering check (scripts/check-layers) ----

# Records a library or program of the game's own folders for the layering check.
function(wendle_record_layer name dir)
  if(dir MATCHES "^(src|tools|apps)/")
    set_property(GLOBAL APPEND PROPERTY WENDLE_LAYER_TARGETS ${name})
    set_property(TARGET ${name} PROPERTY WENDLE_LAYER_DIR ${dir})
  endif()
endfunction()

# The recorded targets among a target's direct dependencies: PUBLIC ones (those a consumer
# inherits) into `pub_out`, all of them into `all_out`.
function(_wendle_layer_direct name pub_out all_out)
  get_property(known GLOBAL PROPERTY WENDLE_LAYER_TARGETS)
  get_target_property(type ${name} TYPE)
  get_target_property(iface ${name} INTERFACE_LINK_LIBRARIES)
  set(link "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(link ${name} LINK_LIBRARIES)
  endif()
  set(pub "")
  set(all "")
  foreach(d IN LISTS iface)
    if(d IN_LIST known)  # a private dependency shows here as $<LINK_ONLY:d>, which is not listed
      list(APPEND pub ${d})
    endif()
  endforeach()
  foreach(d IN LISTS link iface)
    if(d IN_LIST known)
      list(APPEND all ${d})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES pub)
  list(REMOVE_DUPLICATES all)
  set(${pub_out} "${pub}" PARENT_SCOPE)
  set(${all_out} "${all}" PARENT_SCOPE)
endfunction()

# The PUBLIC closure of a target: what its headers may include.
function(_wendle_layer_public name out)
  set(seen "")
  set(todo ${name})
  while(todo)
    list(POP_FRONT todo t)
    _wendle_layer_direct(${t} pub all)
    foreach(d IN LISTS pub)
      if(NOT d IN_LIST seen)
        list(APPEND seen ${d})
        list(APPEND todo ${d})
      endif()
    endforeach()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# Writes BUILD/layers.txt for scripts/check-layers and makes the check a test, so `make test`
# runs it: one line per target with its folder, the include prefix its headers are reached by,
# every library its .cpp files may include, those its headers may include, its direct PUBLIC
# dependencies and all its direct dependencies (the edges the rank table is checked against).
function(wendle_write_layers)
  get_property(targets GLOBAL PROPERTY WENDLE_LAYER_TARGETS)
  set(text "")
  foreach(t IN LISTS targets)
    get_target_property(dir ${t} WENDLE_LAYER_DIR)
    get_target_property(type ${t} TYPE)
    set(prefix "")
    if(NOT type STREQUAL "EXECUTABLE")
      string(REGEX REPLACE "^(src|tools)/" "" prefix "${dir}/")
    endif()
    _wendle_layer_direct(${t} pub all)
    _wendle_layer_public(${t} pubclosure)
    set(allclosure ${pubclosure})
    foreach(d IN LISTS all)
      _wendle_layer_public(${d} c)
      list(APPEND allclosure ${d} ${c})
    endforeach()
    list(REMOVE_DUPLICATES allclosure)
    list(JOIN allclosure " " a)
    list(JOIN pubclosure " " p)
    list(JOIN pub " " d)
    list(JOIN all " " e)
    string(APPEND text "${t}\t${dir}\t${prefix}\t${a}\t${p}\t${d}\t${e}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${text}")
  add_test(NAME LayerCheck.IncludesFollowTheLayering
           COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/check-layers ${CMAKE_BINARY_DIR}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()
