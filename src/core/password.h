#pragma once
// Password hashes: Argon2id strings of libsodium's crypto_pwhash_str, never the password itself.
//
// What is hashed is the 8-character password entry: the typed text filled with blanks to 8
// characters, so trailing blanks never count and letter case does. Leading blanks count; the
// administrator gate removes them itself before it compares.

#include <QString>
#include <QStringList>

#include <cstddef>

namespace mrv {

// Width of every password entry.
constexpr int kPasswordWidth = 8;

// Argon2id cost of a new hash: the widely recommended minimum for Argon2id (19 MiB, two passes, one
// lane). A wrong password at the rights gate must be verified against every account that may open the
// entry, and verifications side by side are bound by memory bandwidth, not by cores: at this cost 31 of
// them take under half a second on an office machine (bench/users_passwords.cpp); at 64 MiB and three
// passes they took three times as long. Hashes made with other costs still verify: each string carries
// its own, and a saved password is hashed again at this one.
constexpr unsigned long long kPasswordOpsLimit = 2;
constexpr std::size_t kPasswordMemLimit = std::size_t(19) << 20;

// The hash string of a typed password (ASCII, under 128 characters). Throws std::runtime_error when
// the library fails (out of memory).
QString hashPassword(const QString& typed);

// True when `typed` is the password whose hash is `hash`; false for a wrong password or a string
// that is not a hash (a blank field among them). The hash may carry the trailing blanks of its field.
bool verifyPassword(const QString& hash, const QString& typed);

// Verifications run side by side at most this many at a time: each holds the hash's memory
// (19 MiB at our cost) while it runs, so this bounds what a check of many accounts takes.
constexpr int kMaxParallelVerifies = 8;

// The index of the first of `hashes`, in their order, whose password `typed` is; -1 when none.
// Up to min(kMaxParallelVerifies, the machine's threads) verifications run side by side; none is
// started after one earlier in the order has matched.
int firstMatchingHash(const QStringList& hashes, const QString& typed);

} // namespace mrv
