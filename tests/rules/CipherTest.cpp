#include <gtest/gtest.h>

#include <set>

#include "rules/Cipher.h"
#include "rules/Encode.h"
#include "rules/Text.h"

namespace Rules {
namespace {

/// A scrambled text without its length in front.
std::string_view Body(std::string_view scrambled) { return scrambled.substr(scrambled.find('/') + 1); }

constexpr std::string_view KEY = "k3yOfThirtyTwoLettersAndDigits00";
constexpr std::string_view OTHERKEY = "anotherKeyOfThirtyTwoCharacters1";
constexpr std::string_view IV = "0123456789abcdef";
constexpr FillerDigits FILLER{1, 2, 3, 4, 5};

TEST(CipherTest, RoundTripsAnyText) {
    for (const std::string_view text : {"", "a", "load/1.0/Ab3dE6gH9k", "Größe ☃ 雪 🐔 ^%&*#!/", "exactly16bytes!!"}) {
        SCOPED_TRACE(text);
        const std::string sealed = Encipher(text, KEY, IV, FILLER);
        EXPECT_EQ(Decipher(sealed, KEY, IV), std::string(text));
        EXPECT_NE(Decipher(sealed, OTHERKEY, IV), std::string(text));
    }
}

TEST(CipherTest, KeepsTheWireForm) {
    // The empty text is the filler alone: one block.
    const std::string empty = Encipher("", KEY, IV, FILLER);
    EXPECT_EQ(empty.size(), 24u);
    EXPECT_TRUE(empty.ends_with("=="));
    // An identifier of up to 10 characters fills one block too, so the envelope's head is always the same length.
    for (const std::string_view id : {"A", "abcdefghij"}) {
        const std::string head = Encipher(id, KEY, IV, FILLER);
        ASSERT_EQ(head.size(), ENVELOPEHEAD + 1);
        EXPECT_EQ(head.back(), '=');
        EXPECT_EQ(Decipher(head.substr(0, ENVELOPEHEAD) + "=", KEY, IV), std::string(id));
    }
    // Different filler, different cipher text, same plain text.
    const std::string again = Encipher("", KEY, IV, {8, 0, 0, 0, 0});
    EXPECT_NE(again, empty);
    EXPECT_EQ(Decipher(again, KEY, IV), "");
}

TEST(CipherTest, RefusesWhatDoesNotDecipher) {
    const std::string sealed = Encipher("hello", KEY, IV, FILLER);
    const std::string cases[] = {"", "not base64!", "AAAA", sealed.substr(0, sealed.size() - 4), "=" + sealed};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Decipher(text, KEY, IV));
    }
    EXPECT_EQ(Encipher("x", "short", IV, FILLER), "") << "a key of a wrong length enciphers nothing";
    EXPECT_FALSE(Decipher(sealed, KEY, "too short")) << "nor does a wrong vector decipher";
    // Of many wrong keys, the filler check turns away those few that pass the padding test.
    int passed = 0;
    for (int i = 0; i < 2000; ++i) {
        std::string key(KEY);
        key[static_cast<size_t>(i % 32)] = static_cast<char>('A' + i / 32 % 26);
        if (key != KEY && Decipher(sealed, key, IV)) ++passed;
    }
    EXPECT_LE(passed, 2);
}

TEST(CipherTest, DerivesTheSessionKeyFromTheHash) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string key = SessionKey("tok", "id", "dyn");
    EXPECT_EQ(key, Sha256Hex("tokiddyn").substr(10, 32));
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(Decipher(Encipher("body", key, IV, FILLER), key, IV), "body") << "used as 32 ASCII bytes";
}

TEST(CipherTest, Base64IsStrict) {
    EXPECT_EQ(Base64Encode(std::string_view("\xff\x00\x01", 3)), "/wAB");
    EXPECT_EQ(Base64Decode("/wAB"), std::string("\xff\x00\x01", 3));
    EXPECT_EQ(Base64Decode("YQ=="), "a");
    for (const std::string_view bad : {"YQ", "Y===", "YQ=a", "Y Q=", "YQ=\n"}) {
        EXPECT_FALSE(Base64Decode(bad)) << bad;
    }
}

TEST(ScramblerTest, RoundTripsAnyText) {
    const std::string texts[] = {"", "a", "abc", "0/14/10^nnnn^", "Größe ☃ 雪 🐔", std::string(3000, 'x') + "é"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        // Every step, including those that share a factor with the length and must fall back to an empty position.
        for (const int step : {100, 101, 128, 250, 500, 997, 998}) {
            const std::string scrambled = Encode::Encrypt(text, step, step % 182);
            ASSERT_EQ(Encode::Decrypt(scrambled), text) << "step " << step;
        }
    }
    const std::string once = Encode::Encrypt("same");
    const std::string twice = Encode::Encrypt("same");
    EXPECT_EQ(Encode::Decrypt(once), "same");
    EXPECT_EQ(Encode::Decrypt(twice), "same");
}

TEST(ScramblerTest, KeepsItsWireForm) {
    // Every stored save is in this form, so any change to it, however fast, loses them all. The digest covers texts
    // of many lengths at every step, those that share a factor with the length among them, and saves of a late base's
    // size, whose length 8008 shares a factor with most steps.
    uint64_t digest = 1469598103934665603u;
    const auto add = [&digest](const std::string& text, int step) {
        for (const unsigned char c : Encode::Encrypt(text, step, step)) digest = (digest ^ c) * 1099511628211u;
    };
    for (const int length : {1, 7, 75, 150, 300, 600, 1500}) {
        for (int step = 100; step <= 998; step += length > 600 ? 37 : 1) {
            add(std::string(length, 'q') + std::to_string(step), step);
        }
    }
    for (const int step : {104, 143, 286, 728, 997}) add(std::string(6006, 's'), step);
    EXPECT_EQ(digest, 0xcadcb0abe636d9bdu);
}

TEST(ScramblerTest, CountsItsBodyInUnits) {
    // "12345" is 8 Base64 symbols: a body of 12.
    const std::string scrambled = Encode::Encrypt("12345", 300, 7);
    EXPECT_TRUE(scrambled.starts_with("12/")) << scrambled;
    EXPECT_EQ(Utf16Length(Body(scrambled)), 12);
    const std::string empty = Encode::Encrypt("", 100, 0);
    EXPECT_TRUE(empty.starts_with("4/"));
    EXPECT_EQ(Encode::Decrypt(empty), "");
    EXPECT_EQ(Encode::AddPrefix("é☃"), "2/é☃");

    // Across many draws the body uses symbols outside ASCII, and every separator of the game's formats.
    std::set<char16_t> seen;
    for (int step = 100; step < 400; ++step) {
        for (const char16_t symbol : ToUtf16(Body(Encode::Encrypt("some save text", step, step)))) {
            seen.insert(symbol);
        }
    }
    EXPECT_TRUE(std::ranges::any_of(seen, [](char16_t c) { return c > 0x7F; }));
    for (const char16_t separator : std::u16string(u"/,!%#^&*|:")) EXPECT_TRUE(seen.contains(separator));
}

TEST(ScramblerTest, FailsOnWhatItDidNotWrite) {
    const std::string good = Encode::Encrypt("hello", 555, 3);
    std::u16string body = ToUtf16(Body(good));
    body[0] = u'q';  // the units digit no longer decodes to a digit
    const std::string cases[] = {
        "no slash", "x/abcd", "1/a", "3/abc", "/abcd", "5/" + ToUtf8(body), "5/\u4e00\u4e01\u4e02\u4e03"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Encode::Decrypt(text), Encode::FAIL);
    }
    EXPECT_EQ(Encode::Decrypt("0/"), "");
}

}  // namespace
}  // namespace Rules
