#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// A job that a hero can be busy with.
struct JobInfo : Record<JobInfo> {
    using Record::Record;
    static const char* GetFilename() { return "JobInfo"; }

    std::string Name = ReadString("Name");
    int NeedSeconds = ReadInt("NeedSeconds");
    int Exp = ReadInt("Exp");
};

} // namespace velmor
