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

// Argon2id cost of a new hash: one verify takes about 0.1 s on a current desktop (measured by
// bench/core_password.cpp). Hashes made with other costs still verify: each string carries its own.
constexpr unsigned long long kPasswordOpsLimit = 3;
constexpr std::size_t kPasswordMemLimit = std::size_t(64) << 20;

// The hash string of a typed password (ASCII, under 128 characters). Throws std::runtime_error when
// the library fails (out of memory).
QString hashPassword(const QString& typed);

// True when `typed` is the password whose hash is `hash`; false for a wrong password or a string
// that is not a hash (a blank field among them). The hash may carry the trailing blanks of its field.
bool verifyPassword(const QString& hash, const QString& typed);

// Verifications run side by side at most this many at a time: each holds the hash's memory
// (64 MiB at our cost) while it runs, so this bounds what a check of many accounts takes.
constexpr int kMaxParallelVerifies = 8;

// The index of the first of `hashes`, in their order, whose password `typed` is; -1 when none.
// Up to min(kMaxParallelVerifies, the machine's threads) verifications run side by side; none is
// started after one earlier in the order has matched.
int firstMatchingHash(const QStringList& hashes, const QString& typed);

} // namespace mrv
