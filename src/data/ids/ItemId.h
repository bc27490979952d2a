#pragma once

namespace velmor {
namespace item_id {

/// The items that the client knows by id; the rest are only rows of ItemInfo.
enum ItemId : int {
    HoaCuong = 1, // building upgrades
    LucThiet = 2, // the four quality materials
    HoangThiet = 3,
    XichThiet = 4,
    TuThiet = 5,
    HacThach = 6, // equipment stars
    Drill = 7,    // gem sockets
    QuestReset = 8,
    NormalTicket = 9,
    SpecialTicket = 10,
    FirstTacticBook = 26,
    LastTacticBook = 37,
    FirstStratagemBook = 38,
    LastStratagemBook = 49,
    HeroExpSmall = 50,
    HeroExpMedium = 51,
    HeroExpLarge = 52,
    SkillExpSmall = 53,
    SkillExpMedium = 54,
    SkillExpLarge = 55,
    SkillReroll = 56,
    FreeNormalTicket = 57,
    FreeSpecialTicket = 58,
    SummonTicket = 59,
    WarNhanSam = 65, // the four guild-war items
    WarThanHanh = 66,
    WarChatDoc = 67,
    WarDongHo = 68,
    TinhSa = 70,        // special-upgrade levels
    DacCheNgan = 71,    // special-upgrade effects
    FreeDacChe = 72,    // stands in for DacCheNgan
    AnThach = 79,       // seal qualities
    CuongHoaThach = 80, // the three seal-enchant items
    BuaBinhAn = 81,
    TinhThiet = 82,
    SiegeXaTien = 84, // the four siege items
    SiegeBaoHo = 85,
    SiegeCoVu = 86,
    SiegeNhanSam = 87,
    Flower = 88,
    Petal = 89,
};

} // namespace item_id

using item_id::ItemId;

} // namespace velmor
