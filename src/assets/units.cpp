/*
 * Edits, renumbers and prints the units of one asset through the session's shared `typd32` cursor,
 * whose filter and current row are the state the functions have in common. listAssetUnits sets
 * that filter and leaves the receipt id and line in dta(16) and dta(17), from which renumberUnits
 * later builds its numbers, so the listing has to come first. Edits of a single row go through
 * underProtocol, which buffers, locks, checks and then commits or reverts. The two changes to the
 * whole list drop a buffered edit, collect the record numbers and write to the table directly
 * under its lock. Printing walks the same cursor and puts it back.
 */
#include "assets/units.h"

#include "assets/linetext.h"
#include "assets/messages.h"

#include "core/session.h"
#include "core/sharedrows.h"
#include "core/writechecks.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "posting/registers.h"

#include <vector>

namespace mrv::assets {

namespace {

db::Cursor& units() {
    return session().work()[QStringLiteral("typd32")];
}

QString abbreviation() {
    return addressRow().text(QStringLiteral("coderr")).trimmed();
}

// The listed units' record numbers, in list order; the list stays where it stood.
std::vector<qint64> listed() {
    db::Cursor& u = units();
    std::vector<qint64> out;
    // 0 means there is no row to return to; the walk below moves the shared cursor, so the place
    // has to be noted first.
    const qint64 at = u.eof() ? 0 : u.recno();
    for (bool ok = u.top(); ok; ok = u.next())
        out.push_back(u.recno());
    if (at > 0)
        u.go(at);
    else
        u.top();
    return out;
}

// A row counts as freed when its `del` text begins with an asterisk. Both callers ask while they
// hold the row's lock.
bool freed(const db::Cursor& u) {
    return u.curValue(QStringLiteral("del")).toText().startsWith(u'*');
}

// The protocol around a change `apply` makes to the row as it was read: the change is buffered
// first, so that taking the lock keeps the row as read for the write check.
template <class F> UnitEdit underProtocol(F apply) {
    db::Cursor& u = units();
    if (u.eof()) return UnitEdit::Unchanged;
    apply(u);
    // Held until the function returns, so the freed test, the write check and the commit all
    // happen under the same lock.
    const db::RowLock lock(u, db::Wait::Forever);
    // Tested before the write check, so that a freed row is reported as Freed and not as a
    // Conflict.
    if (freed(u)) {
        u.revert();
        return UnitEdit::Freed;
    }
    if (!chktypd32()) {
        u.revert();
        u.refresh();
        return UnitEdit::Conflict;
    }
    u.commit();
    return UnitEdit::Stored;
}

// True for text made wholly of printable ASCII, 0x20 to 0x7e. One Thai letter is enough to refuse
// it, and so is an empty text.
bool barcodeCarries(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return !text.isEmpty();
}

} // namespace

QString nextCondition(const QString& stored) {
    static const QStringList cycle = {QString(), QStringLiteral("ชำรุด"), QStringLiteral("เสื่อมคุณภาพ"),
                                      QStringLiteral("สูญหาย"), QStringLiteral("ไม่ใช้")};
    // "ชำรุด" is at 1 and gives the text at 2; "ไม่ใช้" is at 4, and (4 + 1) % 5 = 0 brings it
    // round to blank. A text outside the cycle also becomes blank, so the next click starts from
    // the beginning.
    const int i = int(cycle.indexOf(stored.trimmed()));
    if (i < 0) return {};
    return cycle[(i + 1) % cycle.size()];
}

int unitPageCount(const Decimal& count) {
    const qint64 n = count.toInt64();
    // Taking 1 off first keeps a full page from opening another: 15 units give 14 / 15 + 1 = 1
    // page, 16 give 15 / 15 + 1 = 2.
    return n <= 0 ? 0 : int((n - 1) / kUnitsPerPage + 1);
}

int listAssetUnits() {
    Session& s = session();
    db::Cursor& sub = s.work()[QStringLiteral("sub")];
    // Without a current asset both keys are 0 and the answer is 0 pages, but the slots and the
    // filter are still set, replacing those of the asset listed before.
    const qint64 id = sub.eof() ? 0 : sub.number(QStringLiteral("m_idno")).toInt64();
    const qint64 line = sub.eof() ? 0 : sub.number(QStringLiteral("order")).toInt64();
    s.dta(16) = id;
    s.dta(17) = line;
    db::Cursor& u = units();
    // A buffered edit is dropped before the order, the filter and the current row change under it.
    u.revert();
    u.setOrder({});
    u.setFilter(posting::unitsOf(id, line));
    u.top();
    // The count comes from the asset's own `unit` figure, not from counting the rows the filter
    // lets through.
    return sub.eof() ? 0 : unitPageCount(sub.number(QStringLiteral("unit")));
}

UnitEdit editUnitText(const QString& field, const QString& before, const QString& after) {
    db::Cursor& u = units();
    if (u.eof()) return UnitEdit::Unchanged;
    if (before == after) {
        // Even with nothing to write, the row is locked and looked at, so that leaving an
        // unchanged cell still tells the form that the row was freed.
        const db::RowLock lock(u, db::Wait::Forever);
        return freed(u) ? UnitEdit::Freed : UnitEdit::Unchanged;
    }
    return underProtocol([&](db::Cursor& c) {
        c.set(field, after);
        if (field == QStringLiteral("s_bar"))
            c.set(QStringLiteral("s_idno"), (abbreviation() + after.trimmed()).left(30));
    });
}

UnitEdit placeUnit(qint64 departmentId, const QString& shortName) {
    // The id and the name go into one buffered change, so they are stored or dropped together.
    return underProtocol([&](db::Cursor& c) {
        c.set(QStringLiteral("s_idplace"), departmentId);
        c.set(QStringLiteral("s_place"), shortName);
    });
}

UnitEdit stepCondition() {
    return underProtocol([](db::Cursor& c) {
        // The step starts from the condition the cursor holds before the lock is taken; if the
        // write check then fails, the step is dropped with the rest of the edit.
        c.set(QStringLiteral("s_kae"), nextCondition(c.text(QStringLiteral("s_kae"))));
    });
}

std::optional<Message> unitEditMessage(UnitEdit e) {
    switch (e) {
    case UnitEdit::Freed:
        return messages::freedRow();
    case UnitEdit::Conflict:
        return messages::writeConflict();
    default:
        return std::nullopt;
    }
}

bool renumberUnits() {
    Session& s = session();
    if (!s.confirm(QStringLiteral(
                       "        โปรแกรมจะให้ค่าเลขที่หรือรหัส(ทะเบียนทรัพย์สิน)ใหม่ ตามรายการครุภัณฑ์ที่แสดงในตารางทั้งหมด"),
                   QStringLiteral("ให้ค่าเลขที่หรือรหัส(ทะเบียนทรัพย์สิน)ใหม่")))
        return false;
    db::Cursor& u = units();
    u.revert();
    const QString abbr = abbreviation();
    // The keys listAssetUnits left in the slots, not those of the `sub` row as it stands now.
    const qint64 id = s.dta.number(16).toInt64(), line = s.dta.number(17).toInt64();
    const int yy = s.y_sele.toInt();
    const std::vector<qint64> rows = listed();
    {
        // Declared before the transaction and therefore destroyed after it: the table stays locked
        // until the transaction has ended.
        const db::TableLock lock(u.table(), db::Wait::Forever);
        auto tx = s.database()->transaction();
        qint64 count = 1;
        for (qint64 r : rows) {
            // The number follows the place in the list: the third row listed gets 3, whatever it
            // carried before. s_bar takes the result whole, s_idno takes it behind the
            // abbreviation and cut to 30.
            const QString bar = posting::unitBar(id, line, count++, yy);
            u.table().write(
                r, {{QStringLiteral("s_idno"), (abbr + bar).left(30)}, {QStringLiteral("s_bar"), bar}});
        }
        tx.commit();
    }
    u.top();
    return true;
}

Abbreviation changeAbbreviation(const QString& oldText, const QString& newText) {
    Session& s = session();
    if (!s.confirm(QStringLiteral("        โปรแกรมจะให้ค่าอักษรย่อโรงเรียนใหม่ ตามรายการครุภัณฑ์ที่แสดงในตารางทั้งหมด"),
                   QStringLiteral("ให้ค่าอักษรย่อโรงเรียนใหม่")))
        return Abbreviation::Cancelled;
    const QString o = oldText.trimmed(), n = newText.trimmed();
    // Every text starts with an empty one, so a blank old abbreviation would pass the comparison
    // below for all rows and the new one would simply be put in front.
    if (o.isEmpty()) {
        s.refuse(QStringLiteral("อักษรย่อโรงเรียนจากเดิม เป็นว่าง ไม่สามารถให้ค่าอักษรย่อโรงเรียนใหม่ได้"), QString());
        return Abbreviation::OldBlank;
    }
    if (n.isEmpty()) {
        s.refuse(QStringLiteral("อักษรย่อโรงเรียนแก้เป็น ยังเป็นว่าง ไม่สามารถให้ค่าอักษรย่อโรงเรียนใหม่ได้"), QString());
        return Abbreviation::NewBlank;
    }
    db::Cursor& u = units();
    u.revert();
    const std::vector<qint64> rows = listed();
    // Taken before the numbers are read, so that the texts compared below are the ones rewritten.
    const db::TableLock lock(u.table(), db::Wait::Forever);
    db::Table& t = u.table();
    const int idnoAt = t.def().fieldIndex(QStringLiteral("idno")),
              sIdnoAt = t.def().fieldIndex(QStringLiteral("s_idno"));
    // Runs parallel to `rows`: numbers[i] belongs to record rows[i], which the writing loop relies
    // on.
    std::vector<std::pair<QString, QString>> numbers; // s_idno, idno as stored now
    for (qint64 r : rows) {
        const QString sIdno = t.readField(r, sIdnoAt).toText(), idno = t.readField(r, idnoAt).toText();
        // One row that differs in either field refuses the whole change. Nothing has been written
        // by then, since the writes wait until this loop has passed every row.
        if (!sIdno.startsWith(o) || !idno.startsWith(o)) {
            s.refuse(QStringLiteral("อักษรย่อโรงเรียนจากเดิม ไม่ตรงกับค่าจริง ไม่สามารถให้ค่าอักษรย่อโรงเรียนใหม่ได้"),
                     QString());
            return Abbreviation::Mismatch;
        }
        numbers.emplace_back(sIdno, idno);
    }
    // Room left for the rest of the number within 30: a new abbreviation of 4 leaves 26. The floor
    // of 0 matters because left() with a negative count returns the whole text.
    const int keep = std::max(0, 30 - int(n.size()));
    auto tx = s.database()->transaction();
    for (size_t i = 0; i < rows.size(); ++i)
        t.write(rows[i], {{QStringLiteral("s_idno"), n + numbers[i].first.mid(o.size()).left(keep)},
                          {QStringLiteral("idno"), n + numbers[i].second.mid(o.size()).left(keep)}});
    tx.commit();
    return Abbreviation::Changed;
}

QString unitDetailLine(const db::Cursor& u) {
    const Decimal price = u.number(QStringLiteral("perunit"));
    const auto text = [&](const char* f, int w) { return padded(u.text(QString::fromLatin1(f)), w); };
    // The widths add up to 250: 18 + 30 + 30 + 50 + 14 + 20 + 19 + 15 + 19 + 15 + 20. A zero price
    // prints as 14 blanks so that the columns after it keep their places.
    return dateText18(u.date(QStringLiteral("day1"))) + text("s_idno", 30) + text("idno", 30) +
           text("raykan", 50) + (price.isZero() ? QString(14, u' ') : amountText(price)) + text("dyma", 20) +
           text("agasan", 19) + text("s_place", 15) + text("baijay", 19) + text("s_kae", 15) +
           text("s_notekru", 20);
}

QString unitLabelLine(const db::Cursor& u) {
    const QString bar = u.text(QStringLiteral("s_bar")).trimmed();
    const QString receipt = QString::number(u.number(QStringLiteral("idcode")).toInt64()) + u'/' +
                            QString::number(u.number(QStringLiteral("order")).toInt64());
    return padded(receipt, 12) +
           rightAligned(QString::number(u.number(QStringLiteral("s_idplace")).toInt64()), 3) +
           (bar.isEmpty() ? QString(32, u' ') : padded(u'*' + bar + u'*', 32)) +
           padded(barcodeCarries(bar) ? bar : QString(), 32);
}

bool printUnits(const UnitPrint& p, PrintTarget target, const QString& pdfFile) {
    Session& s = session();
    db::Cursor& sub = s.work()[QStringLiteral("sub")];
    const int pages = sub.eof() ? 0 : unitPageCount(sub.number(QStringLiteral("unit")));
    // With no units `pages` is 0 and no page passes the test, so page 1 is printed with blank unit
    // lines.
    const int page = p.page >= 1 && p.page <= pages ? p.page : 1;
    db::Assignments lines;
    // All of ln51 to ln100 start blank, so a short page leaves no rows of an earlier print behind.
    // Line n sits at index n - 51.
    for (int n = 51; n <= 100; ++n)
        lines.emplace_back(QStringLiteral("ln%1").arg(n), QString());
    lines[0].second = QStringLiteral("%1/%2/%3/%4")
                          .arg(sub.number(QStringLiteral("m_idno")).toInt64())
                          .arg(sub.number(QStringLiteral("order")).toInt64())
                          .arg(s.y_sele)
                          .arg(page);
    db::Cursor& u = units();
    u.revert();
    const qint64 at = u.eof() ? 0 : u.recno();
    bool ok = u.top();
    // Page 3 steps over 15 * 2 = 30 units; if the list ends sooner, `ok` is false and no line is
    // filled.
    for (int skip = kUnitsPerPage * (page - 1); ok && skip > 0; --skip)
        ok = u.next();
    for (int i = 1; ok && i <= kUnitsPerPage; ++i, ok = u.next()) {
        // Unit 1 goes to index 10 (ln61) and index 30 (ln81), unit 15 to index 24 (ln75) and index
        // 44 (ln95). Both kinds of line are filled whichever layout runs.
        lines[size_t(60 + i - 51)].second = unitDetailLine(u);
        lines[size_t(80 + i - 51)].second = unitLabelLine(u);
    }
    if (at > 0)
        u.go(at);
    else
        u.top();
    db::Cursor& buffer = s.work()[QStringLiteral("prtemp1")];
    if (buffer.eof()) buffer.top(); // the buffer's one record, its card lines kept
    buffer.replace(lines);
    s.dta(5) = p.mode;
    s.dta(9) = p.affiliation.trimmed();
    s.dta(10) = p.unit.trimmed();
    s.dta(6) = p.heading ? 1 : 0;
    s.dta(8) = p.barcode ? 1 : 0;
    s.dta(18) = p.columns;
    return printReport(p.labels ? QStringLiteral("repd402") : QStringLiteral("repd401"),
                       QStringLiteral("prtemp1"), target, false, pdfFile);
}

} // namespace mrv::assets
