#include "sandbox/sync/RoleView.h"

#include "framework/net/codec/MsgDecode.h"
#include "sandbox/sync/RoleSync.h"

namespace velmor::sandbox {

RoleView::RoleView(const Role& role, int64_t now) : clock(now), client(clock)
{
    for (const FBEncode& element : RoleSync().Changes(role))
        client.NetSync(MsgDecode(element));
    client.RoleLoadDidFinish();
}

} // namespace velmor::sandbox
