# Records declared in schema files: the host tool schemagen turns them into C++ at build time.

# The generator is built first, for the host, from tools/schemagen.
file(GLOB schemagen_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/schemagen/*.cpp)
add_executable(schemagen ${schemagen_srcs})
target_include_directories(schemagen PRIVATE ${CMAKE_SOURCE_DIR}/src)

# wendle_schema(TARGET ROOT DIR [IMPORTS DIR...]): generates STEM.h and STEM.cpp for every
# DIR/**/*.schema, STEM being its path under ROOT, into the build folder, and adds them to
# TARGET (headers included as "STEM.h"). Schema files under each IMPORTS folder are read for
# their declarations, so records of lower libraries can be named. Each IMPORTS folder must be
# the ROOT the lower library was generated from (not its DIR): an imported record's header is
# included by its path under that folder, which is how the lower library's headers are named.
function(wendle_schema target root dir)
  cmake_parse_arguments(ARG "" "" "IMPORTS" ${ARGN})
  file(GLOB_RECURSE schemas CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.schema)
  if(NOT schemas OR NOT TARGET ${target})
    return()
  endif()
  set(outdir ${CMAKE_BINARY_DIR}/gen/${target})
  set(outputs)
  foreach(s ${schemas})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/${root} ${s})
    string(REGEX REPLACE "\\.schema$" "" stem ${rel})
    list(APPEND outputs ${outdir}/${stem}.h ${outdir}/${stem}.cpp)
  endforeach()
  set(import_args)
  set(import_deps)
  foreach(i ${ARG_IMPORTS})
    list(APPEND import_args --import ${CMAKE_SOURCE_DIR}/${i})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${i}/*.schema)
    list(APPEND import_deps ${found})
  endforeach()
  # The generator rewrites only outputs whose text changed; the stamp records the run.
  add_custom_command(
    OUTPUT ${outdir}/schemagen.stamp
    BYPRODUCTS ${outputs}
    COMMAND schemagen --root ${CMAKE_SOURCE_DIR}/${root} --out ${outdir} ${import_args} ${schemas}
    COMMAND ${CMAKE_COMMAND} -E touch ${outdir}/schemagen.stamp
    DEPENDS schemagen ${schemas} ${import_deps}
    COMMENT "schemagen: records of ${target}"
    VERBATIM)
  add_custom_target(${target}_schema DEPENDS ${outdir}/schemagen.stamp)
  add_dependencies(${target} ${target}_schema)
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PUBLIC ${outdir})
endfunction()
