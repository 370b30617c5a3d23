/*
 * Runs a request's effect at most once per stored reply. The body is split into counter and rest,
 * the replies table is searched, and the handler runs only when nothing matches. Charge and
 * GemsFor do the price arithmetic on values the caller passes in.
 */
#include "backend/Ledger.h"

#include <algorithm>

#include "rules/Numbers.h"
#include "rules/Text.h"

namespace Backend {

std::optional<int64_t> Number(std::string_view text, int64_t min, int64_t max) {
    const std::optional<int64_t> value = Rules::ParseInt64(text);
    if (!value || *value < min || *value > max) return std::nullopt;
    return value;
}

std::optional<Counted> ParseCounted(std::string_view body) {
    std::string_view rest = body;
    const std::optional<std::string_view> head = Rules::TakeUntil(rest, '/');
    // Both ends are allowed: 0 and 2147483647 pass, 2147483648 gives nothing.
    const std::optional<int64_t> request = head ? Number(*head, 0, INT32_MAX) : std::nullopt;
    if (!request) return std::nullopt;
    return Counted{*request, rest};
}

Reply ApplyOnce(Call& call, Reply (*apply)(Call&, std::string_view rest)) {
    const std::optional<Counted> counted = ParseCounted(call.body);
    if (!counted) return Reply::Error(std::string(INVALID));
    // The whole body is part of the key, so a counter reused with a different body counts as a new
    // request.
    Statement earlier =
        call.store.Prepare("SELECT reply FROM replies WHERE account = ? AND request = ? AND endpoint = ? AND body = ?");
    earlier.Bind(call.account->id).Bind(counted->request).Bind(call.endpoint).Bind(call.body);
    if (earlier.Step()) return Reply::Success(earlier.Text(0));

    Reply reply = apply(call, counted->rest);
    // A failed reply is not stored, so sending the same request again runs the handler again.
    if (!reply.ok) return reply;
    call.store.Prepare("INSERT INTO replies (account, request, endpoint, body, reply) VALUES (?, ?, ?, ?, ?)")
        .Bind(call.account->id)
        .Bind(counted->request)
        .Bind(call.endpoint)
        .Bind(call.body)
        .Bind(reply.text)
        .Run();
    ++call.account->sync.appliedSince;
    return reply;
}

bool Charge(Call& call, int64_t& balance, int64_t cost) {
    if (call.account->maker) return true;
    // A negative cost would raise the balance; a cost equal to it passes and leaves 0.
    if (cost < 0 || balance < cost) return false;
    balance -= cost;
    return true;
}

int64_t GemsFor(const Call& call, int64_t secondsLeft) {
    // Time already past counts as 0 seconds, never a negative price.
    const float seconds = static_cast<float>(std::max<int64_t>(0, secondsLeft));
    return Rules::CeilToInt(seconds / call.prices.timeToGems);
}

}  // namespace Backend
