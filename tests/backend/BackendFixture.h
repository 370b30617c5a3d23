#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Account.h"
#include "backend/Server.h"

namespace Backend {

/// What came back: "SUCCESS" or "ERROR" and the data or reason, deciphered when it was enciphered; or the HTTP
/// status of a request that got no reply in the server's form.
struct Answer {
    std::string status;
    std::string data;
    int http = 200;

    bool Ok() const { return status == "SUCCESS"; }
};

class BackendTest;

/// One device: an account and its session, speaking the game's wire form.
struct Player {
    BackendTest* test = nullptr;
    std::string id;
    std::string token;
    int request = 0;  // the counter, as the game keeps it

    /// A request of the session; the reply deciphered with its key.
    Answer Send(const std::string& endpoint, const std::string& body) const;
    /// The form field "Data" of such a request, and the key of its reply.
    std::string Envelope(const std::string& body) const;
    std::string Key() const;
    /// A spend or routine with the counter in front, counted when it succeeds.
    Answer Spend(const std::string& endpoint, const std::string& rest);
    /// Starts a new session, as the game does at start; the whole load reply.
    Answer Load();
    /// The account as the store holds it now.
    Account Stored() const;
    /// Changes the stored account behind the server's back, as a test's starting point.
    void Rewrite(const std::function<void(Account&)>& change) const;
    /// Takes an arena name.
    void Name(const std::string& name);
};

class BackendTest : public ::testing::Test {
  public:
    BackendTest();
    ~BackendTest() override;

  protected:
    ServerSettings MakeSettings() const;
    void StartServer(ServerSettings settings);
    void StartServer() { StartServer(MakeSettings()); }
    void StopServer() { server_.reset(); }

  public:
    /// A form with "Data" (when not null), and the transport's file field.
    Answer Post(const std::string& endpoint, const std::string* data, const std::string& key = {}) const;
    /// The same form from another machine: a loopback address of its own, such as "127.0.0.2", and what a proxy
    /// would add to "X-Forwarded-For" when not empty.
    Answer PostFrom(const std::string& peer, const std::string& endpoint, const std::string& data,
                    const std::string& key = {}, const std::string& forwardedFor = {}) const;
    std::string Basic(const std::string& text) const;
    /// A new account with its first session.
    Player NewPlayer();
    /// Every row of the store, to show that a request changed nothing.
    std::string Snapshot() const;

    std::filesystem::path folder_;
    std::atomic<int64_t> clock_{1'800'000'000};
    int port_ = 0;
    std::unique_ptr<Server> server_;
};

/// A raw connection to the server, for what an ordinary client would never send; from a loopback address of its own,
/// such as "127.0.0.2", when one is given.
class Socket {
  public:
    explicit Socket(int port, const std::string& from = {});
    ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool Connected() const { return connected_; }
    int Descriptor() const { return fd_; }
    bool Send(std::string_view text) const;
    /// True once the server has closed its end: nothing more will come.
    bool Closed() const;
    /// One whole reply: its status line and headers, then as many bytes as it says; empty when the connection ends
    /// first.
    std::string Reply();

  private:
    int fd_;
    bool connected_ = false;
    std::string pending_;
};

/// A kept-alive post in the game's form: multipart, with "Data" and the transport's file field.
std::string MultipartPost(const std::string& endpoint, const std::string& data);

/// The memory that this process holds, in kilobytes.
int64_t ResidentKilobytes();

/// The server program, run as a player would run it, with more of the environment when given ("NAME=value"); its
/// first line of output.
struct Program {
    pid_t pid = -1;
    FILE* output = nullptr;
    std::string after;  ///< what it wrote after its first line, once stopped

    explicit Program(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});
    std::string Line() const;
    /// Sends the signal, waits for the program to end and gives its status.
    int Stop(int signal);
};

/// A save record of the game's form: its sections are empty but for the offers bought and the tutorial's step.
std::string SaveText(int tutorialStep, const std::vector<int>& offersBought = {});

/// The sync body: counter, the 14 fields, then the scrambled save.
struct SyncFields {
    int difficulty = 1;
    int kills = 0;
    std::string turretChanges, buttressChanges, defenceChanges;
    std::string presents, quests;  // "" or the "|"-joined blocks
    int minted = 0, brewed = 0, gold = 0, chests = 0;
    std::string chicken;
    std::string save = SaveText(999);
};
std::string SyncBody(int request, const SyncFields& fields);

/// The 72 slots of the load reply.
std::vector<std::string> LoadedSlots(const Answer& load);

inline const std::string KEY = "TestKeyOfThirtyTwoLettersDigit00";
inline const std::string IV = "00112233aabbccdd";
inline const std::string DYNAMIC = "DynamicPart16chr";
inline const std::string PROOF = "proofText";
inline const std::string CONFIRM = "confirmText";

}  // namespace Backend
