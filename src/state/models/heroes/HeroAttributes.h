#pragma once

#include "framework/sync/SyncArrayPrimive.h"

namespace velmor {

/// What the server has computed for a hero or for one piece of equipment.
class HeroAttributes : public SyncArrayPrimive<int> {
public:
    enum Index {
        STRENGTH = 1,
        AGILITY,
        INTELLIGENCE,
        SOLDIERS,
        HEAL,
        NE_TRANH,
        CHINH_XAC,
        DEF_CHIEN_PHAP,
        DEF_MUU_LUOC,
        CHIEN_PHAP,
        MUU_LUOC,
        GIAP_CHIEN,
        SKILL_LEVEL,
        BINH_LUC,
        PER_EFFECT_WITH_HERO,
        PER_EFFECT_WITHOUT_HERO,
        PREV_PER_EFFECT_WITH_HERO,
        PREV_PER_EFFECT_WITHOUT_HERO,
        COUNT,
    };

    int Strength() const { return At(STRENGTH); }
    int Agility() const { return At(AGILITY); }
    int Intelligen() const { return At(INTELLIGENCE); }
    /// The soldiers stat; `Soldiers` is the troop that the hero leads.
    int SolidersBase() const { return At(SOLDIERS); }
    int Heal() const { return At(HEAL); }
    /// Dodge.
    int NeTranh() const { return At(NE_TRANH); }
    /// Accuracy.
    int ChinhXac() const { return At(CHINH_XAC); }
    int DefChienPhap() const { return At(DEF_CHIEN_PHAP); }
    int DefMuuLuoc() const { return At(DEF_MUU_LUOC); }
    int ChienPhap() const { return At(CHIEN_PHAP); }
    int MuuLuoc() const { return At(MUU_LUOC); }
    /// Close combat.
    int GiapChien() const { return At(GIAP_CHIEN); }
    int Soldiers() const { return At(BINH_LUC); }

    // The effect of a hero-bound piece on its own hero and on others, now and after the pending upgrade.
    int PerEffectWithHero() const { return At(PER_EFFECT_WITH_HERO); }
    int PerEffectWithoutHero() const { return At(PER_EFFECT_WITHOUT_HERO); }
    int NextPerEffectWithHero() const { return At(PREV_PER_EFFECT_WITH_HERO); }
    int NextPerEffectWithoutHero() const { return At(PREV_PER_EFFECT_WITHOUT_HERO); }
};

} // namespace velmor
