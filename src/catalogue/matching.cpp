#include "catalogue/matching.h"

#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"

#include <algorithm>

namespace mrv::catalogue {

namespace {

qsizetype trimmedLength(const QString& text) {
    return db::charCount(text.trimmed());
}

} // namespace

db::Filter prefixRule(const db::TableDef& def, const QString& field, const QString& text) {
    const qsizetype n = trimmedLength(text);
    if (n == 0) return db::Filter();
    const QString prefix = db::cutToChars(text, n);
    if (n > def.field(field).width) return !db::Filter(); // longer than any stored value
    const QString bare = db::rtrimmed(prefix);
    const qsizetype blanks = db::charCount(prefix) - db::charCount(bare);
    if (blanks == 0) return db::Filter::startsWith(field, bare);
    // Texts are stored without trailing blanks, and the engine's operands lose theirs, so a prefix
    // ending in k blanks is: the stored text is the rest exactly (blank-filled it begins with the
    // blanks), or it begins with the rest and the k blanks and goes on with any other character.
    const QString spaced = bare + QString(blanks, QLatin1Char(' '));
    return db::Filter::eq(field, bare) ||
           (db::Filter::ge(field, spaced + QChar(0x01)) &&
            db::Filter::lt(field, spaced + QString::fromUtf8("\xF4\x8F\xBF\xBF")));
}

db::Filter suffixRule(db::Table& table, const db::Filter& scope, const QString& field, const QString& text) {
    const QString t = text.trimmed();
    const qsizetype n = db::charCount(t);
    if (n == 0) return db::Filter();
    const int width = table.def().field(field).width;
    if (n > width) return !db::Filter();
    db::Cursor scan(table.database().table(table.def(), table.year()));
    scan.setFilter(scope);
    std::vector<qint64> hits;
    for (bool ok = scan.top(); ok; ok = scan.next())
        if (db::padToChars(scan.text(field), width).right(n) == t) hits.push_back(scan.recno());
    return recnosFilter(hits);
}

} // namespace mrv::catalogue
