# `cmake --install` lays out a client that runs from its folder, as a package would hold it: the program in bin/ and
# its realm in share/velmor, where the program looks for it. A build whose layouts are not compiled in installs their
# sources, since its module only links to them.
install(TARGETS velmor RUNTIME DESTINATION bin)
# The tools' lists of the files that they wrote stay behind.
install(DIRECTORY ${VELMOR_SHARE_DIR}/ DESTINATION share/velmor PATTERN qml EXCLUDE PATTERN .*-files EXCLUDE)
if(NOT VELMOR_COMPILED_LAYOUTS)
    install(FILES ${VELMOR_SHARE_DIR}/qml/Velmor/qmldir DESTINATION share/velmor/qml/Velmor)
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ui/ DESTINATION share/velmor/qml/Velmor/ui FILES_MATCHING PATTERN *.qml)
endif()
