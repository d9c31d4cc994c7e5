/*
 * Sets and clears the label mark of kinds and prints the marked ones as barcode labels. The screen
 * methods share one session cursor, so those that change its filter first revert it to drop an
 * unfinished edit. Single marks wait on that cursor until finishMark, while markByEntry and
 * markAll write to the table in a transaction under its whole lock. enterMarked sets the counts
 * that pages and pageOf rely on; printPage reads the marked kinds again on its own cursor.
 */
#include "catalogue/marks.h"

#include "catalogue/codes.h"
#include "catalogue/locks.h"
#include "catalogue/lookup.h"
#include "catalogue/matching.h"
#include "core/numtext.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "db/database.h"

namespace mrv::catalogue {

namespace {

const QString kMark = QStringLiteral("#");
const QString kNoMark = QStringLiteral(" ");

db::Filter markedOnly() {
    return db::Filter::eq(QStringLiteral("get1"), kMark);
}

} // namespace

QString labelLine(Register r, const QString& type, const QString& kind, const QString& typeName,
                  const QString& kindName) {
    return transferCode(r, type, kind) + registerDef(r).digit + strInt(codeNumber(type), kTypeCodeWidth) +
           strInt(codeNumber(kind), kKindCodeWidth) + fitted(typeName, 50) + fitted(kindName, 50);
}

int labelPages(qint64 marked) {
    // Subtracting one first keeps a full last page from adding an empty one: 30 marks give 29 / 30
    // + 1 = 1, and 31 give 30 / 30 + 1 = 2.
    return marked <= 0 ? 0 : int((marked - 1) / kLabelsPerPage) + 1;
}

LabelMarks::LabelMarks(Register r, Access access) : reg_(r), access_(access) {
    // The session's cursor outlives this object, so an edit, filter or order left on it is
    // replaced before the first kind is shown.
    db::Cursor& k = kinds();
    k.revert();
    k.setFilter({});
    k.setOrder(registerDef(r).kindTag);
    k.top();
}

LabelMarks::~LabelMarks() {
    // An exception leaving a destructor would end the program, so errors from the cursor stop
    // here.
    try {
        kinds().revert();
        kinds().setFilter({});
    } catch (...) {
        // Closing after an engine error: the handler deals with the tables.
    }
}

QString LabelMarks::title() const {
    return reg_ == Register::Consumables ? QStringLiteral("พิมพ์ บาร์โค้ด/บัญชีวัสดุสิ้นเปลือง")
                                         : QStringLiteral("พิมพ์ บาร์โค้ด/ทะเบียนครุภัณฑ์");
}

db::Cursor& LabelMarks::kinds() const {
    return session().work()[registerDef(reg_).kindAlias];
}

void LabelMarks::toggle() {
    db::Cursor& k = kinds();
    if (k.eof() || !catalogue::mayKeep(access_)) return;
    // Whatever is not "#" counts as unmarked and becomes "#".
    k.set(QStringLiteral("get1"), k.text(QStringLiteral("get1")) == kMark ? kNoMark : kMark);
}

void LabelMarks::setMark(bool marked) {
    db::Cursor& k = kinds();
    if (k.eof() || !catalogue::mayKeep(access_)) return;
    k.set(QStringLiteral("get1"), marked ? kMark : kNoMark);
}

WriteOutcome LabelMarks::finishMark(const QString& noted) {
    return finishDetailEdit(kinds(), QStringLiteral("get1"), noted);
}

db::Filter LabelMarks::matching(EntryField field, const QString& text) const {
    const RegisterDef& d = registerDef(reg_);
    db::Table& t = kinds().table();
    switch (field) {
    case EntryField::TypeCode:
        // With an empty scope the suffix rule reads the whole kinds table, so narrowing by a code
        // costs a full scan for each text; the name's prefix rule is a plain condition.
        return suffixRule(t, {}, d.kindType, text);
    case EntryField::KindCode:
        return suffixRule(t, {}, QStringLiteral("chanit"), text);
    case EntryField::KindName:
        break;
    }
    return prefixRule(t.def(), QStringLiteral("n_chanit"), text);
}

void LabelMarks::narrow(EntryField field, const QString& text) {
    db::Cursor& k = kinds();
    k.revert();
    k.setFilter(matching(field, text));
    k.top();
}

qint64 LabelMarks::markByEntry(EntryField field, const QString& text) {
    db::Cursor& k = kinds();
    k.revert();
    // Stays 0 when the text is blank, the access does not allow keeping or the lock is refused, so
    // 0 does not prove that no kind matched.
    qint64 count = 0;
    // A blank text gives a filter that lets every row through, so without this test leaving an
    // empty box would mark all kinds.
    if (!text.trimmed().isEmpty() && catalogue::mayKeep(access_)) {
        db::Database& db = k.table().database();
        LockSet lock(db, {wholeTable(k.table())});
        if (lock) {
            // The kinds that match now, under the lock.
            k.setFilter(matching(field, text));
            count = k.count();
            auto tx = db.transaction();
            k.table().updateWhere({{QStringLiteral("get1"), kMark}}, k.filter(), false);
            tx.commit();
        }
    }
    k.setFilter({});
    k.top();
    return count;
}

EntryField LabelMarks::nextField(EntryField field) {
    switch (field) {
    case EntryField::TypeCode:
        return EntryField::KindCode;
    case EntryField::KindCode:
        return EntryField::KindName;
    case EntryField::KindName:
        break;
    }
    return EntryField::TypeCode;
}

void LabelMarks::markAll(bool marked) {
    db::Cursor& k = kinds();
    k.revert();
    if (catalogue::mayKeep(access_)) {
        db::Database& db = k.table().database();
        LockSet lock(db, {wholeTable(k.table())});
        if (lock) {
            auto tx = db.transaction();
            k.table().updateWhere({{QStringLiteral("get1"), marked ? kMark : kNoMark}}, {}, false);
            tx.commit();
        }
    }
    // The update went to the table and not through this cursor, which is therefore refreshed to
    // show the new marks.
    k.refresh();
}

int LabelMarks::enterMarked() {
    db::Cursor& k = kinds();
    k.revert();
    k.setFilter(markedOnly());
    marked_ = k.count();
    // With nothing marked this is 0; pageOf then answers 1, and printPage finds no label and
    // returns false.
    pages_ = labelPages(marked_);
    k.top();
    return pages_;
}

void LabelMarks::leaveMarked() {
    db::Cursor& k = kinds();
    k.revert();
    k.setFilter({});
    k.top();
}

bool LabelMarks::printPage(int page, PrintTarget target, const QString& pdfFile) {
    if (page < 1) return false;
    Session& s = session();
    const RegisterDef& d = registerDef(reg_);
    db::Database& db = *s.database();
    // Declared outside the block so that it survives the lock, which is released at the closing
    // brace before printReport runs.
    int n = 0;
    {
        LockSet lock(db, {wholeTable(kinds().table())});
        if (!lock) return false;
        // Only the filled lines are written below, so a short page needs the old ones cleared
        // first.
        clearln();
        db::Cursor marked(db.table(*d.kindTable));
        marked.setOrder(d.kindTag);
        marked.setFilter(markedOnly());
        bool ok = marked.top();
        // Page 3 steps over 60 kinds. If the list ends sooner, ok turns false, n stays 0 and
        // nothing prints.
        for (qint64 skip = qint64(kLabelsPerPage) * (page - 1); ok && skip > 0; --skip)
            ok = marked.next();
        db::Assignments lines;
        for (; ok && n < kLabelsPerPage; ok = marked.next()) {
            const QString type = marked.text(d.kindType);
            QString typeName;
            if (const auto t = findType(db, reg_, type))
                typeName =
                    db.table(*d.typeTable)->readRow(*t)[size_t(d.typeTable->fieldIndex(d.typeName))].toText();
            lines.emplace_back(QStringLiteral("ln%1").arg(++n),
                               labelLine(reg_, type, marked.text(QStringLiteral("chanit")), typeName,
                                         marked.text(QStringLiteral("n_chanit"))));
        }
        if (!lines.empty()) s.work()[QStringLiteral("prtemp1")].replace(lines);
    }
    if (n == 0) return false;
    return printReport(QStringLiteral("repd201"), QStringLiteral("prtemp1"), target, false, pdfFile);
}

} // namespace mrv::catalogue
