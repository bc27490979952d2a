#pragma once

namespace velmor::DataHelper {

/// From this level on a player takes students; below it they look for a teacher.
inline constexpr int TeacherLevel = 8;

constexpr bool IsTeacher(int level)
{
    return level >= TeacherLevel;
}

constexpr bool IsStudent(int level)
{
    return !IsTeacher(level);
}

} // namespace velmor::DataHelper
