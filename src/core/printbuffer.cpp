#include "core/printbuffer.h"

#include "core/numtext.h"
#include "core/session.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "data/prtemp1.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/error.h"
#include "db/scopedlock.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace mrv {

namespace {

constexpr int kLines = 101;
constexpr int kLineWidth = 250;
constexpr int kLinesPerPage = 20;
// Engine condition "record out of range": a table without the row a procedure stands on.
constexpr int kNoRecord = 5;

QString lineField(int n) {
    return QStringLiteral("ln%1").arg(n);
}

// The buffer's one record, current in prtemp1.
db::Cursor& bufferRecord() {
    db::Cursor& c = session().work()[QStringLiteral("prtemp1")];
    if (c.eof() && !c.top()) throw db::DbError(kNoRecord, QStringLiteral("prtemp1 has no record"));
    return c;
}

// Blanks every line as a pending edit of the record; the caller commits.
void blankLines(db::Cursor& buf) {
    const QString blank(kLineWidth, u' ');
    for (int n = 0; n < kLines; ++n)
        buf.set(lineField(n), blank);
}

// A money or quantity cell: formnum text right-aligned in 20, blank when the value is 0.
QString cell(const Decimal& v) {
    return v.isZero() ? QString(20, u' ') : formnum(v).rightJustified(20);
}

// The price fields of a line by the case's VAT mode.
struct PriceFields {
    QString refPrice, price, amount, refAmount;
};

PriceFields priceFields(bool inside) {
    if (inside)
        return {QStringLiteral("pric2y7"), QStringLiteral("perunit7"), QStringLiteral("tsum7"),
                QStringLiteral("ktsum7")};
    return {QStringLiteral("pric2y"), QStringLiteral("perunit"), QStringLiteral("tsum"),
            QStringLiteral("ktsum")};
}

QString itemLine(const db::Cursor& m2, const PriceFields& p) {
    const qint64 order = m2.number(QStringLiteral("order")).toInt64();
    QString line = order == 0 ? QString(5, u' ') : strInt(order, 5);
    line += m2.text(QStringLiteral("raykan")).leftJustified(50, u' ', true);

    const Decimal unit = m2.number(QStringLiteral("unit"));
    if (unit.isZero()) {
        line += QString(30, u' ');
    } else {
        QString q = formnum(unit);
        if (q.endsWith(QStringLiteral(".00"))) q.chop(3);
        line += q.rightJustified(20);
        line += m2.text(QStringLiteral("nameunit")).leftJustified(10, u' ', true);
    }
    line += cell(m2.number(p.refPrice));
    line += cell(m2.number(p.price));
    line += cell(m2.number(p.amount));
    line += cell(m2.number(p.refAmount));
    return line.leftJustified(kLineWidth, u' ', true);
}

QString broughtForwardLine(const Decimal& s, const Decimal& k) {
    QString line(5, u' ');
    line += QStringLiteral("          ยอดยกมา                                 ");
    line += QString(70, u' ');
    line += formnum(s.round(2)).rightJustified(20);
    line += formnum(k.round(2)).rightJustified(20);
    return line.leftJustified(kLineWidth, u' ', true);
}

// The case row's lock for addln: waiting, the case's stored values brought into view; a lock the
// caller already held stays held.
db::RowLock caseRowLock(db::Cursor& m1) {
    if (m1.eof()) throw db::DbError(kNoRecord, QStringLiteral("master1 has no current case"));
    return db::RowLock(m1, db::Wait::Forever);
}

BufferInMemory* innermost = nullptr;

} // namespace

BufferInMemory::BufferInMemory() : outer_(innermost) {
    innermost = this;
}

BufferInMemory::~BufferInMemory() {
    innermost = outer_;
}

BufferInMemory* BufferInMemory::active() {
    return innermost;
}

std::optional<db::Value> BufferInMemory::field(const QString& name) const {
    const auto it = fields_.constFind(name);
    if (it == fields_.constEnd()) return std::nullopt;
    return *it;
}

void BufferInMemory::clear() {
    const db::Value blank{QString(kLineWidth, u' ')};
    for (int n = 0; n < kLines; ++n)
        fields_.insert(lineField(n), blank);
}

void BufferInMemory::write(const db::Assignments& lines) {
    // Kept as prtemp1 would give them back: cut to the field, trimmed, padded to its width again.
    const db::TableDef& def = data::prtemp1();
    for (const auto& [name, value] : lines) {
        const int i = def.fieldIndex(name);
        if (i < 0) throw std::logic_error("no field " + name.toStdString() + " in prtemp1");
        const db::FieldDef& f = def.field(i);
        const db::Bound b = db::encode(f, value, db::TextOverflow::Cut);
        fields_.insert(name, db::Value(db::padToChars(QString::fromUtf8(std::get<QByteArray>(b)), f.width)));
    }
}

void clearln() {
    if (BufferInMemory* memory = BufferInMemory::active()) {
        memory->clear();
        return;
    }
    db::Cursor& buf = bufferRecord();
    blankLines(buf);
    buf.commit();
}

void writeln(const db::Assignments& lines) {
    if (BufferInMemory* memory = BufferInMemory::active()) {
        memory->clear();
        memory->write(lines);
        return;
    }
    db::Cursor& buf = bufferRecord();
    try {
        blankLines(buf);
        for (const auto& [name, value] : lines)
            buf.set(name, value);
        buf.commit();
    } catch (...) {
        buf.revert(); // no half-built page stays pending on the buffer
        throw;
    }
}

void addln() {
    Session& s = session();
    db::Cursor& m1 = s.work()[QStringLiteral("master1")];
    db::Cursor& m2 = s.work()[QStringLiteral("master2")];

    const db::RowLock lock = caseRowLock(m1);
    const bool inside = m1.number(QStringLiteral("kidpasee")) == Decimal(1);
    const Decimal rate = m1.number(QStringLiteral("pasee"));
    const PriceFields p = priceFields(inside);

    const qint64 page = std::max<qint64>(1, s.dta.number(slot::kItemPage).trunc().toInt64());
    const bool split = s.dta.number(slot::kItemVatSplit) == Decimal(1);

    Decimal sum, refSum; // unrounded while they grow
    db::Assignments lines;
    bool more = m2.top();
    int first = 0;
    if (page > 1) {
        const qint64 before =
            std::min<qint64>(page - 1, std::numeric_limits<qint64>::max() / kLinesPerPage) * kLinesPerPage;
        for (qint64 i = 0; i < before && more; ++i) {
            sum += m2.number(p.amount);
            refSum += m2.number(p.refAmount);
            more = m2.next();
        }
        lines.emplace_back(lineField(0), broughtForwardLine(sum, refSum));
        first = 1;
    }
    for (int n = 0; n < kLinesPerPage && more; ++n) {
        lines.emplace_back(lineField(first + n), itemLine(m2, p));
        sum += m2.number(p.amount);
        refSum += m2.number(p.refAmount);
        more = m2.next();
    }
    writeln(lines);
    const bool last = !more;

    const QString carried = QStringLiteral("ยอดยกไป");
    const QString carriedP = QStringLiteral("(ยอดยกไป)");
    const QString withVat = QStringLiteral("(ราคารวมภาษี)");
    const QString withoutVat = QStringLiteral("(ราคาไม่รวมภาษี)");
    const Decimal hundred(100);

    Decimal total, before, vat, refTotal, refBefore, refVat;
    QString words, label16, label26, basis, label18, label10;
    if (last) {
        auto stored = [&](const char* insideField, const char* onTopField) {
            return m1.number(QString::fromLatin1(inside ? insideField : onTopField));
        };
        total = stored("total7sum", "totalsum");
        refTotal = stored("ktotal7sum", "ktotalsum");
        if (split) {
            before = stored("total7", "total");
            vat = stored("total7vat", "totalvat");
            refBefore = stored("ktotal7", "ktotal");
            refVat = stored("ktotal7vat", "ktotalvat");
            basis = inside ? withVat : withoutVat;
        }
        words = u'(' + tmon(total).trimmed() + u')';
    } else if (split && inside) {
        total = sum.round(2);
        before = (total * hundred / (hundred + rate)).round(2);
        vat = total - before;
        refTotal = refSum.round(2);
        refBefore = (refTotal * hundred / (hundred + rate)).round(2);
        refVat = refTotal - refBefore;
        label16 = carriedP;
        label18 = carriedP;
        basis = withVat;
    } else if (split) {
        before = sum.round(2);
        vat = (before * rate / hundred).round(2);
        total = before + vat;
        refBefore = refSum.round(2);
        refVat = (refBefore * rate / hundred).round(2);
        refTotal = refBefore + refVat;
        label26 = carriedP;
        label10 = carriedP;
        basis = withoutVat;
    } else {
        total = sum.round(2);
        refTotal = refSum.round(2);
        label16 = carried;
        label18 = carried;
    }

    s.dta.set(23, Decimal(split ? 1 : 0));
    s.dta.set(14, total);
    s.dta.set(25, before);
    s.dta.set(24, vat);
    s.dta.set(15, words);
    s.dta.set(16, label16);
    s.dta.set(26, label26);
    s.dta.set(27, basis);
    s.dta.set(20, refTotal);
    s.dta.set(13, refBefore);
    s.dta.set(17, refVat);
    s.dta.set(18, label18);
    s.dta.set(10, label10);
}

} // namespace mrv
