# Helpers that turn a folder into a library, a program, a test binary or benchmarks.
# Sources are globbed so that adding a file needs no edit here.

# wendle_library(NAME DIR [FOLDERS SUB...] [EXCLUDE FILE...] [DEPS ...] [PRIVATE_DEPS ...]): a
# static library of DIR's sources (with FOLDERS, of DIR/SUB's for each SUB) but the files EXCLUDE
# names (paths under DIR: a program's main beside the library of its parts), or an interface
# library when they are headers only. Includes are rooted at src/ (and at tests/ for the tests'
# support library). A library in a subfolder of another one's is its own target: whichever is
# declared first, the outer library's sources leave the inner one's folder out.
function(wendle_library name dir)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCLUDE;DEPS;PRIVATE_DEPS" ${ARGN})
  set(folders "")
  foreach(sub IN LISTS ARG_FOLDERS)
    list(APPEND folders ${dir}/${sub})
  endforeach()
  if(NOT folders)
    set(folders ${dir})
  endif()
  set(srcs "")
  set(hdrs "")
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.cc)
    file(GLOB_RECURSE found_hdrs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND srcs ${found_srcs})
    list(APPEND hdrs ${found_hdrs})
  endforeach()
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/${dir}/${file})
  endforeach()
  # The folders of the libraries declared so far that lie inside this one's are theirs; this
  # one's folders that lie inside an earlier library's leave that library's sources.
  get_property(declared GLOBAL PROPERTY WENDLE_LIBRARY_FOLDERS)
  foreach(entry IN LISTS declared)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 other)
    list(GET pair 1 other_folder)
    foreach(folder IN LISTS folders)
      string(FIND "${other_folder}" "${folder}/" inner)
      string(FIND "${folder}" "${other_folder}/" outer)
      if(inner EQUAL 0)
        _wendle_drop_under(srcs ${other_folder})
        _wendle_drop_under(hdrs ${other_folder})
      elseif(outer EQUAL 0)
        get_target_property(other_type ${other} TYPE)
        if(NOT other_type STREQUAL "INTERFACE_LIBRARY")
          get_target_property(other_srcs ${other} SOURCES)
          _wendle_drop_under(other_srcs ${folder})
          set_property(TARGET ${other} PROPERTY SOURCES ${other_srcs})
        endif()
      endif()
    endforeach()
  endforeach()
  foreach(folder IN LISTS folders)
    set_property(GLOBAL APPEND PROPERTY WENDLE_LIBRARY_FOLDERS "${name}=${folder}")
  endforeach()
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
  wendle_record_layer(${name} "${folders}")
endfunction()

# Removes from the list `var` the files under FOLDER (a path under the source folder).
function(_wendle_drop_under var folder)
  set(kept "")
  string(LENGTH "${CMAKE_SOURCE_DIR}/${folder}/" n)
  foreach(f IN LISTS ${var})
    string(SUBSTRING "${f}" 0 ${n} head)
    if(NOT head STREQUAL "${CMAKE_SOURCE_DIR}/${folder}/")
      list(APPEND kept "${f}")
    endif()
  endforeach()
  set(${var} "${kept}" PARENT_SCOPE)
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

# wendle_tests(FOLDER [EXCLUDE SUB...] [DEPS ...]): one GoogleTest binary of tests/FOLDER, each test its own ctest case;
# the subfolders EXCLUDE names are the tests of a library of their own, with a binary of their own. The test files
# compile in batches of WENDLE_TEST_BATCH (see _wendle_test_batches).
# wendle_test_code(TARGET): the target is test code (a test program, its support, a fuzz replay), whose own
# files compile at -O1 with line tables only. A test file spends its compile on the templates its includes bring,
# and -O2 with full debug information made that almost twice as long (a batch of eight files: 35 s against 19 s).
# What they test is compiled as the program is, in the libraries, and a failure's backtrace still names its files
# and lines. The sanitizer build and the determinism builds keep their own levels.
function(wendle_test_code target)
  if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$" AND NOT WENDLE_SANITIZE)
    target_compile_options(${target} PRIVATE -O1 -g1)
  endif()
endfunction()

function(wendle_tests folder)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  foreach(sub IN LISTS ARG_EXCLUDE)
    _wendle_drop_under(srcs tests/${folder}/${sub})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" tname "test_${folder}")
  # The files that cannot share a batch: those tests/compiled-alone.txt lists and the compile-time checks
  # (*Check.cpp), which hold their own file to what it includes and to the diagnostics they turn on.
  set(alone "")
  get_property(listed GLOBAL PROPERTY WENDLE_TESTS_ALONE)
  if(NOT listed)
    file(STRINGS ${CMAKE_SOURCE_DIR}/tests/compiled-alone.txt listed REGEX "^[^#]")
    # An edit of the list regroups the batches at the next build.
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${CMAKE_SOURCE_DIR}/tests/compiled-alone.txt)
    list(TRANSFORM listed PREPEND ${CMAKE_SOURCE_DIR}/tests/)
    set_property(GLOBAL PROPERTY WENDLE_TESTS_ALONE "${listed}")
  endif()
  foreach(src IN LISTS srcs)
    if(src IN_LIST listed OR src MATCHES "Check\\.cpp$")
      list(APPEND alone ${src})
    endif()
  endforeach()
  _wendle_test_batches(units ${tname} "${srcs}" "${alone}")
  add_executable(${tname} ${units} ${srcs})
  target_link_libraries(${tname} PRIVATE ${ARG_DEPS} wendle_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  wendle_test_code(${tname})
  set_target_properties(${tname} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Each test is labelled with its program, so one program's tests run alone (ctest -L '^test_apps$'): the
  # sanitizer build makes, runs and removes one program at a time. Listing the tests starts the program, which
  # under the sanitizers maps a gigabyte or more first: the listing gets longer than the 5 s default.
  gtest_discover_tests(${tname} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 LABELS ${tname})
endfunction()

# A test file spends most of its compile on what its includes bring: parsing them, instantiating their templates and
# generating their inline functions. Compiled in batches, a batch pays that once for all its files: a full batch takes
# about a third of the CPU time of compiling its files one by one. Each batch is a file in BUILD/test-batches/TNAME that includes up to
# WENDLE_TEST_BATCH consecutive files of `srcs` (sorted) by their path relative to it, so a clone in another folder
# compiles the same text and takes the batch from the compiler cache; the files themselves stay in the target as
# headers (an editor still sees them, and a change to one rebuilds its batch). A file of `alone` compiles on its own
# and ends the batch before it. `out` receives the batches and the files of `alone` in the order of `srcs`, so the
# tests register, and run, in the order they did one file at a time; with WENDLE_TEST_BATCH 1 it is `srcs`.
function(_wendle_test_batches out tname srcs alone)
  list(SORT srcs)
  if(WENDLE_TEST_BATCH LESS_EQUAL 1)
    set(${out} "${srcs}" PARENT_SCOPE)
    return()
  endif()
  set(dir ${CMAKE_BINARY_DIR}/test-batches/${tname})
  set(units "")
  set(batched "")
  set(pending "")
  set(n 0)
  list(APPEND srcs "")  # the end closes the last batch
  foreach(src IN LISTS srcs)
    list(LENGTH pending count)
    if(count EQUAL 1 AND (src STREQUAL "" OR src IN_LIST alone))
      list(APPEND units ${pending})  # a batch of one is the file itself
      set(pending "")
    elseif(count GREATER 0 AND (src STREQUAL "" OR src IN_LIST alone OR count EQUAL WENDLE_TEST_BATCH))
      set(text "// Test files compiled as one (see cmake/Modules.cmake).\n")
      foreach(p IN LISTS pending)
        file(RELATIVE_PATH rel ${dir} ${p})
        string(APPEND text "#include \"${rel}\"\n")
      endforeach()
      set(batch ${dir}/batch${n}.cpp)
      math(EXPR n "${n} + 1")
      # Written only when its text changes, so a configure rebuilds no batch it left as it was.
      file(CONFIGURE OUTPUT ${batch} CONTENT "${text}" @ONLY)
      list(APPEND units ${batch})
      list(APPEND batched ${pending})
      set(pending "")
    endif()
    if(src STREQUAL "")
      break()
    elseif(src IN_LIST alone)
      list(APPEND units ${src})
    else()
      list(APPEND pending ${src})
    endif()
  endforeach()
  if(batched)
    set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
  endif()
  set(${out} "${units}" PARENT_SCOPE)
endfunction()

# wendle_benchmarks([DEPS ...]): every bench/NAME.cpp becomes bench/bench_NAME.
function(wendle_benchmarks)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  add_custom_target(benchmarks)
  foreach(src ${srcs})
    get_filename_component(stem ${src} NAME_WE)
    # A benchmark's code (bench_NAME_code) compiles in every build, so a change that breaks it
    # fails there; its program links only for `make bench`. The programs, up to 160 MB each,
    # were a fifth of a build folder and most of its links.
    add_library(bench_${stem}_code OBJECT ${src})
    target_link_libraries(bench_${stem}_code PUBLIC ${ARG_DEPS} benchmark::benchmark)
    add_executable(bench_${stem} EXCLUDE_FROM_ALL)
    target_link_libraries(bench_${stem} PRIVATE bench_${stem}_code)
    set_target_properties(bench_${stem} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    # A sanitized benchmark times the sanitizer, and they are no tests: that build makes them only when asked.
    if(WENDLE_SANITIZE)
      set_target_properties(bench_${stem}_code PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
    add_dependencies(benchmarks bench_${stem})
  endforeach()
endfunction()

# ---- the layering check (scripts/check-layers) ----

# Records a library or program of the game's own folders (one or more) for the layering check.
function(wendle_record_layer name dirs)
  list(GET dirs 0 first)
  if(first MATCHES "^(src|tools|apps)/")
    set_property(GLOBAL APPEND PROPERTY WENDLE_LAYER_TARGETS ${name})
    set_property(TARGET ${name} PROPERTY WENDLE_LAYER_DIR "${dirs}")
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

# Writes BUILD/layers.txt for scripts/check-layers and makes the check a test, so `make test`
# runs it: one line per target with its folders, the include prefixes its headers are reached by,
# every library its .cpp files may include, those its headers may include, its direct PUBLIC
# dependencies and all its direct dependencies (the edges the rank table is checked against).
function(wendle_write_layers)
  get_property(targets GLOBAL PROPERTY WENDLE_LAYER_TARGETS)
  # Each target's direct dependencies, then its PUBLIC closure (what its headers may include),
  # once each: the lines below join them for every target and every direct dependency.
  foreach(t IN LISTS targets)
    _wendle_layer_direct(${t} pub_of_${t} all_of_${t})
  endforeach()
  foreach(t IN LISTS targets)
    set(seen "")
    set(todo ${t})
    while(todo)
      list(POP_FRONT todo u)
      foreach(d IN LISTS pub_of_${u})
        if(NOT d IN_LIST seen)
          list(APPEND seen ${d})
          list(APPEND todo ${d})
        endif()
      endforeach()
    endwhile()
    set(public_of_${t} "${seen}")
  endforeach()
  set(text "")
  foreach(t IN LISTS targets)
    get_target_property(dirs ${t} WENDLE_LAYER_DIR)
    get_target_property(type ${t} TYPE)
    set(prefixes "")
    if(NOT type STREQUAL "EXECUTABLE")
      foreach(d IN LISTS dirs)
        string(REGEX REPLACE "^(src|tools)/" "" p "${d}/")
        list(APPEND prefixes ${p})
      endforeach()
    endif()
    # Generated schema headers are reached by their schema folder's name.
    get_target_property(schemaPrefixes ${t} WENDLE_SCHEMA_PREFIXES)
    if(schemaPrefixes)
      list(APPEND prefixes ${schemaPrefixes})
      list(REMOVE_DUPLICATES prefixes)
    endif()
    list(JOIN dirs " " dir)
    list(JOIN prefixes " " prefix)
    set(allclosure ${public_of_${t}})
    foreach(d IN LISTS all_of_${t})
      list(APPEND allclosure ${d} ${public_of_${d}})
    endforeach()
    list(REMOVE_DUPLICATES allclosure)
    list(JOIN allclosure " " a)
    list(JOIN public_of_${t} " " p)
    list(JOIN pub_of_${t} " " d)
    list(JOIN all_of_${t} " " e)
    string(APPEND text "${t}\t${dir}\t${prefix}\t${a}\t${p}\t${d}\t${e}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${text}")
  add_test(NAME LayerCheck.IncludesFollowTheLayering
           COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/check-layers ${CMAKE_BINARY_DIR}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()
