#include "core/password.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace mrv {

namespace {

void ensureSodium() {
    static const bool ready = [] {
        if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
        return true;
    }();
    (void)ready;
}

// The plain text as it is hashed: UTF-8 of the entry filled with blanks to kPasswordWidth
// characters. Wiped by its destructor, so no copy of a password outlives its use.
class Entry {
public:
    explicit Entry(const QString& typed) {
        QByteArray utf8 = typed.toUtf8();
        qsizetype n = utf8.size();
        while (n > 0 && utf8[n - 1] == ' ') // a blank byte is never part of a longer UTF-8 sequence
            --n;
        qsizetype chars = 0;
        for (qsizetype i = 0; i < n; ++i)
            if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ++chars;
        const qsizetype pad = chars < kPasswordWidth ? kPasswordWidth - chars : 0;
        bytes_.resize(std::size_t(n + pad));
        if (n > 0) std::memcpy(bytes_.data(), utf8.constData(), std::size_t(n));
        std::memset(bytes_.data() + n, ' ', std::size_t(pad));
        sodium_memzero(utf8.data(), std::size_t(utf8.size()));
    }
    ~Entry() { sodium_memzero(bytes_.data(), bytes_.size()); }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    const char* data() const { return bytes_.data(); }
    unsigned long long size() const { return bytes_.size(); }

private:
    std::string bytes_;
};

} // namespace

QString hashPassword(const QString& typed) {
    ensureSodium();
    Entry entry(typed);
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, entry.data(), entry.size(), kPasswordOpsLimit, kPasswordMemLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("the password hash failed (out of memory)");
    return QString::fromLatin1(out);
}

namespace {

// The hash as libsodium reads it; empty when the text cannot be one.
QByteArray storedHash(const QString& hash) {
    QByteArray stored = hash.trimmed().toLatin1();
    if (stored.size() >= qsizetype(crypto_pwhash_STRBYTES)) stored.clear();
    return stored;
}

bool verifies(const QByteArray& stored, const Entry& entry) {
    return !stored.isEmpty() && crypto_pwhash_str_verify(stored.constData(), entry.data(), entry.size()) == 0;
}

} // namespace

bool verifyPassword(const QString& hash, const QString& typed) {
    ensureSodium();
    const QByteArray stored = storedHash(hash);
    if (stored.isEmpty()) return false;
    Entry entry(typed);
    return verifies(stored, entry);
}

int firstMatchingHash(const QStringList& hashes, const QString& typed) {
    ensureSodium();
    const int n = int(hashes.size());
    std::vector<QByteArray> stored;
    stored.reserve(size_t(n));
    for (const QString& h : hashes)
        stored.push_back(storedHash(h));
    const Entry entry(typed); // read by every worker, never written
    std::atomic<int> next{0};
    std::atomic<int> best{n};
    // Indices are taken in order, so once one has matched every later index is skipped and every
    // earlier one is already being verified.
    auto work = [&] {
        for (int i = next++; i < n && i < best.load(); i = next++) {
            if (!verifies(stored[size_t(i)], entry)) continue;
            int seen = best.load();
            while (i < seen && !best.compare_exchange_weak(seen, i)) {
            }
        }
    };
    int threads = std::min({n, kMaxParallelVerifies, int(std::max(1u, std::thread::hardware_concurrency()))});
    std::vector<std::thread> pool;
    try {
        for (int t = 1; t < threads; ++t)
            pool.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one share the work.
    }
    work();
    for (std::thread& t : pool)
        t.join();
    return best.load() < n ? best.load() : -1;
}

} // namespace mrv
