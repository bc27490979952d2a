#pragma once

#include "engine/Widgets.h"

#include <string_view>

namespace velmor {

/// The world or the guild channel in the chat window's list.
class ChatCommonChannelRow final : public Controller {
public:
    void Show(std::string_view name, bool isNew, bool selected, Callback<> onSelect);

private:
    void Select();

    Button area{this, "", &ChatCommonChannelRow::Select};
    Label textName{this, "textName"};
    Node objNew{this, "objNew"};
    Callback<> onSelect;
};

/// A private channel. The partner's name is shown as they wrote it.
class ChatPrivateRow final : public Controller {
public:
    void Show(std::string_view partnerName, bool isNew, bool selected, Callback<> onSelect, Callback<> onRemove);

private:
    void Select();
    void Remove();

    Button area{this, "", &ChatPrivateRow::Select};
    Label textName{this, "textName"};
    Node objNew{this, "objNew"};
    Button buttonRemove{this, "buttonRemove", &ChatPrivateRow::Remove};
    Callback<> onSelect;
    Callback<> onRemove;
};

/// A row of the list that starts something: a private chat, or a call in the world channel.
class ChatActionRow final : public Controller {
public:
    void Show(Callback<> onTap) { tapped = std::move(onTap); }

private:
    void Tap()
    {
        if (tapped)
            tapped();
    }

    Button area{this, "", &ChatActionRow::Tap};
    Callback<> tapped;
};

} // namespace velmor
