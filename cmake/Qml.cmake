set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# kelvane_embed(<target> <name> <resource path> <file> [<resource path> <file>]...)
#
# Builds files into every program that links the target. They bypass the compiler, which takes minutes over pictures.
function(kelvane_embed target name)
    set(entries "")
    set(files "")
    while(ARGN)
        list(POP_FRONT ARGN path file)
        string(APPEND entries "<file alias=\"${path}\">${file}</file>\n")
        list(APPEND files ${file})
    endwhile()
    set(base ${CMAKE_CURRENT_BINARY_DIR}/${name})
    file(CONFIGURE OUTPUT ${base}.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${base}.rcc
        COMMAND Qt6::rcc --binary --no-compress --output ${base}.rcc ${base}.qrc
        DEPENDS ${base}.qrc ${files}
        VERBATIM)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Embedded.cpp.in ${base}.cpp @ONLY)
    # The compiler cache cannot see a file that only the assembler reads.
    add_library(${name} OBJECT ${base}.cpp)
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "" AUTOMOC OFF INTERPROCEDURAL_OPTIMIZATION OFF)
    set_source_files_properties(${base}.cpp PROPERTIES OBJECT_DEPENDS ${base}.rcc)
    target_link_libraries(${name} PRIVATE Qt6::Core)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL EXECUTABLE)
        target_link_libraries(${target} PRIVATE ${name})
    else()
        target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${name}>)
        add_dependencies(${target} ${name})
    endif()
endfunction()

# kelvane_embed_folder(<target> <name> <folder> <resource path>)
function(kelvane_embed_folder target name folder prefix)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    set(pairs "")
    foreach(file IN LISTS files)
        list(APPEND pairs ${prefix}/${file} ${folder}/${file})
    endforeach()
    if(pairs)
        kelvane_embed(${target} ${name} ${pairs})
    endif()
endfunction()

# kelvane_qml_module(<name> [LINKS <library>...])
#
# Makes the current folder the static QML module <name>: its C++ and QML files, and the pictures under Resources/.
# Sub-folders with a CMakeLists.txt of their own are left out. A program that links <name> can import it.
function(kelvane_qml_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LINKS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.h *.cpp *.qml)
    file(GLOB nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list IN LISTS nested)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    list(REMOVE_ITEM sources Main.cpp)
    set(documents ${sources})
    list(FILTER documents INCLUDE REGEX "\\.qml$")
    list(FILTER sources EXCLUDE REGEX "\\.qml$")

    foreach(document IN LISTS documents)
        file(STRINGS ${document} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${document} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC Qt6::Quick ${arg_LINKS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    # The generated type registration includes each header by its bare name.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        target_include_directories(${name} PRIVATE ${folder} .)
    endforeach()
    # Documents are compiled to byte code at build time: parsing them at every start took a fifth of a window's start.
    # Byte code alone, since compiling them to C++ as well costs seconds of build per file and saves little more.
    set_target_properties(${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    # The QML modules among the links are told as dependencies, for their types in this module's properties.
    set(dependencies QtQuick)
    foreach(link IN LISTS arg_LINKS)
        if(TARGET ${link})
            get_target_property(uri ${link} QT_QML_MODULE_URI)
            if(uri)
                list(APPEND dependencies ${uri})
            endif()
        endif()
    endforeach()
    qt_add_qml_module(${name} URI ${name} VERSION 1.0 RESOURCE_PREFIX /qt/qml DEPENDENCIES ${dependencies}
        QML_FILES ${documents} NO_LINT NO_PLUGIN)
    # Nothing calls the function that registers the types, so the linker is asked for it, by its mangled name.
    string(LENGTH qml_register_types_${name} length)
    target_link_options(${name} INTERFACE "LINKER:--undefined=_Z${length}qml_register_types_${name}v")
    kelvane_embed_folder(${name} ${name}Pictures ${CMAKE_CURRENT_SOURCE_DIR}/Resources qt/qml/${name}/Resources)
endfunction()
