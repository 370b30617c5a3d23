#include "BackendFixture.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>

#include "backend/Store.h"
#include "rules/Cipher.h"
#include "rules/Encode.h"
#include "rules/SaveRecord.h"
#include "rules/Text.h"

namespace Backend {
namespace {

constexpr Rules::FillerDigits FILLER{3, 1, 4, 1, 5};

/// A reply body read as the game reads it, deciphered with `key` when one is given.
Answer Read(const std::string& body, const std::string& key) {
    const size_t colon = body.find(':');
    Answer answer{body.substr(0, colon), colon == std::string::npos ? "" : body.substr(colon + 1)};
    if (answer.Ok() && !answer.data.empty() && !key.empty()) {
        const std::optional<std::string> plain = Rules::Decipher(answer.data, key, IV);
        answer.data = plain ? *plain : "<undecipherable>";
    }
    return answer;
}

/// Closes the socket when it goes.
struct Handle {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    ~Handle() {
        if (fd >= 0) close(fd);
    }
};

std::string ReadPrices() {
    std::ifstream file(PRICE_FILE);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

BackendTest::BackendTest() {
    folder_ =
        std::filesystem::temp_directory_path() / ("roost-backend-" + std::to_string(getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
}

BackendTest::~BackendTest() {
    server_.reset();
    std::filesystem::remove_all(folder_);
}

ServerSettings BackendTest::MakeSettings() const {
    ServerSettings settings;
    settings.dataDir = folder_ / "store";
    settings.basicKey = KEY;
    settings.iv = IV;
    settings.dynamicKey = DYNAMIC;
    settings.proof = PROOF;
    settings.confirm = CONFIRM;
    settings.pricesToml = ReadPrices();
    settings.clock = [this] { return clock_.load(); };
    return settings;
}

void BackendTest::StartServer(ServerSettings settings) {
    std::string error;
    server_ = StartLocalServer(std::move(settings), error);
    ASSERT_TRUE(server_) << error;
    port_ = server_->Port();
}

Answer BackendTest::Post(const std::string& endpoint, const std::string* data, const std::string& key) const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(20);
    httplib::MultipartFormDataItems items{{"binary", "hack", "binary", "application/octet-stream"}};
    if (data != nullptr) items.push_back({"Data", *data, "", ""});
    const httplib::Result result = client.Post("/" + endpoint + ".php", items);
    if (!result) return {"", "no reply", 0};
    if (result->status != 200) return {"", result->body, result->status};
    return Read(result->body, key);
}

Answer BackendTest::PostFrom(const std::string& peer, const std::string& endpoint, const std::string& data,
                             const std::string& key, const std::string& forwardedFor) const {
    // The client library cannot choose its own address, so this one speaks the form by hand.
    Handle connection;
    sockaddr_in own{};
    own.sin_family = AF_INET;
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<uint16_t>(port_));
    if (connection.fd < 0 || inet_pton(AF_INET, peer.c_str(), &own.sin_addr) != 1 ||
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr) != 1 ||
        bind(connection.fd, reinterpret_cast<sockaddr*>(&own), sizeof(own)) != 0 ||
        connect(connection.fd, reinterpret_cast<sockaddr*>(&server), sizeof(server)) != 0) {
        return {"", "no connection", 0};
    }
    timeval wait{20, 0};
    setsockopt(connection.fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    const std::string boundary = "RoostTestBoundary";
    const std::string body = "--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"binary\"; filename=\"binary\"\r\n"
                             "Content-Type: application/octet-stream\r\n\r\nhack\r\n--" +
                             boundary + "\r\nContent-Disposition: form-data; name=\"Data\"\r\n\r\n" + data + "\r\n--" +
                             boundary + "--\r\n";
    const std::string request = "POST /" + endpoint + ".php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                                (forwardedFor.empty() ? "" : "X-Forwarded-For: " + forwardedFor + "\r\n") +
                                "Content-Type: multipart/form-data; boundary=" + boundary +
                                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    if (send(connection.fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
        return {"", "not sent", 0};
    }
    std::string reply;
    std::array<char, 4096> buffer{};
    for (ssize_t got = 0; (got = recv(connection.fd, buffer.data(), buffer.size(), 0)) > 0;) {
        reply.append(buffer.data(), static_cast<size_t>(got));
    }
    const size_t head = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 200") || head == std::string::npos) return {"", reply, 0};
    return Read(reply.substr(head + 4), key);
}

Socket::Socket(int port, const std::string& from) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sockaddr_in own{};
    own.sin_family = AF_INET;
    const bool placed = from.empty() || (inet_pton(AF_INET, from.c_str(), &own.sin_addr) == 1 &&
                                         bind(fd_, reinterpret_cast<sockaddr*>(&own), sizeof(own)) == 0);
    connected_ = placed && connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    timeval wait{2, 0};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof(wait));
}

Socket::~Socket() { close(fd_); }

bool Socket::Send(std::string_view text) const {
    while (!text.empty()) {
        const ssize_t sent = send(fd_, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        text.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

bool Socket::Closed() const {
    char byte = 0;
    timeval wait{0, 200'000};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    const ssize_t read = recv(fd_, &byte, 1, 0);
    return read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

std::string Socket::Reply() {
    for (;;) {
        const size_t end = pending_.find("\r\n\r\n");
        if (end != std::string::npos) {
            const size_t length = pending_.find("Content-Length: ");
            const size_t body = length == std::string::npos || length > end
                                    ? 0
                                    : std::stoul(pending_.substr(length + 16, end - length - 16));
            if (pending_.size() >= end + 4 + body) {
                std::string reply = pending_.substr(0, end + 4 + body);
                pending_.erase(0, end + 4 + body);
                return reply;
            }
        }
        char chunk[4096];
        const ssize_t read = recv(fd_, chunk, sizeof(chunk), 0);
        if (read <= 0) return {};
        pending_.append(chunk, static_cast<size_t>(read));
    }
}

std::string MultipartPost(const std::string& endpoint, const std::string& data) {
    const std::string body =
        "--edge\r\nContent-Disposition: form-data; name=\"binary\"; filename=\"binary\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\nhack\r\n"
        "--edge\r\nContent-Disposition: form-data; name=\"Data\"\r\n\r\n" +
        data + "\r\n--edge--\r\n";
    return "POST /" + endpoint +
           ".php HTTP/1.1\r\nHost: roost\r\nContent-Type: multipart/form-data; boundary=edge\r\n" +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

int64_t ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6));
    }
    return 0;
}

std::string BackendTest::Basic(const std::string& text) const { return Rules::Encipher(text, KEY, IV, FILLER); }

Player BackendTest::NewPlayer() {
    const Answer answer = Post("newgame", nullptr, KEY);
    EXPECT_TRUE(answer.Ok()) << answer.data;
    const size_t caret = answer.data.find('^');
    Player player;
    player.test = this;
    if (caret == std::string::npos || answer.data.size() < caret + 1 + 9 + 19) return player;
    player.token = answer.data.substr(caret + 1, 9);
    player.id = answer.data.substr(caret + 1 + 9 + 19);
    return player;
}

std::string BackendTest::Snapshot() const {
    Store store(folder_ / "store");
    std::string text;
    for (const char* table : {"accounts", "links", "gifts", "messages", "replies", "throttles", "outbox"}) {
        Statement query = store.Prepare(std::string("SELECT * FROM ") + table + " ORDER BY 1, 2");
        while (query.Step()) {
            text += table;
            for (int column = 0; column < 24; ++column) text += "|" + query.Text(column);
            text += "\n";
        }
    }
    return text;
}

std::string Player::Key() const { return Rules::SessionKey(token, id, DYNAMIC); }

std::string Player::Envelope(const std::string& body) const {
    return Rules::Encipher(id, KEY, IV, FILLER).substr(0, Rules::ENVELOPEHEAD) +
           Rules::Encipher(body, Key(), IV, FILLER);
}

Answer Player::Send(const std::string& endpoint, const std::string& body) const {
    const std::string data = Envelope(body);
    return test->Post(endpoint, &data, Key());
}

Answer Player::Spend(const std::string& endpoint, const std::string& rest) {
    Answer answer = Send(endpoint, std::to_string(request) + "/" + rest);
    if (answer.Ok()) ++request;
    return answer;
}

Answer Player::Load() {
    const std::string body = Rules::Encipher("/1.0/" + id, KEY, IV, FILLER);
    Answer answer = test->Post("load", &body, KEY);
    if (!answer.Ok()) return answer;
    const std::vector<std::string> header = Rules::Split(answer.data.substr(0, answer.data.find('*')), '&');
    if (header.size() != 6) return {"", "malformed load reply"};
    const std::vector<std::string> account = Rules::Split(header[5], '%');
    if (account.size() != 7) return {"", "malformed account block"};
    token = account[3];
    request = 0;
    return answer;
}

Account Player::Stored() const {
    Store store(test->folder_ / "store");
    std::optional<Account> account = LoadAccount(store, id);
    EXPECT_TRUE(account);
    return account ? *account : Account{};
}

void Player::Rewrite(const std::function<void(Account&)>& change) const {
    Account account = Stored();
    change(account);
    Store store(test->folder_ / "store");
    SaveAccount(store, account);
}

void Player::Name(const std::string& name) {
    const Answer answer = Send("changename", name);
    ASSERT_TRUE(answer.Ok()) << answer.data;
}

Program::Program(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    std::vector<char*> argv{const_cast<char*>(SERVER_PROGRAM)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // A variable given takes the place of the one of the same name.
    const auto given = [&](std::string_view variable) {
        return std::ranges::any_of(environment, [&](const std::string& mine) {
            return variable.substr(0, variable.find('=')) == std::string_view(mine).substr(0, mine.find('='));
        });
    };
    std::vector<char*> envp;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!given(*variable)) envp.push_back(*variable);
    }
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        execve(SERVER_PROGRAM, argv.data(), envp.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    output = fdopen(pipeEnds[0], "r");
}

std::string Program::Line() const {
    char line[512] = {};
    return output != nullptr && std::fgets(line, sizeof(line), output) != nullptr ? line : "";
}

int Program::Stop(int signal) {
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    char rest[4096] = {};
    if (output != nullptr) rest[std::fread(rest, 1, sizeof(rest) - 1, output)] = '\0';
    after = rest;
    if (output != nullptr) std::fclose(output);
    output = nullptr;
    return status;
}

std::string SyncBody(int request, const SyncFields& fields) {
    return std::to_string(request) + "/" + std::to_string(fields.difficulty) + "^100^" + std::to_string(fields.kills) +
           "^50^" + fields.turretChanges + "^" + fields.buttressChanges + "^" + fields.defenceChanges + "^" +
           fields.presents + "^" + fields.quests + "^" + std::to_string(fields.minted) + "^" +
           std::to_string(fields.brewed) + "^" + std::to_string(fields.gold) + "^" + std::to_string(fields.chests) +
           "^" + fields.chicken + "^" + Encode::Encrypt(fields.save);
}

std::string SaveText(int tutorialStep, const std::vector<int>& offersBought) {
    Rules::SaveRecord record;
    record.objective = tutorialStep;
    for (const int bought : offersBought) record.offers.push_back({bought, NONE});
    return Rules::FormatSaveRecord(record);
}

std::vector<std::string> LoadedSlots(const Answer& load) {
    const std::string header = load.data.substr(0, load.data.find('*'));
    const std::vector<std::string> fields = Rules::Split(header, '&');
    if (fields.size() != 6) return {};
    const std::vector<std::string> account = Rules::Split(fields[5], '%');
    if (account.size() != 7) return {};
    return Rules::Split(account[6], '^');
}

}  // namespace Backend
