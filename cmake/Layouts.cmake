# Makes every layout a type of the QML module Velmor, so that a layout needs one import whatever it uses.
# The module links to assets/ui: an edited layout shows at the next start, without a build. Its qmldir names only the
# imports and the theme: the client registers the layouts themselves, since Qt compares every pair of the components
# that a qmldir lists each time that a layout imports the module (some 10 million instructions a file at 536 layouts).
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
