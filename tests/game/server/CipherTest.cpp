/*
 * Checks how requests are encrypted: where the session key comes from, how the request envelope is
 * laid out, how much randomness each encryption uses, and what a failed decryption does to the
 * session. The tests run on the account, token and keys that ServerFixture installs. They read
 * envelopes back with Rules::Decipher, so the layout is checked apart from the game's own
 * decryptor.
 */
#include <gtest/gtest.h>

#include <set>

#include "ServerFixture.h"
#include "game/core/Randy.h"

namespace {

using namespace SaveLoad;

class Cipher : public ServerFixture {};

TEST_F(Cipher, TheSessionKeyIsTheMiddleOfTheHash) {
    // sha256("tok123456" "ab12cd34ef" "DynamicKey16char") = 4fa16c564b 3797d5214e2a07f3f6061b4e570952a1 c57705...
    EXPECT_EQ(GetDynamicKey(), "3797d5214e2a07f3f6061b4e570952a1");
    debugID = "other";
    debugName = "someone";
    EXPECT_NE(GetDynamicKey(), "3797d5214e2a07f3f6061b4e570952a1") << "a developer's chosen account keys its own";
    debugName = DEBUGNAMEUNSET;
}

TEST_F(Cipher, TheEnvelopeHeadIsTwentyThreeCharactersForAnyShortAccount) {
    for (std::string id : {"a", "abcde", "ab12cd34ef"}) {
        ID = id;
        const std::string envelope = RequestEnvelope("7/3");
        EXPECT_EQ(envelope[22], '=') << id;
        // The head is one 16-byte block in Base64, 24 characters ending in "==", sent with its
        // last '=' dropped. One has to be put back before it deciphers.
        EXPECT_EQ(Rules::Decipher(envelope.substr(0, 23) + "=", BASICKEY, IV), id);
        EXPECT_EQ(Rules::Decipher(envelope.substr(23), GetDynamicKey(), IV), "7/3");
    }
}

TEST_F(Cipher, EveryEncipheringDrawsTwiceAndDiffers) {
    const int32_t before = Randy::randomSeed;
    const std::string empty = AESEncryptor("", AESBASIC);
    EXPECT_EQ(empty.size(), 24u);
    EXPECT_TRUE(empty.ends_with("=="));
    // Rewinding the seed and drawing twice by hand shows where two draws leave the generator.
    // Enciphering from the same seed must end there too.
    Randy::randomSeed = before;
    Randy::RandomInt(0, 9);
    Randy::RandomInt(0, 9);
    const int32_t afterTwo = Randy::randomSeed;
    Randy::randomSeed = before;
    AESEncryptor("same", AESBASIC);
    EXPECT_EQ(Randy::randomSeed, afterTwo);

    std::set<std::string> texts;
    for (int i = 0; i < 8; ++i) texts.insert(AESEncryptor("same", AESDYNAMIC));
    // Two of the eight may come out alike by chance, so only some variety is required.
    EXPECT_GT(texts.size(), 1u);
    for (const std::string& text : texts) EXPECT_EQ(AESDecryptor(text, AESDYNAMIC), "same");
}

TEST_F(Cipher, FillerAloneBreaksTheSessionUnlessOneIsBeingSetUp) {
    // Deciphers properly, but to an empty text. The result is "" either way, so only
    // updatingSession decides whether the window turns to SESSIONBROKEN.
    const std::string filler = Rules::Encipher("", GetDynamicKey(), IV, {1, 2, 3, 4, 5});
    Passive::updatingSession = true;
    EXPECT_EQ(AESDecryptor(filler, AESDYNAMIC), "");
    EXPECT_EQ(Passive::windowState, NONE);
    Passive::updatingSession = false;
    EXPECT_EQ(AESDecryptor(filler, AESDYNAMIC), "");
    EXPECT_EQ(Passive::windowState, Passive::SESSIONBROKEN);
    EXPECT_EQ(Passive::sessionError, NONE);
}

TEST_F(Cipher, ATextUnderTheOtherKeyDoesNotDecipher) {
    Passive::updatingSession = true;
    EXPECT_EQ(AESDecryptor(AESEncryptor("12345/abc", AESBASIC), AESDYNAMIC), "");
    EXPECT_EQ(AESDecryptor("not base64 at all", AESBASIC), "");
}

}  // namespace
