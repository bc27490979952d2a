# With VELMOR_PLAIN_TOOLS the tools that make the realm come from a build of their own without the sanitizers. The
# thread sanitizer stops a program at its first report, and in a Qt that it did not instrument it takes the handover
# between Qt's pooled threads, which the picture tool uses, for a race.
#
# That build stands beside this one, at the same depth below the sources and with the release build's flags, so that
# the compiler cache that the release build filled serves it.
option(VELMOR_PLAIN_TOOLS "Make the realm with tools built without the sanitizers" OFF)

if(VELMOR_PLAIN_TOOLS)
    include(ExternalProject)
    set(VELMOR_PLAIN_TOOLS_DIR ${CMAKE_BINARY_DIR}-tools)
    set(VELMOR_CONTENT_TOOL ${VELMOR_PLAIN_TOOLS_DIR}/bin/velmor-content)
    set(VELMOR_ART_TOOL ${VELMOR_PLAIN_TOOLS_DIR}/bin/velmor-art)
    ExternalProject_Add(plain_tools
        SOURCE_DIR ${CMAKE_SOURCE_DIR}
        BINARY_DIR ${VELMOR_PLAIN_TOOLS_DIR}
        CMAKE_GENERATOR ${CMAKE_GENERATOR}
        CMAKE_ARGS --log-level=WARNING
                   -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
                   -DCMAKE_PREFIX_PATH=${CMAKE_PREFIX_PATH}
                   -DCMAKE_BUILD_TYPE=Release
                   "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
                   -DVELMOR_SANITIZERS=
                   -DVELMOR_PLAIN_TOOLS=OFF
        BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target velmor-content velmor-art
        # The tools' own build decides what is out of date.
        BUILD_ALWAYS ON
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${VELMOR_CONTENT_TOOL} ${VELMOR_ART_TOOL})
    set(VELMOR_TOOLS_TARGET plain_tools)
else()
    set(VELMOR_CONTENT_TOOL velmor-content)
    set(VELMOR_ART_TOOL velmor-art)
    set(VELMOR_TOOLS_TARGET)
endif()
