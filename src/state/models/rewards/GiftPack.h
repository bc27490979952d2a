#pragma once

#include "framework/sync/SyncMapModel.h"
#include "framework/sync/SyncMapSyncObject.h"
#include "state/models/heroes/HeroModel.h"

namespace velmor {

class ResourceCell : public SyncArrayPrimive<int> {
public:
    enum Index { RESOURCE_TYPE, QUANTITY };

    int Type() const { return At(RESOURCE_TYPE); }
    int Quantity() const { return At(QUANTITY); }
};

class ItemCell : public SyncArrayPrimive<int> {
public:
    enum Index { ITEM_TYPE, QUANTITY };

    /// The item id.
    int Type() const { return At(ITEM_TYPE); }
    int Quantity() const { return At(QUANTITY); }
};

class GemCell : public SyncArrayPrimive<int> {
public:
    enum Index { GEM_ID, QUANTITY };

    int GemId() const { return At(GEM_ID); }
    int Quantity() const { return At(QUANTITY); }
};

class UpdateHeroCell : public SyncArrayPrimive<int> {
public:
    enum Index { HERO_ID, GAIN_EXP, GAIN_LOYAL, BEFORE_EXP };

    int HeroId() const { return At(HERO_ID); }
    int GainExp() const { return At(GAIN_EXP); }
    int GainLoyal() const { return At(GAIN_LOYAL); }
    int BeforeExp() const { return At(BEFORE_EXP); }
};

/// Whatever the server hands out. A mail is a pack with a title and a sender.
class GiftPack : public InstanceModel {
public:
    GiftPack();

    Field<int64_t> CreateAt{this, 0};
    /// 0 until the content is taken.
    Field<int64_t> GotAt{this, 1};
    Field<int64_t> ExpireAt{this, 2};
    Field<int> Id{this, 3};
    Field<std::string> Title{this, 5};
    Field<std::string> Description{this, 6};
    Field<bool> IsNew{this, 7};
    Field<std::string> SenderId{this, 8};
    Field<std::string> Sender{this, 9};
    Field<SyncMapSyncObject<ResourceCell>> Resources{this, 10};
    Field<SyncMapSyncObject<ItemCell>> Items{this, 11};
    Field<SyncMapSyncObject<Equipment>> Equipments{this, 12};
    Field<SyncMapSyncObject<UpdateHeroCell>> UpdateHeroes{this, 13};
    Field<SyncMapSyncObject<GemCell>> Gems{this, 14};
    Field<SyncMapModel<HeroModel>> ListHeroes{this, 15};

    /// No goods; there may still be heroes, or experience for them.
    bool IsEmpty() const;
    /// Nothing at all.
    bool IsEmptyGift() const;
    /// By hero id.
    OrderedMap<int, Ref<UpdateHeroCell>> GetUpdateHeroes() const;
};

} // namespace velmor
