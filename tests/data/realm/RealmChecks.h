#pragma once

#include "data/tables/Row.h"
#include "support/SampleRealm.h"

#include <gtest/gtest.h>

/// Follows one column of `row` into the table `Target`. The column is an id or an array of ids.
#define EXPECT_REFERS(row, column, Target) ExpectRows<Target>((row).column, Origin(row, #column))
/// The same where 0 stands for "none".
#define EXPECT_REFERS_OR_NONE(row, column, Target) ExpectRowOrNone<Target>((row).column, Origin(row, #column))

namespace velmor {

class RealmTest : public testing::Test {
    SampleRealm realm;
};

/// "HeroInfo[7].Skill", so that a failure leads to the cell.
template <class T>
std::string Origin(const T& row, const char* column)
{
    return std::string(T::GetFilename()) + "[" + std::to_string(row.id) + "]." + column;
}

void ReportMissingRow(const char* table, int id, const std::string& origin);

template <class Target>
void ExpectRows(int id, const std::string& origin)
{
    if (!Target::Contains(id))
        ReportMissingRow(Target::GetFilename(), id, origin);
}

template <class Target>
void ExpectRows(const IntArray& ids, const std::string& origin)
{
    for (const int id : ids)
        ExpectRows<Target>(id, origin);
}

template <class Target>
void ExpectRowOrNone(int id, const std::string& origin)
{
    if (id != 0)
        ExpectRows<Target>(id, origin);
}

template <class... Targets>
void ExpectRange(int first, int last)
{
    for (int id = first; id <= last; ++id)
        (ExpectRows<Targets>(id, "the client"), ...);
}

} // namespace velmor
