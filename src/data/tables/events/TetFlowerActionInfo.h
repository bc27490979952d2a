#pragma once

#include "data/tables/Record.h"

namespace velmor {

/// An action that earns flowers in the flower event.
struct TetFlowerActionInfo : Record<TetFlowerActionInfo> {
    using Record::Record;
    static const char* GetFilename() { return "TetFlowerActionInfo"; }

    std::string Name = ReadString("Name");
    int Flower = ReadInt("Flower");
    int Max = ReadInt("Max"); // daily limit; below 1 for none
};

} // namespace velmor
