# What the four programs and the library have in common.

set(ZEP_COMPANY "ZEP")
set(ZEP_COPYRIGHT "© ZEP")

# Gives a target the version block that platform/version_info.h reads.
function(zep_add_version_block target)
    cmake_parse_arguments(PARSE_ARGV 1 BLOCK "" "VERSION;DESCRIPTION;INTERNAL_NAME" "")
    if(NOT BLOCK_INTERNAL_NAME)
        set(BLOCK_INTERNAL_NAME ${target})
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/version_block.cpp.in ${target}_version.cpp @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.cpp)
endfunction()

# Compiles SVG drawings into a target; pictures/NAME.svg is then Picture("NAME").
function(zep_add_pictures target)
    qt_add_resources(${target} ${target}_pictures PREFIX / FILES ${ARGN})
endfunction()

function(zep_add_sanitizer_defaults target)
    if(ZEP_SANITIZERS MATCHES address)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
    endif()
endfunction()

function(zep_add_program name)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    zep_add_sanitizer_defaults(${name})
    install(TARGETS ${name})
endfunction()
