/*
 * Joins the sender families into one abstract interface, which adds no operations of its own and
 * leaves the choice of session to the heir.
 */
#pragma once

#include "state/requests/account/AccountSenders.h"
#include "state/requests/account/LoginSenders.h"
#include "state/requests/battle/BattleSenders.h"
#include "state/requests/castles/CastleSenders.h"
#include "state/requests/chat/ChatSenders.h"
#include "state/requests/equipment/EquipmentSenders.h"
#include "state/requests/equipment/SealSenders.h"
#include "state/requests/guild/GuildSenders.h"
#include "state/requests/heroes/HeroSenders.h"
#include "state/requests/quests/QuestSenders.h"
#include "state/requests/shop/ShopSenders.h"
#include "state/requests/social/SocialSenders.h"
#include "state/requests/war/ArenaSenders.h"
#include "state/requests/war/SiegeSenders.h"
#include "state/requests/war/WarSenders.h"

namespace velmor {

/// Every server operation. Inherit it and name the session in `Player`. docs/requests.md is the guide.
class Senders : public LoginSenders,
                public AccountSenders,
                public SocialSenders,
                public ChatSenders,
                public QuestSenders,
                public CastleSenders,
                public HeroSenders,
                public EquipmentSenders,
                public SealSenders,
                public BattleSenders,
                public GuildSenders,
                public WarSenders,
                public SiegeSenders,
                public ArenaSenders,
                public ShopSenders {
public:
    // LoginSenders, AccountSenders and BattleSenders each carry their own SenderFamily part, so a
    // Senders has several Player() functions. This one declaration overrides them together;
    // without it, calling Player() on a Senders would be ambiguous.
    PlayerSession& Player() override = 0;

protected:
    // Not virtual, so outside code cannot delete an heir through a Senders pointer.
    ~Senders() = default;
};

} // namespace velmor
