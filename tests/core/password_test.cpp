// Password hashes: what verifies and what does not.
#include "core/password.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <stdexcept>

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

namespace {
// A hash at the library's least cost, or at the program's own (slower) one.
QString hashAt(const QString& password, bool cheap) {
    if (!cheap) return hashPassword(password);
    QByteArray entry = password.toUtf8().leftJustified(8, ' ');
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, entry.constData(), entry.size(), crypto_pwhash_argon2id_OPSLIMIT_MIN,
                              crypto_pwhash_argon2id_MEMLIMIT_MIN, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("hash");
    return QString::fromLatin1(out);
}
} // namespace

// Installations keep the hashes they made at the earlier cost (64 MiB, three passes): those still
// verify, and a password saved now is hashed at the program's own cost.
TEST(Password, HashesOfAnEarlierCostStillVerify) {
    ASSERT_GE(sodium_init(), 0);
    QByteArray entry = QByteArrayLiteral("Kru1234").leftJustified(8, ' ');
    char out[crypto_pwhash_STRBYTES];
    ASSERT_EQ(crypto_pwhash_str_alg(out, entry.constData(), entry.size(), 3, std::size_t(64) << 20,
                                    crypto_pwhash_ALG_ARGON2ID13),
              0);
    const QString earlier = QString::fromLatin1(out);
    EXPECT_TRUE(earlier.contains(QStringLiteral("m=65536,t=3")));
    EXPECT_TRUE(verifyPassword(earlier, QStringLiteral("Kru1234")));
    EXPECT_FALSE(verifyPassword(earlier, QStringLiteral("Kru1235")));
    EXPECT_TRUE(hashPassword(QStringLiteral("Kru1234")).contains(QStringLiteral("m=19456,t=2,p=1")));
}

// The verifications run side by side, yet the answer is the first match in the list's order, not
// the first to finish: a slow matching hash ahead of quick matching ones still wins.
TEST(Password, FirstMatchingHashIsTheFirstInOrderNotTheFirstDone) {
    ASSERT_GE(sodium_init(), 0);
    const QString pw = QStringLiteral("Kru1234");
    const QString other = hashAt(QStringLiteral("other"), true);
    struct Case {
        QStringList hashes;
        int first;
    } cases[] = {
        {{hashAt(pw, false), hashAt(pw, true), hashAt(pw, true), hashAt(pw, true)}, 0},
        {{other, other, QString(), QStringLiteral("ABCDEFGH"), hashAt(pw, true), other, hashAt(pw, true)}, 4},
        {{other, other, other}, -1},
        {{}, -1},
        {{QString(128, QLatin1Char(' ')), hashAt(pw, true).leftJustified(128)}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mrv::firstMatchingHash(c.hashes, pw), c.first) << c.hashes.size() << " hashes";
    // Forty hashes, more than the verifications run at once: the last one is still found.
    QStringList many(39, other);
    many.append(hashAt(pw, true));
    EXPECT_EQ(mrv::firstMatchingHash(many, pw), 39);
    EXPECT_EQ(mrv::firstMatchingHash(many, QStringLiteral("kru1234")), -1);
}
