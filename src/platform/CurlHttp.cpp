/*
 * Passes each request from the calling thread to a worker that drives one curl multi handle, and
 * passes the reply back. Send files the handler and queues a Transfer; Work starts it, turns its
 * end into an HttpReply and queues that; Poll then runs the handler on the thread that calls it.
 * The handler map belongs to the calling side alone and the running transfers to Work alone, so
 * the mutex guards just the queues and the stop flag between them.
 */
#include "platform/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

// Must keep its address while curl runs it, since the easy handle points back to it, its body and
// its error buffer. A unique_ptr holds it, so moving it from queue to map is harmless.
struct CurlHttp::Transfer {
    CallId call = 0;
    HttpRequest request;
    CURL* easy = nullptr;
    curl_mime* form = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool tooLong = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first because it still refers to the form and the headers. All
        // three are null in a transfer that was never prepared, which curl accepts.
        curl_easy_cleanup(easy);
        curl_mime_free(form);
        curl_slist_free_all(headers);
    }
};

namespace {

size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<CurlHttp::Transfer*>(user);
    const size_t bytes = size * count;
    // A body of exactly the limit passes; one byte more ends the transfer. The flag lets Outcome
    // tell this from other write errors.
    if (transfer.body.size() + bytes > CurlHttp::MAX_REPLY_BYTES) {
        transfer.tooLong = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

void Prepare(CurlHttp::Transfer& transfer) {
    const HttpRequest& request = transfer.request;
    CURL* easy = transfer.easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for timeouts, which is unsuitable off the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "LastRoost/1.0");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    if (request.timeout > 0) {
        // Rounded up because curl reads 0 as no limit: 0.0004 seconds becomes 1 ms, not 0.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(request.timeout * 1000)));
    }
    if (request.form.empty()) return;

    transfer.form = curl_mime_init(easy);
    for (const HttpRequest::Field& field : request.form) {
        curl_mimepart* part = curl_mime_addpart(transfer.form);
        curl_mime_name(part, field.name.c_str());
        // The explicit size lets a value hold zero bytes; curl copies the data.
        curl_mime_data(part, field.value.data(), field.value.size());
        if (field.isFile) {
            curl_mime_filename(part, field.name.c_str());
            curl_mime_type(part, "application/octet-stream");
        }
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer.form);
    // Without this curl waits a second for the server to invite the body.
    transfer.headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
}

HttpReply Outcome(const CurlHttp::Transfer& transfer, CURLcode result) {
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        // To curl an HTTP error is still a completed transfer, so a 404 is turned into a failure
        // here and its body dropped. Redirects are not followed, so a 302 counts as answered.
        if (status >= 400) return {HttpReply::Outcome::Failed, fmt::format("The server answered HTTP {}", status)};
        return {HttpReply::Outcome::Answered, transfer.body};
    }
    if (transfer.tooLong) return {HttpReply::Outcome::Failed, "The reply was too long"};
    std::string what = transfer.error[0] != '\0' ? transfer.error : curl_easy_strerror(result);
    if (result == CURLE_OPERATION_TIMEDOUT) return {HttpReply::Outcome::TimedOut, std::move(what)};
    return {HttpReply::Outcome::Failed, std::move(what)};
}

}  // namespace

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started last, since Work reads multi_ at once.
    worker_ = std::thread([this] { Work(); });
}

CurlHttp::~CurlHttp() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Comes after the lock is released: Work needs the mutex to see the flag, and join would
    // otherwise wait forever.
    WakeWorker();
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient::CallId CurlHttp::Send(HttpRequest request, Handler handler) {
    const CallId call = ++lastCall_;
    handlers_[call] = std::move(handler);

    auto transfer = std::make_unique<Transfer>();
    transfer->call = call;
    transfer->request = std::move(request);
    {
        std::lock_guard lock(mutex_);
        starting_.push_back(std::move(transfer));
    }
    WakeWorker();
    return call;
}

void CurlHttp::Cancel(CallId call) {
    // Erasing the handler is what silences the call, even if its reply already waits in finished_.
    // An unknown or finished call changes nothing.
    if (handlers_.erase(call) == 0) return;
    {
        std::lock_guard lock(mutex_);
        cancelling_.push_back(call);
    }
    WakeWorker();
}

void CurlHttp::Poll(float waitSeconds) {
    std::deque<Finished> finished;
    {
        std::unique_lock lock(mutex_);
        // With no handler outstanding there is nothing to wait for, so Poll returns at once.
        if (finished_.empty() && waitSeconds > 0 && !handlers_.empty()) {
            finishedSignal_.wait_for(lock, std::chrono::duration<float>(waitSeconds),
                                     [this] { return !finished_.empty(); });
        }
        finished.swap(finished_);
    }
    // A handler may send or cancel others, so each is looked up afresh.
    for (Finished& done : finished) {
        auto entry = handlers_.find(done.call);
        if (entry == handlers_.end()) continue;
        // Taken out of the map before it runs, so IsBusy no longer counts this call and the
        // handler may change the map. The mutex is free by now, so it may call Send too.
        Handler handler = std::move(entry->second);
        handlers_.erase(entry);
        if (handler) handler(done.reply);
    }
}

void CurlHttp::WakeWorker() { curl_multi_wakeup(static_cast<CURLM*>(multi_)); }

void CurlHttp::Work() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::map<CallId, std::unique_ptr<Transfer>> running;

    for (;;) {
        std::deque<std::unique_ptr<Transfer>> starting;
        std::vector<CallId> cancelling;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            starting.swap(starting_);
            cancelling.swap(cancelling_);
        }
        // Starts come before cancels: a call sent and cancelled within one pass is in both lists,
        // and in the other order it would run on.
        for (std::unique_ptr<Transfer>& transfer : starting) {
            Prepare(*transfer);
            curl_multi_add_handle(multi, transfer->easy);
            running[transfer->call] = std::move(transfer);
        }
        for (CallId call : cancelling) {
            auto entry = running.find(call);
            if (entry == running.end()) continue;
            curl_multi_remove_handle(multi, entry->second->easy);
            running.erase(entry);
        }

        int active = 0;
        curl_multi_perform(multi, &active);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The outcome is read first, because removing the handle invalidates the message and
            // the erase frees the transfer.
            Finished done{transfer->call, Outcome(*transfer, message->data.result)};
            curl_multi_remove_handle(multi, transfer->easy);
            running.erase(transfer->call);
            {
                std::lock_guard lock(mutex_);
                finished_.push_back(std::move(done));
            }
            finishedSignal_.notify_all();
        }
        // Sleeps until a socket is ready, a wakeup comes or a second passes. A wakeup sent before
        // the poll begins still ends it, so nothing queued meanwhile is left waiting.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    // Handles leave the multi handle before `running` frees them, and the destructor cleans that
    // up after the join.
    for (auto& [call, transfer] : running) curl_multi_remove_handle(multi, transfer->easy);
}
