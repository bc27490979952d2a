#pragma once

#include "engine/Widgets.h"

#include <cstdint>

namespace velmor {

class GiftPack;
class QuestAction;
class QuestRewards;

/// The name of a timed quest in its kind's colour, and the texts and picture that every view of it shares.
class TimeLimitQuestText final : public Controller {
public:
    TimeLimitQuestText();

    void Show(const QuestAction& quest, const GiftPack& gift) const;

private:
    Label title{this, "title"};
    Label description{this, "description"};
    Label timer{this, "timer"};
    Image questGiftType{this, "questGiftType"};
    Child<QuestRewards> rewards;
};

/// A timed quest on offer: what it gives, how long it keeps the line busy, and the start button while the line is free.
class TimeLimitQuestCell final : public Controller {
public:
    TimeLimitQuestCell();

    void Show(int index, const QuestAction& quest, const GiftPack& gift, std::int64_t finishedAt);
    void RefreshTimer();
    void OnUpdate() override;

    int Index = 0;
    int QuestId = 0;
    const Button ObjDoQuest{this, "objDoQuest"};

private:
    Child<TimeLimitQuestText> text;
    Node runningBox{this, "runningBox"};
    Label runningTimer{this, "runningTimer"};
    std::int64_t finishedAt = 0;
    bool isRunningTimer = false;
    std::int64_t preSec = -1;
};

} // namespace velmor
