// Friends, messages and golden eggs between players.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>

#include "backend/Ledger.h"
#include "backend/Passwords.h"
#include "rules/Cipher.h"
#include "rules/Text.h"

namespace Backend {
namespace {

// The states of a link from its owner to another player.
enum LinkState : int64_t { LINK_FRIEND = 1, LINK_INVITED = 2, LINK_DECLINED = 3 };
// The digit that opens a Friend request's body, so the values are part of what the game sends:
// "2Anna" invites Anna.
enum FriendChange : int { CHANGE_DELETE = 0, CHANGE_ACCEPT = 1, CHANGE_INVITE = 2 };

// A declined invitation goes on holding its sender's place until the sender clears it.
constexpr int MAXFRIENDS = 10;   // friends, invitations sent and declined ones together
constexpr int MAXREQUESTS = 10;  // invitations received
constexpr int MAXMESSAGES = 10;  // waiting for one player
constexpr int MAXMESSAGE = 450;  // UTF-16 units
constexpr int MAXSUGGESTIONS = 20;

// Joins rows with '#' and fields with '!'. The query takes the identifier as its one parameter and
// must give rank and name in that order, then the gift count if withGifts is set: rows (120, Anna,
// 3) and (90, Bo, 0) become "120!Anna!3#90!Bo!0". No rows give an empty text.
std::string Records(Store& store, std::string_view sql, const std::string& id, bool withGifts) {
    Statement query = store.Prepare(sql);
    query.Bind(id);
    std::string text;
    while (query.Step()) {
        if (!text.empty()) text += '#';
        text += fmt::format("{}!{}", query.Int(0), query.Text(1));
        if (withGifts) text += fmt::format("!{}", query.Int(2));
    }
    return text;
}

// Looks in one direction only. An invitation is a single row owned by its sender, while a
// friendship is two rows, one owned by each player, so callers ask both ways round.
std::optional<LinkState> Link(Store& store, const std::string& owner, const std::string& other) {
    Statement query = store.Prepare("SELECT state FROM links WHERE owner = ? AND other = ?");
    query.Bind(owner).Bind(other);
    if (!query.Step()) return std::nullopt;
    return static_cast<LinkState>(query.Int(0));
}

void SetLink(Store& store, const std::string& owner, const std::string& other, LinkState state) {
    store.Prepare("INSERT OR REPLACE INTO links (owner, other, state) VALUES (?, ?, ?)")
        .Bind(owner)
        .Bind(other)
        .Bind(static_cast<int64_t>(state))
        .Run();
}

void DropLink(Store& store, const std::string& owner, const std::string& other) {
    store.Prepare("DELETE FROM links WHERE owner = ? AND other = ?").Bind(owner).Bind(other).Run();
}

// The query must be a plain COUNT: it gives one row even when nothing matches, which is why the
// result of Step() is not looked at.
int64_t Count(Store& store, std::string_view sql, const std::string& id) {
    Statement query = store.Prepare(sql);
    query.Bind(id);
    query.Step();
    return query.Int(0);
}

/// Friends, invitations sent and declined ones: what fills the ten places of the friends window.
int64_t Places(Store& store, const std::string& id) {
    return Count(store, "SELECT COUNT(*) FROM links WHERE owner = ?", id);
}

// Counted from the receiving side. The 2 in the text is LINK_INVITED and must follow the enum; a
// declined invitation no longer counts here, though it still counts in its sender's Places.
int64_t Invitations(Store& store, const std::string& id) {
    return Count(store, "SELECT COUNT(*) FROM links WHERE other = ? AND state = 2", id);
}

/// A named player who may be suggested.
struct Suggestion {
    int64_t rank = 0;
    std::string name;
    std::string key;  ///< the name as names are compared
};

void ReadSuggestions(Statement& query, std::vector<Suggestion>& into) {
    while (query.Step()) into.push_back({query.Int(0), query.Text(1), query.Text(2)});
}

/// The first `most` named players nearest the rank, and those as near by name. They are read from the index of ranks
/// and names, up from the rank and down from below it, then merged, so that a search reads only about as many players
/// as it shows. Downwards each rank is read on its own, since the index keeps names in order within a rank.
std::vector<Suggestion> NearestPlayers(Store& store, int64_t rank, int64_t most) {
    // Starts at the rank itself, so players of equal rank are in this half. Its order, by rank and
    // then key, is also the order by distance that the merge below needs.
    std::vector<Suggestion> up;
    {
        Statement query = store.Prepare(
            "SELECT rank, name, name_key FROM accounts WHERE name_key IS NOT NULL AND rank >= ? "
            "ORDER BY rank, name_key LIMIT ?");
        query.Bind(rank).Bind(most);
        ReadSuggestions(query, up);
    }
    std::vector<Suggestion> down;
    // Each round steps to the next lower rank that has a named player and takes its names in
    // order, until enough are read or no lower rank is left.
    for (int64_t below = rank; static_cast<int64_t>(down.size()) < most;) {
        Statement lower = store.Prepare("SELECT MAX(rank) FROM accounts WHERE name_key IS NOT NULL AND rank < ?");
        lower.Bind(below);
        // MAX over no rows still gives a row, holding NULL, which is told here by its empty text.
        // Without this test the walk would not know that it has passed the lowest rank.
        if (!lower.Step() || lower.Text(0).empty()) break;
        below = lower.Int(0);
        Statement query = store.Prepare(
            "SELECT rank, name, name_key FROM accounts WHERE name_key IS NOT NULL AND rank = ? ORDER BY name_key LIMIT "
            "?");
        // Only the room still left is asked for, so this half never grows past `most`.
        query.Bind(below).Bind(most - static_cast<int64_t>(down.size()));
        ReadSuggestions(query, down);
    }
    std::vector<Suggestion> nearest;
    const auto order = [rank](const Suggestion& player) { return std::pair(std::abs(player.rank - rank), player.key); };
    // Both halves must already be sorted by distance, then key. For rank 100, ranks 100 and 103
    // above and 98 and 96 below have distances 0, 3 and 2, 4, and merge to 100, 98, 103, 96.
    std::ranges::merge(up, down, std::back_inserter(nearest), {}, order, order);
    // Each half may hold `most` players, since either side alone might have to supply them, so the
    // merged list can be twice too long.
    if (static_cast<int64_t>(nearest.size()) > most) nearest.resize(static_cast<size_t>(most));
    return nearest;
}

/// Another named player, found by name; never the caller.
std::optional<Account> Other(Call& call, std::string_view name) {
    // An unknown name and the caller's own both give nothing, so a caller of this function cannot
    // tell them apart.
    std::optional<Account> other = LoadAccountByName(call.store, name);
    if (!other || other->id == call.account->id) return std::nullopt;
    return other;
}

}  // namespace

// Builds the social part of a reply: friends, invitations sent, invitations received, declined
// ones and messages, separated by '%'. It also writes: it marks gifts as reported and messages as
// delivered, and DeleteGifts and MessageDelete later remove only what is so marked. Call it only
// when the text really goes into the reply, or the player could lose what was never shown.
std::string SocialData(Call& call, const Account& account) {
    Store& store = call.store;
    // The LEFT JOIN keeps friends who have sent no gift, with a count of 0; a plain join would
    // drop them from the list.
    const std::string friends = Records(store,
                                        "SELECT a.rank, a.name, COALESCE(g.count, 0) FROM links l "
                                        "JOIN accounts a ON a.id = l.other "
                                        "LEFT JOIN gifts g ON g.recipient = l.owner AND g.sender = l.other "
                                        "WHERE l.owner = ? AND l.state = 1 ORDER BY a.name_key",
                                        account.id, true);
    const std::string outgoing = Records(store,
                                         "SELECT a.rank, a.name FROM links l JOIN accounts a ON a.id = l.other "
                                         "WHERE l.owner = ? AND l.state = 2 ORDER BY a.name_key",
                                         account.id, false);
    const std::string incoming = Records(store,
                                         "SELECT a.rank, a.name FROM links l JOIN accounts a ON a.id = l.owner "
                                         "WHERE l.other = ? AND l.state = 2 ORDER BY a.name_key",
                                         account.id, false);
    const std::string declined = Records(store,
                                         "SELECT a.rank, a.name FROM links l JOIN accounts a ON a.id = l.other "
                                         "WHERE l.owner = ? AND l.state = 3 ORDER BY a.name_key",
                                         account.id, false);
    // What is reported now is what a gift deletion will take away.
    store.Prepare("UPDATE gifts SET reported = count WHERE recipient = ?").Bind(account.id).Run();

    Statement query = store.Prepare("SELECT sender, sent, body FROM messages WHERE recipient = ? ORDER BY seq LIMIT ?");
    query.Bind(account.id).Bind(MAXMESSAGES);
    std::string messages;
    while (query.Step()) {
        if (!messages.empty()) messages += '#';
        // The body is free text and may hold the separators '!', '#' and '%'. Base64 uses none of
        // them, so the list can still be split.
        messages += fmt::format("{}!{}!{}", query.Text(0), query.Text(1), Rules::Base64Encode(query.Text(2)));
    }
    // Marks the recipient's messages without regard to the limit above. Message refuses to add one
    // when MAXMESSAGES are waiting, so the limit does not hide a message that is marked here.
    store.Prepare("UPDATE messages SET delivered = 1 WHERE recipient = ?").Bind(account.id).Run();
    return fmt::format("{}%{}%{}%{}%{}", friends, outgoing, incoming, declined, messages);
}

// The body is one digit for the change, then the other player's name. What happens depends on the
// two link rows between the players, `mine` and `theirs`. Requests whose result already holds
// succeed without a change, so the game can repeat one whose answer was lost.
Reply Friend(Call& call) {
    if (call.body.empty() || !Rules::IsDigit(call.body[0])) return Reply::Error(std::string(INVALID));
    const int change = call.body[0] - '0';
    if (change > CHANGE_INVITE) return Reply::Error(std::string(INVALID));
    std::optional<Account> other = Other(call, std::string_view(call.body).substr(1));
    if (!other) return Reply::Error(std::string(NOSUCHPLAYER));
    Store& store = call.store;
    const std::string& me = call.account->id;
    const std::optional<LinkState> mine = Link(store, me, other->id);
    const std::optional<LinkState> theirs = Link(store, other->id, me);

    switch (change) {
        case CHANGE_INVITE:
            // This includes an invitation of mine that was declined: asking again does nothing
            // until a delete has cleared that row.
            if (mine) return Reply::Success();  // already linked: nothing to do
            // A player asked by someone they asked themselves becomes a friend at once.
            if (theirs == LINK_INVITED) {
                // Only the caller's places are checked. The other player's invitation already
                // takes one of theirs, and the friendship replaces that row rather than adding
                // one.
                if (Places(store, me) >= MAXFRIENDS) return Reply::Error(std::string(TOOMANY));
                SetLink(store, me, other->id, LINK_FRIEND);
                SetLink(store, other->id, me, LINK_FRIEND);
                return Reply::Success();
            }
            // A full friends window, a full list of invitations at the other player and a player
            // who accepts none give the same answer, so the caller does not learn which it was.
            if (Places(store, me) >= MAXFRIENDS || Invitations(store, other->id) >= MAXREQUESTS || !other->accepting) {
                return Reply::Error(std::string(TOOMANY));
            }
            SetLink(store, me, other->id, LINK_INVITED);
            return Reply::Success();
        case CHANGE_ACCEPT:
            // Must come before the next test: once accepted, the other row is LINK_FRIEND and no
            // longer LINK_INVITED, so a repeated request would be told that there is no
            // invitation.
            if (mine == LINK_FRIEND) return Reply::Success();  // accepted already, the answer lost
            if (theirs != LINK_INVITED) return Reply::Error(std::string(NOINVITATION));
            if (Places(store, me) >= MAXFRIENDS) return Reply::Error(std::string(TOOMANY));
            SetLink(store, me, other->id, LINK_FRIEND);
            SetLink(store, other->id, me, LINK_FRIEND);
            return Reply::Success();
        default:
            // Ending a friendship, withdrawing or declining an invitation, or clearing a declined one.
            if (mine == LINK_FRIEND || theirs == LINK_FRIEND) {
                // Both rows go, or one player would still list the other. Gifts go in both
                // directions too, so none is left waiting from someone who is no longer a friend.
                DropLink(store, me, other->id);
                DropLink(store, other->id, me);
                store
                    .Prepare("DELETE FROM gifts WHERE (recipient = ? AND sender = ?) OR (recipient = ? AND sender = ?)")
                    .Bind(me)
                    .Bind(other->id)
                    .Bind(other->id)
                    .Bind(me)
                    .Run();
            } else if (mine) {
                // Withdraws my invitation or clears a declined one, which frees a place. If the
                // other player has invited me as well, that invitation stays, and a second delete
                // declines it.
                DropLink(store, me, other->id);
            } else if (theirs == LINK_INVITED) {
                // The row belongs to the sender and is changed, not removed: the sender sees the
                // invitation among the declined ones, and it blocks a new one until cleared.
                SetLink(store, other->id, me, LINK_DECLINED);
            }
            return Reply::Success();
    }
}

// The body is count, rank and name length, each ended by '%', then the name and the names to leave
// out, joined by '&'. "5%120%4%AnnaBo&Cy" asks for five suggestions, searches for Anna and leaves
// out Bo and Cy. The reply is the exact match's rank, '#', then the suggestions.
Reply Search(Call& call) {
    std::string_view rest = call.body;
    const std::optional<std::string_view> wanted = Rules::TakeUntil(rest, '%');
    const std::optional<std::string_view> rank = Rules::TakeUntil(rest, '%');
    const std::optional<std::string_view> length = Rules::TakeUntil(rest, '%');
    const std::optional<int64_t> count = wanted ? Number(*wanted, 0, MAXSUGGESTIONS) : std::nullopt;
    const std::optional<int64_t> units = length ? Number(*length, 0, 100) : std::nullopt;
    // The name is taken by its length in UTF-16 units, not up to a separator, so it may itself
    // contain '%' or '&'.
    const std::optional<std::string_view> name =
        units ? Rules::TakeUtf16(rest, static_cast<int>(*units)) : std::nullopt;
    if (!count || !rank || !name) return Reply::Error(std::string(INVALID));
    std::set<std::string> known;
    for (const std::string& other : Rules::Split(rest, '&')) known.insert(NameKey(other));

    std::string exact;
    // Stays empty when nobody has the name or it is the caller's own; the suggestions are still
    // given.
    if (const std::optional<Account> match = Other(call, *name)) exact = std::to_string(match->rank);

    const std::string searched = NameKey(*name);
    const std::string mine = call.account->name.empty() ? std::string() : NameKey(call.account->name);
    // Oneself and the searched name are passed over too. The game lists no more names than its friends window holds:
    // the read stays as short as an honest search's, however many names a request lists.
    const int64_t most = *count + std::min<int64_t>(static_cast<int64_t>(known.size()), MAXFRIENDS + MAXREQUESTS) + 2;
    std::string suggestions;
    int64_t found = 0;
    for (const Suggestion& player : NearestPlayers(call.store, call.account->rank, most)) {
        if (found == *count) break;
        if (player.key == mine || player.key == searched || known.contains(player.key)) {
            continue;
        }
        if (!suggestions.empty()) suggestions += '&';
        suggestions += fmt::format("{}!{}", player.rank, player.name);
        ++found;
    }
    // With an exact match of rank 120 this gives "120#118!Bo&125!Cy"; without one the text begins
    // with '#'.
    return Reply::Success(exact + "#" + suggestions);
}

// The whole body is the name. Real players are looked up first, so one who shares a stock
// opponent's name is shown instead of it.
Reply ViewMap(Call& call) {
    std::optional<Account> other = Other(call, call.body);
    if (!other) other = StockOpponent(call.body);
    if (!other) return Reply::Error(std::string(NOSUCHPLAYER));
    return Reply::Success(RenderRecord(*other, call.now, Rules::VIEWING));
}

// The body is the name's length, '%', the name and then the message with nothing between:
// "4%AnnaHello" sends "Hello" to Anna. A caller without a name is refused, because the message is
// stored under the sender's name. An empty message is refused too.
Reply Message(Call& call) {
    std::string_view rest = call.body;
    const std::optional<std::string_view> length = Rules::TakeUntil(rest, '%');
    const std::optional<int64_t> units = length ? Number(*length, 1, 100) : std::nullopt;
    const std::optional<std::string_view> name =
        units ? Rules::TakeUtf16(rest, static_cast<int>(*units)) : std::nullopt;
    if (!name || call.account->name.empty() || rest.empty() || Rules::Utf16Length(rest) > MAXMESSAGE) {
        return Reply::Error(std::string(INVALID));
    }
    const std::optional<Account> other = Other(call, *name);
    if (!other) return Reply::Error(std::string(NOSUCHPLAYER));
    // Delivered messages count until their recipient deletes them, so reading alone makes no room.
    if (Count(call.store, "SELECT COUNT(*) FROM messages WHERE recipient = ?", other->id) >= MAXMESSAGES) {
        return Reply::Error("inbox full");
    }
    call.store.Prepare("INSERT INTO messages (recipient, sender, sent, body) VALUES (?, ?, ?, ?)")
        .Bind(other->id)
        .Bind(call.account->name)
        .Bind(FormatDate(call.now))
        .Bind(rest)
        .Run();
    return Reply::Success();
}

// The body must equal the fixed proof text. Only messages that SocialData has marked are deleted,
// so one that arrived after the last report is kept for the next.
Reply MessageDelete(Call& call) {
    if (!SameText(call.body, call.settings.proof)) return Reply::Error(std::string(INVALID));
    call.store.Prepare("DELETE FROM messages WHERE recipient = ? AND delivered = 1").Bind(call.account->id).Run();
    return Reply::Success();
}

Reply DeleteGifts(Call& call) {
    if (!SameText(call.body, call.settings.proof)) return Reply::Error(std::string(INVALID));
    const std::string& me = call.account->id;
    // Only what the last reply listed is taken: each confirmation makes eggs on the device.
    if (Count(call.store, "SELECT COUNT(*) FROM gifts WHERE recipient = ? AND reported > 0", me) == 0) {
        return Reply::Success("none");
    }
    // Gifts that came after the report survive: count 5 with 3 reported leaves 2. Setting
    // `reported` to 0 makes a repeated request answer "none", so the same eggs are not confirmed
    // twice.
    call.store.Prepare("UPDATE gifts SET count = count - reported, reported = 0 WHERE recipient = ?").Bind(me).Run();
    // Has to follow the subtraction, which brings fully reported rows down to 0.
    call.store.Prepare("DELETE FROM gifts WHERE recipient = ? AND count <= 0").Bind(me).Run();
    return Reply::Success(call.settings.confirm);
}

}  // namespace Backend
