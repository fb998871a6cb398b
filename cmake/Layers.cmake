# A folder is a target: its sources are whatever lies in it.
function(kelvane_glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of all sources below `folder`, whose headers are included as "<folder's name>/...".
function(kelvane_add_library name folder)
    kelvane_glob_sources(sources "${folder}")
    add_library(${name} STATIC ${sources})
    cmake_path(GET folder PARENT_PATH includeRoot)
    target_include_directories(${name} PUBLIC "${includeRoot}")
endfunction()

# A program of all sources below `folder`, linked with the libraries named after it.
function(kelvane_add_program name folder)
    kelvane_glob_sources(sources "${folder}")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
