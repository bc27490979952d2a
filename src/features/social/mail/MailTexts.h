#pragma once

#include <string>

namespace velmor {

class GiftPack;

/// What the list and the detail show of a mail. A player's letter is shown as typed; system mail is the server's own
/// rich text.
namespace MailTexts {

bool IsFromPlayer(const GiftPack& mail);
/// With its place in an exchange of replies: "Truce?(2)".
std::string Title(const GiftPack& mail);
std::string Sender(const GiftPack& mail);
std::string Body(const GiftPack& mail);
std::string Date(const GiftPack& mail);

} // namespace MailTexts
} // namespace velmor
