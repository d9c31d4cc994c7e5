/*
 * Creates a new case from an existing one, together with its live lines. CaseCopy keeps master1 on
 * the source case and master2 on its lines and fills the view and session slots from them;
 * CopyChooser changes the source by moving master1. copy() hands its changed fields to
 * copyStandingCase(), which reads the source under locks, writes case and lines in one transaction
 * and then moves the cursors to the result. All of them share the session's cursors, so filters
 * set here stay until cancel() or a finished copy lifts them.
 */
#include "cases/casecopy.h"

#include "cases/kindfilter.h"
#include "cases/newcase.h"
#include "core/chkbi.h"
#include "core/session.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/scopedlock.h"

namespace mrv::cases {

namespace {

db::Cursor& cursor(const char* alias) {
    return session().work()[QString::fromLatin1(alias)];
}

// The live lines of a case (freed rows are not lines).
db::Filter linesOf(qint64 idno) {
    return db::Filter::eq(QStringLiteral("idno"), db::Value(idno)) &&
           db::Filter::ne(QStringLiteral("del"), QStringLiteral("*"));
}

// Every field of a stored row, by name.
db::Assignments fieldsOf(const db::TableDef& def, const std::vector<db::Value>& row) {
    // Names and values are paired by position, so the row must hold a value for every field of the
    // definition, in its order.
    db::Assignments a;
    a.reserve(row.size());
    for (int i = 0; i < def.fieldCount(); ++i)
        a.emplace_back(def.field(i).name, row[size_t(i)]);
    return a;
}

// Overwrites the entry if the field is already there and appends it otherwise, so a field never
// ends up in the list twice.
void set(db::Assignments& a, const QString& field, const db::Value& v) {
    for (auto& [name, value] : a)
        if (name == field) {
            value = v;
            return;
        }
    a.emplace_back(field, v);
}

} // namespace

Message copyQuestion() {
    return {QStringLiteral("        ต้องการสร้างใบเสร็จใหม่จากใบเสร็จเก่า เลือก Ok ตกลง เลือก Cancel ยกเลิก"),
            kCopyTitle, Icon::Question, Buttons::OkCancel, 2};
}

// --- the copy

QStringList copyLineHeaders(int vatMode) {
    QStringList h = lineHeaders(vatMode);
    // Only the last heading differs from the ordinary line list. back() needs a list that is not
    // empty, which lineHeaders() has to provide.
    h.back() = QStringLiteral("อายุ ");
    return h;
}

CaseCopy CaseCopy::open() {
    WorkingSet& work = session().work();
    for (auto [alias, tag] : {std::pair{"typd1", "typd1nd1"}, std::pair{"typd11", "typd11nd1"},
                              std::pair{"typd3", "typd3nd1"}, std::pair{"typd31", "typd31nd1"}})
        if (work.isOpen(QString::fromLatin1(alias))) cursor(alias).setOrder(QString::fromLatin1(tag));
    db::Cursor& master1 = cursor("master1");
    master1.setFilter(receiptKinds());
    CaseCopy c;
    // False when no case passes the filter; refresh() is then not called and the source keeps its
    // initial values.
    c.hasSource_ = master1.top();
    if (c.hasSource_) c.refresh();
    return c;
}

const CopySource& CaseCopy::refresh() {
    Session& s = session();
    db::Cursor& master1 = cursor("master1");
    if (!master1.eof()) master1.refresh();
    const CaseRow c = CaseRow::of(master1);
    db::Cursor& master2 = cursor("master2");
    // The lines are filtered anew only when the case has changed or no line is current. Otherwise
    // the line chosen through pointAt() would jump back to the first at each refresh. The
    // comparison needs the old sourceId, so that is updated further down.
    if (source_.sourceId != c.idno() || master2.eof()) {
        master2.setFilter(linesOf(c.idno()));
        master2.top();
    }
    source_.expectedId = expectedId();
    source_.sourceId = c.idno();
    s.dta(slot::kCaseId) = c.idno();
    s.dta(slot::kVatRate) = c.pasee();
    s.dta(slot::kVatMode) = c.kidpasee();
    s.dta(slot::kPriceSource) = c.price2y();
    source_.view = caseView(c, c.pasee(), c.kidpasee(), c.price2y(), pointedOfSession(c));
    source_.headers = copyLineHeaders(c.kidpasee());
    return source_;
}

void CaseCopy::pointAt(qint64 master2Recno) {
    // The case stays the same, so the refresh that follows keeps this line current and rebuilds
    // the view around it.
    cursor("master2").go(master2Recno);
    refresh();
}

// Lifts the filters only; master1 is not moved back to an earlier case.
void CaseCopy::cancel() {
    cursor("master1").setFilter({});
    cursor("master2").setFilter({});
}

CopyResult CaseCopy::copy() {
    // These six fields get fresh values in the new case; the remaining ones start as the source
    // has them.
    return copyStandingCase({{QStringLiteral("edit_log"), true},
                             {QStringLiteral("trantabian"), false},
                             {QStringLiteral("chayngob"), kNoProject},
                             {QStringLiteral("nongob"), 0},
                             {QStringLiteral("orderngob"), 0},
                             {QStringLiteral("usengob"), QString()}},
                            QStringLiteral("master2"), kCopied);
}

// Copies the case master1 stands on. Gone and LockRefused are returned before anything is written,
// with id 0; Copied carries the new id and the notices to show.
CopyResult copyStandingCase(const db::Assignments& overrides, const QString& linesAlias, const Notice& done) {
    WorkingSet& work = session().work();
    db::Cursor& address = work[QStringLiteral("address")];
    db::Cursor& master1 = work[QStringLiteral("master1")];
    db::Cursor& lineCursor = work[linesAlias];
    // The settings row is locked and read by its record number below, so the cursor must stand on
    // a row first.
    if (address.eof()) address.top();
    if (master1.eof()) return {CopyOutcome::Gone, 0, {notices::kCaseGone}};
    db::Table& settings = address.table();
    db::Table& cases = master1.table();
    db::Table& lines = lineCursor.table();
    const qint64 settingsRow = address.recno();
    const qint64 source = master1.recno();

    // The settings row first, as every append of a year, then the whole case and line tables.
    const db::LockSet locks(cases.database(), {{&settings, settingsRow}, {&cases, 0}, {&lines, 0}});
    // The locks are a local object and so last until the function returns, past the commit and the
    // moving of the cursors.
    if (!locks) return {CopyOutcome::LockRefused, 0, {notices::kLockRefused}};

    // Read again from the table now that the locks are held: the case may have vanished since the
    // cursor was placed, hence the second Gone.
    const std::vector<db::Value> row = cases.readRow(source);
    if (row.empty()) return {CopyOutcome::Gone, 0, {notices::kCaseGone}};
    const db::TableDef& def = cases.def();
    const qint64 sourceId = row[size_t(def.fieldIndex(QStringLiteral("idno")))].toNumber().toInt64();
    // Read before the append, to work out the id to expect: a counter of 41 means 42. That number
    // goes to newIdNotice() with the id really given.
    const qint64 counter =
        settings.readField(settingsRow, settings.def().fieldIndex(QStringLiteral("nomaster")))
            .toNumber()
            .toInt64();

    db::Assignments fields = fieldsOf(def, row);
    // Applied after the source's fields, so an override wins over the copied value.
    for (const auto& [name, value] : overrides)
        set(fields, name, value);

    // All lines are collected in memory before the first write, so the reading never runs over
    // rows being added.
    std::vector<db::Assignments> copied;
    {
        // A cursor of its own leaves the caller's line cursor alone during the reading; the block
        // ends it before the writing starts.
        db::Cursor c(lines.database().table(lines.def(), lines.year()));
        c.setFilter(linesOf(sourceId));
        // A case without live lines skips the loop, and the case row alone is copied.
        for (bool ok = c.top(); ok; ok = c.next()) {
            std::vector<db::Value> values;
            for (int i = 0; i < lines.def().fieldCount(); ++i)
                values.push_back(c.value(i));
            copied.push_back(fieldsOf(lines.def(), values));
        }
    }

    // Case row and lines are committed together, so the new case does not appear without its
    // lines.
    auto tx = cases.database().transaction();
    // Comes before the lines because each of them needs the new id.
    const qint64 id = appendCaseRow(cases, settings, settingsRow, fields);
    // Always at the end: free rows are not reused by a copy.
    for (db::Assignments& line : copied) {
        set(line, QStringLiteral("del"), QStringLiteral(" "));
        set(line, QStringLiteral("idno"), id);
        lines.append(line);
    }
    tx.commit();

    // The filter goes first, since it could hide the new case. go() takes a record number, so this
    // step relies on the new row's id being its record number.
    master1.setFilter({});
    master1.go(id);
    lineCursor.setFilter({});
    // With the filter gone this is the first line of the whole table, not the first of the copy.
    lineCursor.top();
    address.refresh();
    CopyResult r{CopyOutcome::Copied, id, {}};
    // The notice about the id, if there is one, stands before the closing one.
    if (std::optional<Notice> n = newIdNotice(id, counter + 1)) r.notices.push_back(*n);
    r.notices.push_back(done);
    return r;
}

// --- the chooser

QString CopyChooser::showCaption(Show s) {
    switch (s) {
    case Show::All:
        return QStringLiteral("ทั้งหมด F2");
    case Show::Purchase:
        return QStringLiteral("จัดซื้อ F3");
    case Show::Hire:
        return QStringLiteral("จัดจ้าง F4");
    case Show::Donation:
        return QStringLiteral("บริจาค F5");
    case Show::Other:
        break;
    }
    return QStringLiteral("อื่นๆ F6");
}

CopyChooser CopyChooser::open() {
    db::Cursor& master1 = cursor("master1");
    // Remembers the current source, so that cancel() comes back to it.
    session().dta(4) = master1.recno();
    return CopyChooser();
}

void CopyChooser::show(Show s) {
    db::Cursor& master1 = cursor("master1");
    switch (s) {
    case Show::All:
        // The same filter as on the copy page, not an empty one, so All still means the kinds
        // receiptKinds() lets through.
        master1.setFilter(receiptKinds());
        break;
    case Show::Purchase:
        master1.setFilter(kindIs(Kind::Purchase));
        break;
    case Show::Hire:
        master1.setFilter(kindIs(Kind::Hire));
        break;
    case Show::Donation:
        master1.setFilter(kindIs(Kind::Donation));
        break;
    case Show::Other:
        master1.setFilter(kindIs(Kind::Other));
        break;
    }
    master1.top();
}

void CopyChooser::first() {
    cursor("master1").top();
}

void CopyChooser::last() {
    cursor("master1").bottom();
}

void CopyChooser::choose(qint64 recno) {
    // close() goes to whatever record the slot holds: choosing replaces it first, cancelling
    // leaves the one from open().
    session().dta(4) = recno;
    close();
}

void CopyChooser::cancel() {
    close();
}

void CopyChooser::close() {
    db::Cursor& master1 = cursor("master1");
    // The page's filter is put back before the move, because the list may have been narrowed to
    // another kind than the record's.
    master1.setFilter(receiptKinds());
    master1.go(session().dta.number(4).toInt64());
}

QStringList CopyChooser::headers() {
    return {QStringLiteral("รหัสใบเสร็จ"),
            QStringLiteral("ประเภท"),
            QStringLiteral("ลักษณะ"),
            QStringLiteral("แบบ"),
            QStringLiteral("รายการทั้งหมด"),
            QStringLiteral("ลงทะเบียน"),
            QStringLiteral("เรื่องรายงานขอซื้อ/ขอจ้าง")};
}

QStringList CopyChooser::cells(const db::Cursor& master1) {
    const CaseRow c = CaseRow::of(master1);
    // The seven values must stay in the order of headers(), which are matched to them by position.
    return {QString::number(c.idno()),    db::rtrimmed(c.typebj()),   db::rtrimmed(c.typenewold()),
            db::rtrimmed(c.bab()),        QString::number(c.order()), L2C(c.posted()),
            db::rtrimmed(c.text("story"))};
}

} // namespace mrv::cases
