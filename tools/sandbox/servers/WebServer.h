#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace velmor::sandbox {

class World;

/// Bad words, news, the pack list and the verification of purchases. It serves from threads of its own.
class WebServer {
public:
    explicit WebServer(World& shared);
    ~WebServer();

    /// Port 0 takes a free one; `port` is set to the one bound.
    void Start(uint16_t& port);
    void Stop();

private:
    struct Running;

    std::string VerifyPurchase(const std::string& body);

    World& world;
    /// Guarded by the world's lock.
    std::set<std::string> usedReceipts;
    std::unique_ptr<Running> running;
};

} // namespace velmor::sandbox
