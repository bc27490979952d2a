/*
 * Fills quest text patterns from the tables with progress and names. Chapter quests choose their
 * subject from the player's kingdom; seal and daily quests insert a count, coloured according to
 * whether the quest is done.
 */
#include "ui_common/text/QuestText.h"

#include "base/Format.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/quests/ChapterQuestInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/quests/QuestAction.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor::UIHelper {

namespace {

/// What the texts speak of: the values of `ChapterQuestInfo::NameType`.
enum class Subject {
    // Values run on from 1 and are matched against table numbers, so inserting an entry in the
    // middle would shift the later ones.
    TutorCastle = 1,
    Capital,
    FavouredSoldier,
    CapitalAndAmount,
    TutorCastleAndAmount,
    SecondTutorCastle,
    SecondTutorCastleAndAmount,
};

constexpr std::size_t AmountParam = 2;

} // namespace

QuestText GetChapterQuestInfo(const ChapterQuestInfo& info, const ClientModel& client, std::span<const int> questParams)
{
    // The client must already have a kingdom, as the pointer is dereferenced unchecked.
    const KingdomInfo& kingdom = *client.KingdomInfo();
    // The amount is the third parameter; a shorter list gives 0.
    const int amount = questParams.size() > AmountParam ? questParams[AmountParam] : 0;
    // Both patterns receive subject and amount, which lets the kinds with and without an amount
    // share a case below.
    const auto about = [&](const std::string& subject) {
        return QuestText{Format(info.Name, subject, amount), Format(info.Description, subject, amount)};
    };

    switch (Subject{info.NameType}) {
    case Subject::Capital:
    case Subject::CapitalAndAmount:
        return about(CastleInfo::Get(kingdom.Capital).Name);
    case Subject::TutorCastle:
    case Subject::TutorCastleAndAmount:
        return about(CastleInfo::Get(kingdom.TutorCastle).Name);
    case Subject::SecondTutorCastle:
    case Subject::SecondTutorCastleAndAmount:
        return about(CastleInfo::Get(kingdom.TutorCastle2).Name);
    case Subject::FavouredSoldier:
        return about(SoldierInfo::Get(kingdom.SoldierBonus.at(0)).Name);
    }
    // A NameType outside the enum leaves the texts as the table has them, with nothing filled in.
    return {info.Name, info.Description};
}

std::string GetSealEventQuestDesc(const QuestAction& questAction, const ClientModel& playerModel)
{
    // Goal quests count what the player's goal entry says, towards the target of their parameters.
    constexpr int GoalAction = 9;
    const QuestInfo* info = QuestInfo::Find(questAction.QuestId());
    if (!info)
        return {};
    int value = questAction.Done();
    int target = questAction.Need();
    // Params {4, 20} would read goal entry 4 as the progress and take 20 as the target; with fewer
    // than two parameters the action's own numbers stay.
    if (info->Action == GoalAction && info->Params.size() >= 2) {
        value = playerModel.GameModel().Goal().Get(info->Params[0]);
        target = info->Params[1];
    }
    // Completion comes from the quest action, not from comparing value with target.
    if (!questAction.IsDone())
        return Format(info->Des, value);
    return Format(info->Des, Colored(Format("{0}", target), TextColor::SealQuestDone));
}

// Unlike the seal quest text, this keeps showing the progress count once the quest is done.
std::string DailyQuestDescription(const QuestInfo& info, const QuestAction& quest)
{
    // Progress the server sent below zero is none.
    return Format(info.Des, Colored(Format("{0}", std::max(quest.Done(), 0)),
                                    quest.IsDone() ? TextColor::Gain : TextColor::Unmet));
}

} // namespace velmor::UIHelper
