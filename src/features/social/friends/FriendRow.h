#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "ui_common/widgets/GrayscaleButton.h"

namespace velmor {

class GuildMember;

/// What a row's buttons do; a row shows only the buttons of its layout.
struct FriendRowActions {
    Callback<> Chat, Mail, Remove, Gift, Accept, Refuse;
};

/// A friend, the teacher, a student or a request. The three layouts (`FriendRow`, `FriendRowCash` for a student,
/// `FriendRequestRow`) share this controller and differ in what they hold.
class FriendRow final : public Controller {
public:
    void Show(const GuildMember& member, int64_t serverNow, FriendRowActions actions);

private:
    void ShowPresence(const GuildMember& member, int64_t serverNow);

    Image portrait{this, "portrait.picture"};
    Label textName{this, "textName"};
    Label textGlory{this, "textGlory"};
    Optional<Node> objRole{this, "objRole"};
    Optional<Image> imgStatus{this, "imgStatus"};
    Optional<Label> textLastOnline{this, "textLastOnline"};
    Optional<Label> textCash{this, "textCash"};
    Optional<Label> textRequestedRole{this, "textRequestedRole"};
    Optional<Button> buttonChat{this, "buttonChat", &FriendRow::Chat};
    Optional<Button> buttonMail{this, "buttonMail", &FriendRow::Mail};
    Optional<Button> buttonRemove{this, "buttonRemove", &FriendRow::Remove};
    Optional<GrayscaleButton> buttonGift{this, "buttonGift", &FriendRow::Gift};
    Optional<Button> buttonAccept{this, "buttonAccept", &FriendRow::Accept};
    Optional<Button> buttonRefuse{this, "buttonRefuse", &FriendRow::Refuse};

    void Chat() { actions.Chat(); }
    void Mail() { actions.Mail(); }
    void Remove() { actions.Remove(); }
    void Gift() { actions.Gift(); }
    void Accept() { actions.Accept(); }
    void Refuse() { actions.Refuse(); }

    FriendRowActions actions;
};

} // namespace velmor
