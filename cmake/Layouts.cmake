# Makes every layout a type of the QML module Velmor, so that a layout needs one import whatever it uses.
# The module links to assets/ui: an edited layout shows at the next start, without a build. Its qmldir names only the
# imports and the theme: the client registers the layouts themselves, since Qt compares every pair of the components
# that a qmldir lists each time that a layout imports the module (some 10 million instructions a file at 536 layouts).
#
# With VELMOR_COMPILED_LAYOUTS the client carries the module instead: the layouts and their qmldir as resources, each
# layout compiled to Qt's bytecode at build time, so that no opening compiles one, the first run after an install
# included. The glob notices a new layout at the next build.
# The release build does so; the others read the edited layouts at the next start.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(compiled_by_default ON)
else()
    set(compiled_by_default OFF)
endif()
option(VELMOR_COMPILED_LAYOUTS "Compile the layouts into the client ahead of time" ${compiled_by_default})

block()
    set(module ${VELMOR_SHARE_DIR}/qml/Velmor)
    set(sources ${CMAKE_SOURCE_DIR}/assets/ui)
    file(MAKE_DIRECTORY ${module})
    file(CREATE_LINK ${sources} ${module}/ui SYMBOLIC)

    set(qmldir "module Velmor\nimport QtQuick\nimport QtQuick.Layouts\nimport Velmor.Engine 1.0\n")
    file(GLOB_RECURSE layouts CONFIGURE_DEPENDS RELATIVE ${sources} ${sources}/*.qml)
    foreach(layout IN LISTS layouts)
        cmake_path(GET layout STEM name)
        if(DEFINED file_of_${name})
            message(FATAL_ERROR "Two layouts have one name: ${layout} and ${file_of_${name}}")
        endif()
        set(file_of_${name} ${layout})
        if(name STREQUAL "Theme")
            string(APPEND qmldir "singleton ${name} 1.0 ui/${layout}\n")
        endif()
    endforeach()
    file(CONFIGURE OUTPUT ${module}/qmldir CONTENT "${qmldir}")

endblock()

if(VELMOR_COMPILED_LAYOUTS)
block()
    set(module ${VELMOR_SHARE_DIR}/qml/Velmor)
    set(sources ${CMAKE_SOURCE_DIR}/assets/ui)
    file(GLOB_RECURSE layouts CONFIGURE_DEPENDS RELATIVE ${sources} ${sources}/*.qml)
    list(TRANSFORM layouts PREPEND ${sources}/ OUTPUT_VARIABLE layouts_absolute)

    # The client finds the module at qrc:/velmor/qml, laid out as on disk.
    set(prefix /velmor/qml/Velmor)
    set(generated ${CMAKE_BINARY_DIR}/layouts)
    set(qmlcachegen $<TARGET_FILE:Qt6::qmlcachegen>)
    set(rcc $<TARGET_FILE:Qt6::rcc>)

    set(entries "    <file alias=\"qmldir\">${module}/qmldir</file>\n")
    set(compiled)
    set(paths)
    foreach(layout IN LISTS layouts)
        string(APPEND entries "    <file alias=\"ui/${layout}\">${sources}/${layout}</file>\n")
        set(output ${generated}/ui/${layout}.cpp)
        add_custom_command(
            OUTPUT ${output}
            COMMAND ${qmlcachegen} --only-bytecode --resource-path ${prefix}/ui/${layout} -o ${output} ${sources}/${layout}
            DEPENDS ${sources}/${layout} ${qmlcachegen}
            COMMENT "Compiling layout ${layout}"
            VERBATIM)
        list(APPEND compiled ${output})
        list(APPEND paths ${prefix}/ui/${layout})
    endforeach()

    file(CONFIGURE OUTPUT ${generated}/velmor_layouts.qrc
         CONTENT "<RCC>\n  <qresource prefix=\"${prefix}\">\n${entries}  </qresource>\n</RCC>\n")
    add_custom_command(
        OUTPUT ${generated}/qrc_velmor_layouts.cpp
        COMMAND ${rcc} --name velmor_layouts -o ${generated}/qrc_velmor_layouts.cpp ${generated}/velmor_layouts.qrc
        DEPENDS ${generated}/velmor_layouts.qrc ${module}/qmldir ${layouts_absolute} ${rcc}
        COMMENT "Packing the layouts"
        VERBATIM)

    # The loader hands Qt each compiled layout when it asks for the layout's resource.
    list(JOIN paths "\n" path_list)
    file(CONFIGURE OUTPUT ${generated}/loader_files.rsp CONTENT "${path_list}\n")
    add_custom_command(
        OUTPUT ${generated}/velmor_qmlcache_loader.cpp
        COMMAND ${qmlcachegen} --resource-name qmlcache_velmor_layouts -o ${generated}/velmor_qmlcache_loader.cpp
                @${generated}/loader_files.rsp
        DEPENDS ${generated}/loader_files.rsp ${qmlcachegen}
        VERBATIM)

    add_library(velmor_layouts STATIC ${compiled} ${generated}/qrc_velmor_layouts.cpp
                ${generated}/velmor_qmlcache_loader.cpp)
    target_link_libraries(velmor_layouts PRIVATE Qt6::Qml)
    # Qt's generated code follows its own rules.
    target_compile_options(velmor_layouts PRIVATE -w)
endblock()
endif()
