#include "ui_common/text/GuildFunc.h"

#include "base/Format.h"
#include "data/tables/guild/GuildFuncInfo.h"
#include "engine/widgets/Label.h"

namespace velmor::UIHelper {
namespace {

enum GuildFunc { Member = 1, President = 3 };

} // namespace

void SetGuildFunc(const Label& label, int funcId)
{
    const GuildFuncInfo* info = GuildFuncInfo::Find(funcId);
    const std::string name = info ? info->Name : std::string();
    if (funcId == Member)
        return label.SetText(name);
    label.SetText(Format("<color=#{0}>{1}</color>", funcId == President ? "EE8E27FF" : "FFD409FF", name));
}

} // namespace velmor::UIHelper
