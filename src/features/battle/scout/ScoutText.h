#pragma once

#include <string>
#include <string_view>

namespace velmor {

class Label;
class ScoutReport;

namespace DataHelper {

/// The whole result of a scout, a line for each kind of news, in the order of the kinds. A text that is not a JSON
/// object shows nothing, and a member that is not a kind's number or does not fit its kind is left out, as is a
/// list of heroes none of whom can be read.
std::string ScoutReport(std::string_view report);
/// "{0}: " with the name of the resource that a kind from 1 to 8 counts; empty for the other kinds.
std::string ScoutResourcesType(int scoutType);

} // namespace DataHelper

namespace UIHelper {

/// The one-line summary of a scout for the report list and the battle screen's newest report.
void SetScoutReport(const Label& label, const velmor::ScoutReport& report);

} // namespace UIHelper

} // namespace velmor
