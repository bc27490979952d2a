/*
 * Turns a reference to a missing row into a non-fatal test failure.
 */
#include "RealmChecks.h"

namespace velmor {

void ReportMissingRow(const char* table, int id, const std::string& origin)
{
    ADD_FAILURE() << origin << " needs " << table << "[" << id << "], which does not exist";
}

} // namespace velmor
