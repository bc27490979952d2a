#pragma once

#include "ui_common/dialogs/DialogController.h"

#include <vector>

namespace velmor {

/// One book on offer, with how many the player holds.
class HeroLearnBinhPhapCell final : public Controller {
public:
    void Show(int row, int itemId, int count);

    int Index = 0;
    Button ButtonUse{this, "buttonUse"};

private:
    Image binhphapIcon{this, "binhphapIcon.picture"};
    Label binhphapName{this, "binhphapName"};
    Label amount{this, "amount"};
    Label description{this, "description"};
};

/// The books that can fill an empty tactics slot. It reports the chosen one to the host, which sends the request.
class HeroLearnBinhPhapUI final : public DialogController {
public:
    /// `cpType` is 1 for tactics, 2 for stratagems.
    void Show(int cpType, std::vector<int> items, Callback<HeroLearnBinhPhapUI&, int> onLearnBPhap);
    void UseItem(const HeroLearnBinhPhapCell& cell);

private:
    void OnCreate() override;

    Node inventoryEmpty{this, "inventoryEmpty"};
    Node objTableItems{this, "objTableItems"};
    TableView table{this, "table"};

    std::vector<int> listItems;
    Callback<HeroLearnBinhPhapUI&, int> onLearnBinhPhap;
};

} // namespace velmor
