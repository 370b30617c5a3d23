/*
 * Posts a form to the game server and brings back one Response for it. SendRequest checks the
 * address, hands the post to Devices::http and waits frame by frame, while a TimeOut routine may
 * run beside it; both share a Request whose `finished` flag lets only the first outcome reach the
 * handler. The Transport component, made on demand, carries the time-outs and clears a busy marker
 * that has run out.
 */
#include "game/server/Transport.h"

#include <cmath>
#include <memory>

#include "engine/Component.h"
#include "engine/Devices.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "game/server/Config.h"

namespace WWWPHP {
namespace {

// What the send routine and its time-out share. The HTTP client's answer and the time-out race; the first one wins.
struct Request {
    HttpClient::CallId call = 0;
    bool finished = false;
    Handler handler;

    void Finish(const Response& response) {
        if (finished) return;
        // Set before the handler runs, so that a call to Finish from inside it does nothing.
        finished = true;
        if (handler) handler(response);
    }
};

Response FromReply(const HttpReply& reply) {
    switch (reply.outcome) {
        case HttpReply::Outcome::TimedOut: return {std::string(TIMEDOUT), State::Timeout};
        case HttpReply::Outcome::Failed: return {reply.text, State::Fail};
        case HttpReply::Outcome::Answered: break;
    }
    std::string word;
    std::string data;
    if (!ParsePHPResponse(reply.text, word, data)) return {std::string(UNEXPECTED), State::Fail};
    return {std::move(data), word == "SUCCESS" ? State::PHPSuccess : State::PHPError};
}

Routine TimeOut(std::shared_ptr<Request> request, uint32_t timeoutSec) {
    co_yield Seconds(static_cast<float>(timeoutSec));
    if (request->finished) co_return;
    if (Devices::http) Devices::http->Cancel(request->call);
    request->Finish({std::string(TIMEDOUT), State::Timeout});
}

// The transport's own object, made by the first request: it frees the busy marker and carries the time-outs.
class Transport final : public Component {
  public:
    void Update() override { BusyUpdate(); }
};

Transport& Instance() {
    constexpr std::string_view NAME = "WWWPHP";
    if (Object* object = FindObject(NAME)) {
        if (auto* transport = object->Get<Transport>()) return *transport;
    }
    return Object::Create(std::string(NAME)).Add<Transport>();
}

bool IsLoopback(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    // Only digits and dots may follow, so a name such as "127.example.com" does not pass for this
    // machine.
    return host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string_view::npos;
}

}  // namespace

// At 12.7 s a margin of 5 gives 17, and BusyUpdate frees the marker once the clock is past 17,
// here 0.7 s short of the margin.
void HoldBusy(float margin) { clientTimeOut = static_cast<int>(std::trunc(Time::Now() + margin)); }

// Without a colon, `word` and `data` keep what the caller passed, so pass them empty. Later colons
// stay in `data`.
bool ParsePHPResponse(std::string_view reply, std::string& word, std::string& data) {
    const size_t colon = reply.find(':');
    if (colon != std::string_view::npos) {
        word = reply.substr(0, colon);
        data = reply.substr(colon + 1);
    }
    return word == "SUCCESS" || word == "ERROR";
}

bool AddressAllowed(std::string_view url, bool allowPlainHttp) {
    if (url.starts_with("https://")) return true;
    if (!url.starts_with("http://")) return false;
    if (allowPlainHttp) return true;
    std::string_view host = url.substr(7);
    host = host.substr(0, host.find('/'));
    if (!host.starts_with('['))
        host = host.substr(0, host.find(':'));
    else
        host = host.substr(0, host.find(']') + 1);
    return IsLoopback(host);
}

Routine SendRequest(std::string url, Form form, Handler handler, uint32_t timeoutSec) {
    Instance();
    auto request = std::make_shared<Request>();
    request->handler = std::move(handler);
    if (!Devices::http || !AddressAllowed(url, Config::allowPlainHttp)) {
        request->Finish({std::string(Devices::http ? PLAINHTTP : "No network"), State::Fail});
        co_return;
    }

    HttpRequest post;
    post.url = std::move(url);
    if (form.hasData) post.form.push_back({"Data", std::move(form.data), false});
    post.form.push_back({"binary", "hack", true});
    // The client's own limit is a backstop for a game that does not step, minimised or at time scale 0.
    post.timeout = static_cast<float>(timeoutSec);
    request->call =
        Devices::http->Send(std::move(post), [request](const HttpReply& reply) { request->Finish(FromReply(reply)); });
    // An answer that came while Send was still running needs no time-out. The routine is launched
    // on the transport's object, not on the caller's.
    if (timeoutSec != 0 && !request->finished) Instance().Launch(TimeOut(request, timeoutSec));

    while (!request->finished) {
        const Wait frame = NextFrame();
        co_yield frame;
    }
}

void BusyUpdate() {
    if (clientTimeOut != NONE && Time::Now() > static_cast<float>(clientTimeOut)) clientTimeOut = NONE;
}

}  // namespace WWWPHP
