#pragma once

#include "engine/Widgets.h"

#include <string_view>

namespace velmor {

class ColoaCellModel;

/// One player on the siege map. It walks and fights between cells on the screen's figure layer; the cell that it
/// belongs to is told by the cell, not by where it stands.
class CoLoaBattlePlayer final : public Controller {
public:
    static constexpr std::string_view BlueStand = "standing_blue";
    static constexpr std::string_view BlueWalk = "walking_blue";
    static constexpr std::string_view BlueAttack = "walking_blue_attack";
    static constexpr std::string_view RedStand = "standing_red";
    static constexpr std::string_view RedWalk = "walking_red";
    static constexpr std::string_view RedAttack = "walking_red_attack";

    /// The name in green for the player's own figure, white for the player's side and red for the other.
    void ShowPlayer(std::string_view name, bool isAttacker, bool isMyPlayer, bool playerIsDef);
    void PlayAnimState(std::string_view animState) const;
    /// Where marks and auras go, so that they move with the figure.
    const Node& Attachments() const { return attachments; }
    Signal<>& OnTap() const { return tap.OnClick(); }

    bool IsAttacker = false;
    /// 0 while it stands for nobody, as after scoring.
    int PlayerId = 0;

private:
    Button tap{this};
    Animator animPlayer{this, "animPlayer"};
    Node objArrowMyPlayer{this, "objArrowMyPlayer"};
    Label playerName{this, "playerName"};
    Node transDir{this, "transDir"};
    Node attachments{this, "attachments"};
};

/// A place on the siege map. The six ready cells at the lanes' ends show how many wait there and take the sortie tap;
/// the others are not tapped (their figures are), and are laid out without either part.
class CoLoaBattleCell final : public Controller {
public:
    void Show(const ColoaCellModel& cellInfo, std::string_view myPlayerId, bool playerIsDef) const;
    void SetPlayer(Weak<CoLoaBattlePlayer> newPlayer) { player = std::move(newPlayer); }
    CoLoaBattlePlayer* Player() const { return player.Get(); }
    /// A ready cell's.
    Signal<>& OnTap() const { return tap->OnClick(); }

    const int CellId = Property<int>("cellId");
    const bool IsReadyCell = Property<bool>("isReadyCell");

private:
    Optional<Button> tap{this};
    Optional<Label> numPlayers{this, "numPlayers"};
    Weak<CoLoaBattlePlayer> player;
};

/// The castle's loss of one scoring move, rising over the castle.
class CoLoaCastleLostHpEffect final : public Controller {
public:
    void ShowLost(int lostHp) const;
    bool IsPlaying() const { return anim.IsPlaying(); }

private:
    Label hp{this, "hp"};
    Animator anim{this};
};

} // namespace velmor
