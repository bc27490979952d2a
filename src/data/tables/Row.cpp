/*
 * Lets a record be built without data: its member initialisers read zeros and empty values from
 * one shared source.
 */
#include "data/tables/Row.h"

namespace velmor {
namespace {

class BlankColumns final : public ColumnSource {
public:
    int Int(const char*) override { return 0; }
    float Float(const char*) override { return 0; }
    std::string String(const char*) override { return {}; }
    std::string Key(const char*) override { return {}; }
    IntArray ArrayInt(const char*) override { return {}; }
    RewardRows ArrayIntX2(const char*) override { return {}; }
};

// Holds no state, so all default-built rows can share it; `constinit` makes it ready before any
// dynamic initialisation.
constinit BlankColumns blankColumns;

} // namespace

Row::Row() : source(&blankColumns) {}

} // namespace velmor
