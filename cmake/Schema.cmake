# Records declared in schema files: the host tool schemagen turns them into C++ at build time.

# The generator: a library (reader, model, writer) that its tests link, and the program.
file(GLOB schemagen_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/schemagen/*.cpp)
list(REMOVE_ITEM schemagen_srcs ${CMAKE_SOURCE_DIR}/tools/schemagen/main.cpp)
add_library(schemagen_lib STATIC ${schemagen_srcs})
target_include_directories(schemagen_lib PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
add_executable(schemagen ${CMAKE_SOURCE_DIR}/tools/schemagen/main.cpp)
target_link_libraries(schemagen PRIVATE schemagen_lib)

# The entries of the link lists of target `a` and of every target of this build it links, directly
# or through other such targets, in `out`: `a` links `b` when `b` is among them. Each target is
# visited once, so the cost follows the number of targets and edges, not of paths.
function(_wendle_linked out a)
  set(reached "")
  set(visited ${a})
  set(todo ${a})
  while(todo)
    list(POP_FRONT todo t)
    get_target_property(deps ${t} LINK_LIBRARIES)
    if(NOT deps)
      continue()
    endif()
    foreach(d IN LISTS deps)
      if(d IN_LIST reached)
        continue()
      endif()
      list(APPEND reached ${d})
      if(TARGET ${d} AND NOT d IN_LIST visited)
        get_target_property(imported ${d} IMPORTED)
        if(NOT imported)
          list(APPEND visited ${d})
          list(APPEND todo ${d})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out} "${reached}" PARENT_SCOPE)
endfunction()

# The generated files of the schemas under ROOT/SUB (SUB may be "."), in `out`: STEM.gen.h and
# STEM.gen.cpp in OUTDIR for each, STEM being the schema's path under ROOT.
function(_wendle_schema_outputs out root sub outdir)
  file(GLOB_RECURSE schemas CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/${sub}/*.schema)
  set(outputs)
  foreach(s ${schemas})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/${root} ${s})
    string(REGEX REPLACE "\\.schema$" "" stem ${rel})
    list(APPEND outputs ${outdir}/${stem}.gen.h ${outdir}/${stem}.gen.cpp)
  endforeach()
  set(${out} ${outputs} PARENT_SCOPE)
endfunction()

# Runs schemagen once over ROOT into OUTDIR as the custom target NAME.
function(_wendle_schemagen name root outdir args deps)
  file(GLOB_RECURSE schemas CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.schema)
  _wendle_schema_outputs(outputs ${root} . ${outdir})
  # The generator rewrites only outputs whose text changed; the stamp records the run.
  add_custom_command(
    OUTPUT ${outdir}/schemagen.stamp
    BYPRODUCTS ${outputs}
    COMMAND schemagen --root ${CMAKE_SOURCE_DIR}/${root} --out ${outdir} ${args}
    COMMAND ${CMAKE_COMMAND} -E touch ${outdir}/schemagen.stamp
    DEPENDS schemagen ${schemas} ${deps}
    COMMENT "schemagen: ${name}"
    VERBATIM)
  add_custom_target(${name} DEPENDS ${outdir}/schemagen.stamp)
endfunction()

# wendle_schema_root(ROOT FOLDER=TARGET...): the one schema root of the game's libraries. Every
# ROOT/FOLDER/**/*.schema belongs to library FOLDER and is generated as STEM.gen.h and
# STEM.gen.cpp (STEM its path under ROOT) into the target TARGET, whose records may name those
# of the folders whose targets it links. All files are read in one run, once each; headers are
# included by their path under the root ("net/messages/ConnectionMessages.gen.h").
function(wendle_schema_root root)
  set(outdir ${CMAKE_BINARY_DIR}/gen/${root})
  set(folders)
  foreach(pair ${ARGN})
    string(REPLACE "=" ";" kv ${pair})
    list(GET kv 0 folder)
    list(GET kv 1 target)
    list(APPEND folders ${folder})
    set(target_of_${folder} ${target})
  endforeach()
  set(args)
  foreach(folder ${folders})
    _wendle_linked(linked ${target_of_${folder}})
    set(uses)
    foreach(other ${folders})
      if(NOT other STREQUAL folder)
        if("${target_of_${other}}" IN_LIST linked)
          list(APPEND uses ${other})
        endif()
      endif()
    endforeach()
    string(REPLACE ";" "," uses "${uses}")
    if(uses)
      list(APPEND args --library ${folder}:${uses})
    else()
      list(APPEND args --library ${folder})
    endif()
  endforeach()
  _wendle_schemagen(schema_${root} ${root} ${outdir} "${args}" "")
  foreach(folder ${folders})
    set(target ${target_of_${folder}})
    _wendle_schema_outputs(outputs ${root} ${folder} ${outdir})
    add_dependencies(${target} schema_${root})
    set_property(TARGET ${target} APPEND PROPERTY WENDLE_SCHEMA_PREFIXES "${folder}/")
    target_sources(${target} PRIVATE ${outputs})
    target_include_directories(${target} PUBLIC ${outdir})
  endforeach()
endfunction()

# wendle_schema(TARGET DIR [IMPORTS ROOT...]): a target's own schema folder (tests, benchmarks):
# every DIR/**/*.schema is generated as STEM.gen.h and STEM.gen.cpp (STEM its path under DIR)
# into TARGET. Schema files under each IMPORTS root are read for their declarations, so the
# records, tables and bases of the libraries TARGET links can be named.
function(wendle_schema target dir)
  cmake_parse_arguments(ARG "" "" "IMPORTS" ${ARGN})
  if(NOT TARGET ${target})
    return()
  endif()
  set(outdir ${CMAKE_BINARY_DIR}/gen/${target})
  set(args)
  set(deps)
  foreach(i ${ARG_IMPORTS})
    list(APPEND args --import ${CMAKE_SOURCE_DIR}/${i})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${i}/*.schema)
    list(APPEND deps ${found})
  endforeach()
  _wendle_schemagen(${target}_schema ${dir} ${outdir} "${args}" "${deps}")
  _wendle_schema_outputs(outputs ${dir} . ${outdir})
  add_dependencies(${target} ${target}_schema)
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PUBLIC ${outdir})
endfunction()
