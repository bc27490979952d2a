# Writes data/text/Text.h below the folder: an enumerator for each row of assets/texts/client/*.tsv. The file is left
# alone while ids and names stay the same, so rewording a text recompiles nothing.
function(velmor_generate_text_names folder)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/texts/client/*.tsv)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})

    set(enumerators "")
    foreach(source IN LISTS sources)
        file(READ ${source} content)
        string(REGEX MATCHALL "\n[0-9]+\t[A-Za-z][A-Za-z0-9]*\t" rows "${content}")
        list(TRANSFORM rows REPLACE "\n0*([0-9]+)\t(.+)\t" "    \\2 = \\1,\n")
        list(APPEND enumerators ${rows})
    endforeach()
    list(SORT enumerators)
    list(JOIN enumerators "" body)

    file(CONFIGURE OUTPUT ${folder}/data/text/Text.h @ONLY CONTENT [[
// Generated from assets/texts/client. Edit those files, not this one.
#pragma once

namespace velmor {

enum class Text : int {
@body@};

} // namespace velmor
]])
endfunction()
