#pragma once

#include "framework/net/codec/FBEncode.h"

namespace velmor {
class MsgDecode;
}

namespace velmor::sandbox {

class World;
struct Account;

/// Finds or makes the account of any kind of login, or refuses it.
Account& LogIn(World& world, const MsgDecode& request);
FBEncode LoginReply(const World& world, const Account& account);

} // namespace velmor::sandbox
