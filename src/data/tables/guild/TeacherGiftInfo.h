#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A gift that a teacher can send to a student.
struct TeacherGiftInfo : Record<TeacherGiftInfo> {
    using Record::Record;
    static const char* GetFilename() { return "TeacherGiftInfo"; }

    int ResType = ReadInt("ResType"); // ResourceTypeInfo id
    int ResValue = ReadInt("ResValue");
};

} // namespace velmor
