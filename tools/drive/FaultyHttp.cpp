/*
 * Passes requests on to a wrapped client and spoils some of them. Send settles a request's fate at
 * once: it is either held back with a made-up reply or sent on, and then Returned applies the fate
 * when the real answer comes. Spoiled replies wait in `held_` until Poll finds them due by the
 * game's wall clock. `calls_` keeps the handler until it runs or the call is cancelled.
 */
#include "drive/FaultyHttp.h"

#include <fmt/format.h>

#include <ostream>
#include <utility>
#include <vector>

#include "engine/Time.h"

namespace {

/// How long a connection that lost its answer takes to give up when the request set no limit of its own.
constexpr float HANGUPSECONDS = 60;

HttpReply Lost(float timeout) {
    if (timeout > 0) return {HttpReply::Outcome::TimedOut, "Operation timed out"};
    return {HttpReply::Outcome::Failed, "Connection reset by peer"};
}

}  // namespace

void FaultyHttp::Trace(const char* fault, const std::string& url) const {
    if (trace_ != nullptr) *trace_ << fmt::format("frame {}: {} {}\n", Time::Frame(), fault, url);
}

// Calls already sent keep the fate they drew, and replies already held still come when due.
void FaultyHttp::SetOdds(Odds odds, uint32_t seed) {
    odds_ = odds;
    random_.seed(seed);
}

HttpClient::CallId FaultyHttp::Send(HttpRequest request, Handler handler) {
    const CallId call = next_++;
    ++counts_.requests;
    Call& entry = calls_[call];
    entry.handler = std::move(handler);
    entry.timeout = request.timeout;
    entry.url = request.url;
    if (diskFull_) {
        Trace("not stored, the disk is full:", entry.url);
        // Held for 0 seconds rather than answered here, so the handler runs from a later Poll,
        // after the caller has its id.
        Hold(call, {HttpReply::Outcome::Answered, "ERROR:storage fault"}, 0);
        return call;
    }
    if (Chance(odds_.lostRequest)) {
        // Nothing reaches the server; the client finds out as a real one would, at its limit or on a reset.
        ++counts_.lostRequests;
        Trace("lost on the way:", entry.url);
        const float after =
            entry.timeout > 0 ? entry.timeout : std::uniform_real_distribution<float>(1, HANGUPSECONDS)(random_);
        Hold(call, Lost(entry.timeout), after);
        return call;
    }
    // Each fault is drawn only if the one before missed. With odds of 0.08, 0.08 and 0.15, about
    // 0.92 * 0.92 * 0.15 = 12.7% of requests come late.
    if (Chance(odds_.lostReply)) {
        entry.fate = Call::Fate::Lose;
    } else if (Chance(odds_.lateReply)) {
        entry.fate = Call::Fate::Delay;
        // The inner max keeps the range valid when `lateSeconds` is below 0.5.
        entry.delay = std::uniform_real_distribution<float>(0.5f, std::max(0.5f, odds_.lateSeconds))(random_);
    }
    entry.sent = network_->Send(std::move(request), [this, call](const HttpReply& reply) { Returned(call, reply); });
    return call;
}

void FaultyHttp::Returned(CallId call, const HttpReply& reply) {
    const auto found = calls_.find(call);
    if (found == calls_.end()) return;
    Call& entry = found->second;
    // Cancel must no longer pass this id to the real client.
    entry.sent = 0;
    switch (entry.fate) {
        case Call::Fate::Answer: {
            // Moved out before the erase destroys the entry; the handler may itself send or
            // cancel.
            Handler handler = std::move(entry.handler);
            calls_.erase(found);
            handler(reply);
            return;
        }
        case Call::Fate::Lose:
            ++counts_.lostReplies;
            Trace("answer lost:", entry.url);
            Hold(call, Lost(entry.timeout), entry.timeout > 0 ? entry.timeout : HANGUPSECONDS);
            return;
        case Call::Fate::Delay:
            ++counts_.lateReplies;
            Trace(fmt::format("answer {:.1f} s late:", entry.delay).c_str(), entry.url);
            // An answer later than the request's limit is cut off by the client.
            if (entry.timeout > 0 && entry.delay >= entry.timeout) {
                // With a limit of 10 s, a delay of 14 s becomes a time-out after 10, while one of
                // 4 s delivers the real reply after 4.
                Hold(call, Lost(entry.timeout), entry.timeout);
            } else {
                Hold(call, reply, entry.delay);
            }
            return;
    }
}

void FaultyHttp::Hold(CallId call, HttpReply reply, float seconds) {
    held_[call] = {Time::WallClock() + seconds, std::move(reply)};
}

void FaultyHttp::Cancel(CallId call) {
    const auto found = calls_.find(call);
    if (found == calls_.end()) return;
    if (found->second.sent != 0) network_->Cancel(found->second.sent);
    calls_.erase(found);
    held_.erase(call);
}

void FaultyHttp::Poll(float waitSeconds) {
    network_->Poll(waitSeconds);
    // Ids are gathered first because handlers may change `held_` during the loop. Replies due
    // together go out in the order they were sent, not by due time.
    std::vector<CallId> due;
    for (const auto& [call, held] : held_) {
        if (held.due <= Time::WallClock()) due.push_back(call);
    }
    // A handler may send or cancel: each is looked up afresh.
    for (const CallId call : due) {
        const auto held = held_.find(call);
        const auto entry = calls_.find(call);
        // An earlier handler in this round has cancelled the call.
        if (held == held_.end() || entry == calls_.end()) continue;
        const HttpReply reply = std::move(held->second.reply);
        Handler handler = std::move(entry->second.handler);
        held_.erase(held);
        calls_.erase(entry);
        handler(reply);
    }
}
