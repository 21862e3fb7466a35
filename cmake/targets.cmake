# Sets `variable` to the C++ sources in and below the given folders.
function(sources_in variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Code that is linked into control libraries, each of which gets a copy of its own.
function(add_control_code name)
    add_library(${name} STATIC ${ARGN})
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
    target_link_libraries(${name} PUBLIC mxplatform)
endfunction()

# add_control_library(MXTEXT16 SOURCES ... [LINK ...]) builds MXTEXT16.OCX. Its code is also there as the
# static library MXTEXT16_code, for tests of value logic.
function(add_control_library name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINK" ${ARGN})
    add_control_code(${name}_code ${arg_SOURCES})
    target_link_libraries(${name}_code PUBLIC ${arg_LINK} mxshared)

    set(exports ${PROJECT_SOURCE_DIR}/shared/exports.map)
    add_library(${name} MODULE $<TARGET_OBJECTS:${name}_code> $<TARGET_OBJECTS:mxexports>)
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX .OCX LINK_DEPENDS ${exports})
    target_link_libraries(${name} PRIVATE ${arg_LINK} mxshared)
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports},-Bsymbolic,--no-undefined)
    add_dependencies(lumiset ${name})
endfunction()
