/*
 * Keeps requests in a queue under rising ids and answers them from the front.
 */
#include "platform/HeadlessHttp.h"

#include <algorithm>

HttpClient::CallId HeadlessHttp::Send(HttpRequest request, Handler handler) {
    sent_.push_back(request);
    waiting_.push_back({++lastCall_, std::move(request), std::move(handler)});
    return lastCall_;
}

void HeadlessHttp::Cancel(CallId call) {
    std::erase_if(waiting_, [call](const Call& waiting) { return waiting.id == call; });
}

void HeadlessHttp::Poll(float /*waitSeconds*/) {
    // Ids rise along the queue, so if the last is 2, a call 3 sent by a handler stays queued.
    const CallId last = lastCall_;
    while (!waiting_.empty() && waiting_.front().id <= last) {
        // Taken off first, since the handler may itself send or cancel.
        Call call = std::move(waiting_.front());
        waiting_.pop_front();
        const HttpReply reply = answer_ ? answer_(call.request) : HttpReply{HttpReply::Outcome::Failed, "No network"};
        if (call.handler) call.handler(reply);
    }
}
