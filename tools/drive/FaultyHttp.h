// The network as a player on the move meets it: some requests never reach the server, some replies never come back,
// and some come late. It sits between the game and the real HTTP client, so the game cannot tell it from a bad line.
// Late and lost replies are timed by the game's wall clock, which the driver moves as it steps and while the player is
// away, as a real line's time would pass.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "engine/Http.h"

class FaultyHttp final : public HttpClient {
  public:
    /// The chance of each fault, per request; all 0 is a sound network.
    struct Odds {
        float lostRequest = 0;  ///< never reaches the server
        float lostReply = 0;    ///< the server acts on it, but its answer never arrives
        float lateReply = 0;    ///< the answer arrives up to `lateSeconds` after it was given
        float lateSeconds = 0;
    };

    /// What the faults did so far.
    struct Counts {
        int requests = 0;
        int lostRequests = 0;
        int lostReplies = 0;
        int lateReplies = 0;
    };

    explicit FaultyHttp(std::unique_ptr<HttpClient> network) : network_(std::move(network)) {}

    /// From now on, faults come at these odds, drawn from the seed.
    void SetOdds(Odds odds, uint32_t seed);
    /// While the server's disk is full, it keeps nothing of a request and answers each as it then does.
    void SetDiskFull(bool full) { diskFull_ = full; }
    const Counts& Done() const { return counts_; }
    /// Each fault, as it is dealt, goes to `trace`; null for none.
    void TraceTo(std::ostream* trace) { trace_ = trace; }

    CallId Send(HttpRequest request, Handler handler) override;
    void Cancel(CallId call) override;
    /// Also hands over the held replies whose frame has come.
    void Poll(float waitSeconds) override;
    /// Only the requests out on the real network: a held reply waits for the clock, which waiting would not move.
    bool IsBusy() const override { return network_->IsBusy(); }

  private:
    struct Call {
        CallId sent = 0;  ///< on the real network; 0 once it came back or was never sent
        Handler handler;
        float timeout = 0;
        std::string url;
        enum class Fate { Answer, Lose, Delay } fate = Fate::Answer;
        float delay = 0;  ///< seconds
    };
    struct Held {
        double due = 0;  ///< by the game's wall clock
        HttpReply reply;
    };

    bool Chance(float odds) { return odds > 0 && std::uniform_real_distribution<float>(0, 1)(random_) < odds; }
    /// The reply, or the fault in its place, goes to the game `seconds` from now.
    void Hold(CallId call, HttpReply reply, float seconds);
    void Returned(CallId call, const HttpReply& reply);
    void Trace(const char* fault, const std::string& url) const;

    std::unique_ptr<HttpClient> network_;
    Odds odds_;
    std::mt19937 random_;
    Counts counts_;
    CallId next_ = 1;
    std::map<CallId, Call> calls_;  ///< every call whose handler has not run
    std::map<CallId, Held> held_;
    std::ostream* trace_ = nullptr;
    bool diskFull_ = false;
};
