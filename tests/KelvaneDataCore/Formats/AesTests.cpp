/*
 * Checks key derivation and encryption against other tools.
 */
#include <gtest/gtest.h>

#include "KelvaneDataCore/Formats/Aes.h"
#include "KelvaneDataCore/Foundation/Text.h"

using namespace KelvaneDataCore;

// The cipher text comes from Python's hashlib and the openssl command.
TEST(Aes, AgreesWithOtherToolsOnKeyAndCipherText) {
    const Aes::Key key = Aes::DeriveKey(AsBytes("password"), AsBytes("salt"));
    // Seventeen bytes need a second block of 16, so the padded cipher text has 32.
    const Bytes cipherText = Aes::Encrypt(AsBytes("Seventeen letters"), key);

    EXPECT_EQ(ToHex(cipherText), "782904D885553CD73CBCFE692FC393AA9D7B1FD15EBAA93B8D0EBD4C6AE54960");
    EXPECT_EQ(AsText(Aes::Decrypt(cipherText, key)), "Seventeen letters");
    // Twenty bytes are no whole number of blocks.
    EXPECT_THROW(Aes::Decrypt(ByteView(cipherText).first(20), key), FormatError);
}
