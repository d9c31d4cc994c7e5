// Password hashes: what verifies and what does not.
#include "core/password.h"

#include <gtest/gtest.h>

#include "support/printers.h"

using mrv::hashPassword;
using mrv::verifyPassword;

TEST(Password, HashIsAnArgon2idStringThatVerifiesOnlyItsPassword) {
    const QString hash = hashPassword(QStringLiteral("Kru1234"));
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$"))) << hash.toStdString();
    EXPECT_LT(hash.size(), 128); // fits login.cpassword and kaddress.adminpass
    EXPECT_FALSE(hash.contains(QStringLiteral("Kru1234")));

    EXPECT_TRUE(verifyPassword(hash, QStringLiteral("Kru1234")));
    for (const QString& wrong : {QStringLiteral("kru1234"), QStringLiteral("Kru123"),
                                 QStringLiteral("Kru12345"), QStringLiteral(" Kru1234"), QString()})
        EXPECT_FALSE(verifyPassword(hash, wrong)) << wrong.toStdString();
}

TEST(Password, TheEntryIsFilledWithBlanksToEightCharacters) {
    // Trailing blanks never count, leading ones do.
    const QString hash = hashPassword(QStringLiteral("abc"));
    EXPECT_TRUE(verifyPassword(hash, QStringLiteral("abc     ")));
    EXPECT_TRUE(verifyPassword(hash, QStringLiteral("abc ")));
    EXPECT_FALSE(verifyPassword(hash, QStringLiteral(" abc")));

    // Thai letters count one character each, as in the 8-character entry.
    const QString thai = hashPassword(QStringLiteral("ครูสมใจ"));
    EXPECT_TRUE(verifyPassword(thai, QStringLiteral("ครูสมใจ ")));
    EXPECT_FALSE(verifyPassword(thai, QStringLiteral("ครูสมใ")));
}

TEST(Password, EveryHashHasItsOwnSaltAndFieldBlanksDoNotMatter) {
    const QString a = hashPassword(QStringLiteral("ABCDEFGH"));
    const QString b = hashPassword(QStringLiteral("ABCDEFGH"));
    EXPECT_NE(a, b);
    // A text field reads back filled with blanks to its width.
    EXPECT_TRUE(verifyPassword(a.leftJustified(128), QStringLiteral("ABCDEFGH")));
    EXPECT_TRUE(verifyPassword(b, QStringLiteral("ABCDEFGH")));
}

TEST(Password, WhatIsNotAHashVerifiesNothing) {
    for (const QString& notAHash : {QString(), QString(128, QLatin1Char(' ')), QStringLiteral("ABCDEFGH"),
                                    QStringLiteral("$argon2id$v=19$m=65536,t=3,p=1$broken")})
        EXPECT_FALSE(verifyPassword(notAHash, QStringLiteral("ABCDEFGH"))) << notAHash.toStdString();
}
