/*
 * Keeps the monthly procurement summary: it numbers the cases by month, loads and saves their text
 * boxes, stores the contract date, and prints or exports one month. The boxes are slices packed
 * into six text fields, so reads go through part() and amountPart(), and writes rebuild whole
 * fields. storeDate() must be followed by renumber(), since a new date can move a case to another
 * month. selectMonth() puts the month's filter and order on the cursor, and printSummaryPage() and
 * exportSummary() copy both from there. The print also passes its texts through the numbered slots
 * of the session.
 */
#include "registers/summary.h"

#include "cases/slices.h"
#include "cases/totals.h"
#include "core/numtext.h"
#include "core/paths.h"
#include "core/printchoices.h"
#include "core/progress.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/thaitext.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "registers/exporttexts.h"
#include "registers/worktable.h"
#include "report/sessionsource.h"
#include "report/sheetpages.h"

namespace mrv::registers {

namespace {

// saveBoxes() keeps the addresses of these slices while it works, so this must go on returning a
// reference to a lasting object, never to a temporary.
const cases::Slice& S(const char* name) {
    return cases::slice(QString::fromLatin1(name));
}

QString part(const cases::CaseRow& c, const char* name) {
    const cases::Slice& s = S(name);
    return cases::sliceText(s, c.value(s.field).toText());
}

// A slice that does not come back as a number gives a default Decimal, so callers need no test for
// blank amounts.
Decimal amountPart(const cases::CaseRow& c, const char* name) {
    const cases::Slice& s = S(name);
    const db::Value v = cases::sliceValue(s, c.value(s.field).toText());
    return v.isText() ? Decimal() : v.toNumber();
}

// A case without a date gets 0, which no real month has, so undated cases form a group of their
// own in renumber().
int monthNumber(const QDate& d) {
    return d.isValid() ? d.month() : 0;
}

QDate yearStart() {
    return addressRow().date(QStringLiteral("dayall1"));
}
QDate yearEnd() {
    return addressRow().date(QStringLiteral("dayall2"));
}
// Both end days belong to the year; a missing date does not.
bool inYear(const QDate& d) {
    return d.isValid() && d >= yearStart() && d <= yearEnd();
}

// The fields that hold the summary's slices. saveBoxes() rebuilds exactly these and
// exportSummary() reads only these, so a slice placed in a further field would be missed by both
// until it is named here.
const char* const kFields[] = {"skr1", "skr2", "skr3", "skr4", "skr5", "skr6"};

} // namespace

db::Filter summaryCases() {
    return db::Filter::ne(QStringLiteral("typebj"), kRequisitionKind);
}

// The width has to agree with the skr_seq slice, because renumber() compares this text with the
// stored slice character by character.
QString sequenceText(int n) {
    return strInt(n, 5);
}

// Walks the cases in the order of master1nd2 and starts again at 1 whenever the month changes:
// months 0, 0, 10, 10, 11 give 1, 2, 1, 2, 1. This needs the cases of one month to stand together
// in that index. False means the lock was not obtained or the user stopped the run.
bool renumber(db::Table& master1) {
    db::Database& db = master1.database();
    db::TableLock lock(master1);
    if (!lock) return false;
    db::Cursor c(db.table(master1.def(), master1.year()));
    c.setOrder(QStringLiteral("master1nd2"));
    c.setFilter(summaryCases());
    c.setFields({QStringLiteral("d_skr"), QStringLiteral("skr1")});
    const cases::Slice& seq = S("skr_seq");
    Progress progress(QStringLiteral("กำลังกำหนดลำดับที่ แบบ สขร.1 ทุกเดือน"), c.count());
    // Changes are collected first and written after the walk, so the transaction is open only for
    // the writes.
    std::vector<std::pair<qint64, QString>> writes;
    // Month 0 is also the value for undated cases: if the list begins with one, the first branch
    // raises the counter from 0 to 1.
    int month = 0, counter = 0;
    for (bool ok = c.top(); ok; ok = c.next()) {
        const int m = monthNumber(c.date(QStringLiteral("d_skr")));
        if (m == month) {
            ++counter;
        } else {
            month = m;
            counter = 1;
        }
        // A number that stands already is not written again: the row stays as it was for the
        // write checks of other machines.
        const QString stored = c.text(QStringLiteral("skr1"));
        const QString wanted = sequenceText(counter);
        if (cases::sliceText(seq, stored) != wanted)
            writes.emplace_back(c.recno(),
                                cases::rebuildField(QStringLiteral("skr1"), stored, {{&seq, wanted}}));
        // A stop here comes before the transaction is opened, so no number has been changed.
        if (!progress.step()) return false;
    }
    auto tx = db.transaction();
    for (const auto& [recno, text] : writes)
        master1.write(recno, {{QStringLiteral("skr1"), text}});
    tx.commit();
    return true;
}

// Reads the current case's slices into plain values for editing; saveBoxes() is the way back.
SummaryBoxes loadBoxes(const cases::CaseRow& c) {
    // The boxes show the slices without their trailing blanks.
    auto box = [&c](const char* name) {
        QString t = part(c, name);
        // Only blanks at the end go; a leading blank is part of the text and stays, so " ab  "
        // shows as " ab".
        while (!t.isEmpty() && t.back() == u' ')
            t.chop(1);
        return t;
    };
    SummaryBoxes b;
    // The number keeps its full width, unlike the boxes, so its padding is still there when
    // saveBoxes() hands it back.
    b.seq = part(c, "skr_seq");
    b.work = {box("skr_work1"), box("skr_work2"), box("skr_work3")};
    b.budget = amountPart(c, "skr_budget");
    b.reference = amountPart(c, "skr_reference");
    b.method = box("skr_method");
    b.contractLine = box("skr_contract_line");
    b.bidders = {box("skr_bidders1"), box("skr_bidders2"), box("skr_bidders3")};
    b.chosen = {box("skr_chosen1"), box("skr_chosen2"), box("skr_chosen3")};
    b.reasons = {box("skr_reason1"), box("skr_reason2"), box("skr_reason3")};
    b.contractDate = box("skr_contract");
    b.agency = {box("skr_agency1"), box("skr_agency2")};
    return b;
}

// Groups the boxes by the field their slice lies in, then rebuilds each field once with all its
// slices. Writing slice by slice would mean several versions of the same field. Pending edits on m
// are dropped first, and without the row lock nothing is written.
void saveBoxes(db::Cursor& m, const SummaryBoxes& b) {
    m.revert();
    db::RowLock lock(m);
    if (!lock) return;
    // Each box is paired with its slice here. A new box must be added both to this list and to
    // loadBoxes(), or it would show and not be saved, or the reverse.
    std::vector<std::pair<const cases::Slice*, cases::SliceInput>> parts = {
        {&S("skr_seq"), b.seq},
        {&S("skr_work1"), b.work[0]},
        {&S("skr_work2"), b.work[1]},
        {&S("skr_work3"), b.work[2]},
        {&S("skr_budget"), b.budget},
        {&S("skr_reference"), b.reference},
        {&S("skr_method"), b.method},
        {&S("skr_contract_line"), b.contractLine},
        {&S("skr_bidders1"), b.bidders[0]},
        {&S("skr_bidders2"), b.bidders[1]},
        {&S("skr_bidders3"), b.bidders[2]},
        {&S("skr_chosen1"), b.chosen[0]},
        {&S("skr_chosen2"), b.chosen[1]},
        {&S("skr_chosen3"), b.chosen[2]},
        {&S("skr_reason1"), b.reasons[0]},
        {&S("skr_reason2"), b.reasons[1]},
        {&S("skr_reason3"), b.reasons[2]},
        {&S("skr_contract"), b.contractDate},
        {&S("skr_agency1"), b.agency[0]},
        {&S("skr_agency2"), b.agency[1]},
    };
    db::Assignments values;
    for (const char* f : kFields) {
        const QString field = QString::fromLatin1(f);
        std::vector<std::pair<const cases::Slice*, QString>> mine;
        for (const auto& [s, input] : parts)
            if (s->field == field) mine.emplace_back(s, cases::formatSlice(*s, input, nullptr));
        // The stored text is the base, so what the listed slices do not cover is carried over.
        values.emplace_back(field, cases::rebuildField(field, m.text(field), mine));
    }
    auto tx = m.table().database().transaction();
    m.replace(values);
    tx.commit();
}

// Fills boxes from the case's own data and changes only the SummaryBoxes given; nothing reaches
// the table until saveBoxes(). Each choice replaces whole boxes, including the lines it leaves
// empty.
void link(SummaryBoxes& b, Link which, const cases::CaseRow& c) {
    const Decimal amount = cases::caseAmount(c.totals(), c.kidpasee());
    // The offer line serves both the bidders and the chosen shop, so the two show the same amount.
    const QString offer = QStringLiteral("เสนอราคา ") + formnum(amount) + QStringLiteral(" บาท");
    switch (which) {
    case Link::Subject: {
        const QString story = c.text("story");
        // Cut by count, not at words: a story of 70 characters gives lines of 50 and 20, and
        // anything past 100 is left out. The third line is emptied so that no older text stays
        // under the new one.
        b.work = {story.mid(0, 50), story.mid(50, 50), QString()};
        return;
    }
    case Link::Goods: {
        const QString goods = part(c, "jay_goods");
        // The same cut with lines of 35 characters, so at most 70 characters of the goods text are
        // taken.
        b.work = {goods.mid(0, 35), goods.mid(35, 35), QString()};
        return;
    }
    case Link::Amount:
        b.budget = amount;
        return;
    case Link::Reference:
        b.reference = cases::referenceAmount(c.totals(), c.kidpasee());
        return;
    case Link::Method: {
        const QString bab = c.bab().trimmed();
        // A method that matches none of the four leaves the box as it was.
        if (bab == cases::kMethodGeneral)
            b.method = QStringLiteral("ประกาศเชิญชวน");
        else if (bab == cases::kMethodSelection)
            b.method = QStringLiteral("คัดเลือก");
        else if (bab == cases::kMethodSpecific)
            b.method = QStringLiteral("เฉพาะเจาะจง");
        else if (bab == cases::kMethodOther)
            b.method = cases::kMethodOther;
        return;
    }
    case Link::Bidders:
        b.bidders = {c.ran().trimmed(), offer, QString()};
        return;
    case Link::Chosen:
        b.chosen = {c.ran().trimmed(), offer, QString()};
        return;
    case Link::ReasonRules:
        b.reasons = {QStringLiteral("วงเงินงบประมาณ"), QStringLiteral("สอดคล้อง"), QStringLiteral("กับระเบียบ")};
        return;
    case Link::ReasonPrice:
        b.reasons = {QStringLiteral("อยู่ในวงเงิน"), QStringLiteral("งบประมาณและ"),
                     QStringLiteral("เสนอราคาต่ำสุด")};
        return;
    case Link::Contract:
        b.contractLine = QStringLiteral("สัญญาเลขที่");
        b.contractDate = QStringLiteral("ลงวันที่");
        return;
    case Link::Agreement:
        b.contractLine = QStringLiteral("ข้อตกลงเลขที่");
        b.contractDate = QStringLiteral("ลงวันที่");
        return;
    case Link::Agency: {
        const QString dept = c.text("namepart");
        // At most 50 characters in two lines; each is trimmed after the cut, so a blank at the
        // break does not begin the second line.
        b.agency = {dept.mid(0, 25).trimmed(), dept.mid(25, 25).trimmed()};
        return;
    }
    case Link::All:
        // Where two choices fill the same boxes only one is listed: Subject and not Goods,
        // ReasonRules and not ReasonPrice, Contract and not Agreement. Both of a pair would leave
        // just the later one's text. All itself must stay out of the list, or the call would never
        // end.
        for (Link l : {Link::Subject, Link::Amount, Link::Reference, Link::Method, Link::Bidders,
                       Link::Chosen, Link::ReasonRules, Link::Contract, Link::Agency})
            link(b, l, c);
        return;
    }
}

QDate dateOf(DateSource source, const cases::CaseRow& c) {
    switch (source) {
    case DateSource::YearStart:
        return yearStart();
    case DateSource::YearEnd:
        return yearEnd();
    case DateSource::ServerDate:
        return kaddressRow().date(QStringLiteral("curentday"));
    case DateSource::PostingDate:
        return c.date("dayown");
    // A typed date is known only to the caller, so this source gives an invalid date.
    case DateSource::Typed:
        break;
    }
    return {};
}

// Checks the date, stores it in the current case and numbers the months again. A message is
// returned only when the date lies outside the year; an empty result covers both a stored date and
// a row lock that was not obtained.
std::optional<Message> storeDate(db::Cursor& m, DateSource source, const QDate& d) {
    const SummaryMessages& msg = summaryMessages();
    // The first and last day of the year are its limits themselves, so they need no check.
    const bool checked = source != DateSource::YearStart && source != DateSource::YearEnd;
    if (checked && !inYear(d)) {
        switch (source) {
        case DateSource::ServerDate:
            return msg.serverOutside;
        case DateSource::PostingDate:
            return msg.postingOutside;
        default:
            return msg.typedOutside;
        }
    }
    m.revert();
    {
        db::RowLock lock(m);
        if (!lock) return std::nullopt;
        auto tx = m.table().database().transaction();
        m.replace(QStringLiteral("d_skr"), d);
        tx.commit();
    }
    // The date is already committed at this point, so stopping the numbering does not take it
    // back.
    renumber(m.table());
    // renumber() writes through the table and not through m, so m has to read its row again to
    // show the new number.
    m.refresh();
    return std::nullopt;
}

// Lists the months from October to September. The first three belong to the calendar year before:
// for yy = 67, October to December carry 66 and January to September 67. The last value is the
// calendar month that selectMonth() expects: i = 0 gives 10, i = 3 gives 1 and i = 11 gives 9.
std::vector<SummaryMonth> summaryMonths(int yy) {
    static const char* const abbr[] = {"ต.ค.", "พ.ย.", "ธ.ค.", "ม.ค.", "ก.พ.", "มี.ค.",
                                       "เม.ย", "พ.ค.", "มิ.ย.", "ก.ค.", "ส.ค.", "ก.ย."};
    static const char* const names[] = {"ตุลาคม",  "พฤศจิกายน", "ธันวาคม", "มกราคม",  "กุมภาพันธ์", "มีนาคม",
                                        "เมษายน", "พฤษภาคม",  "มิถุนายน", "กรกฏาคม", "สิงหาคม",  "กันยายน"};
    std::vector<SummaryMonth> out;
    for (int i = 0; i < 12; ++i) {
        const QString y = twoDigitYear(i < 3 ? yy - 1 : yy);
        out.push_back({QString::fromUtf8(abbr[i]) + u' ' + y,
                       QString::fromUtf8(names[i]) + QStringLiteral(" 25") + y, i < 3 ? 10 + i : i - 2});
    }
    return out;
}

// Sets the order and filter that printing and export later copy from m, so it has to run before
// them. Returns the number of cases in the month.
qint64 selectMonth(db::Cursor& m, int month) {
    m.revert();
    // The month of the fiscal year: October to December of its first calendar year.
    const QDate start = yearStart();
    // With a year that starts on 1 October 2023, month 11 falls in 2023 and month 2 in 2024.
    const int year = month >= 10 ? start.year() : start.year() + 1;
    const QDate first(year, month, 1);
    m.setOrder(QStringLiteral("master1nd2"));
    m.setFilter(summaryCases() && db::Filter::ge(QStringLiteral("d_skr"), first) &&
                db::Filter::le(QStringLiteral("d_skr"), first.addMonths(1).addDays(-1)));
    m.top();
    return m.count();
}

// Rounds up: one case more than a full page makes two pages, and no cases make none.
int summaryPages(qint64 cases) {
    return cases <= 0 ? 0 : int((cases + kSummaryCasesPerPage - 1) / kSummaryCasesPerPage);
}

// Starting values for the print form: the officer comes from namepas, the head and the executive
// from address, and all dates are the server's date.
SummaryPrint summaryDefaults(const db::Cursor& address, const db::Cursor& namepas, const QDate& serverDate) {
    SummaryPrint p;
    p.reportDate = serverDate;
    p.officer = {namepas.text(QStringLiteral("sname")).trimmed(),
                 namepas.text(QStringLiteral("name")).trimmed(),
                 {},
                 {},
                 serverDate};
    p.head = {address.text(QStringLiteral("snhpasdo")).trimmed(),
              address.text(QStringLiteral("nhpasdo")).trimmed(),
              {},
              {},
              serverDate};
    p.executive.date = serverDate;
    resetExecutive(p, address);
    return p;
}

// Sets the executive's names and position again from the address row. The date is left alone,
// which is why summaryDefaults() sets it separately.
void resetExecutive(SummaryPrint& p, const db::Cursor& address) {
    auto t = [&address](const char* f) { return address.text(QString::fromLatin1(f)).trimmed(); };
    p.executiveTwoLines = address.number(QStringLiteral("padmin1")) != Decimal(1);
    p.executive.rank = t("sadmin1");
    p.executive.name = t("admin1");
    p.executive.position1 = p.executiveTwoLines ? t("admin2_1") : t("admin2");
    // Emptied for a one-line position, so a second line from an earlier choice does not remain.
    p.executive.position2 = p.executiveTwoLines ? t("admin2_2") : QString();
}

// A size outside 12 to 14 becomes 12, not the nearest limit: 15 gives 12 and not 14.
int fontSizeOf(int typed) {
    return typed >= 12 && typed <= 14 ? typed : 12;
}

// Likewise a page outside the range becomes the first: 9 of 5 gives 1.
int pageOf(int typed, int pages) {
    return typed >= 1 && typed <= pages ? typed : 1;
}

QString reportDateText(const QDate& d) {
    return QStringLiteral("วันที่  ") + daytoc(d) + QStringLiteral("  เดือน") + monthtoc(d) +
           QStringLiteral("  พ.ศ. ") + yeartoc(d);
}

// The slot numbers are an agreement with the layouts that read them; moving a value means changing
// the layouts too.
void fillSummarySlots(const SummaryPrint& p) {
    ParameterBlock& dta = session().dta;
    dta(8) = QStringLiteral("สรุปผลการดำเนินการจัดซื้อจัดจ้างในรอบเดือน") + p.heading.trimmed();
    dta(9) = reportDateText(p.reportDate);
    dta(10) = p.officer.name.trimmed();
    dta(11) = datetoc(p.officer.date);
    dta(12) = p.head.name.trimmed();
    dta(13) = datetoc(p.head.date);
    dta(14) = p.executive.name.trimmed();
    dta(15) = p.executive.position1.trimmed();
    dta(16) = p.executiveTwoLines ? p.executive.position2.trimmed() : QString();
    dta(17) = datetoc(p.executive.date);
    dta(18) = p.printForm ? 1 : 0;
    dta(19) = p.printPageNumber ? 1 : 0;
    dta(20) = fontSizeOf(p.fontSize);
    // A plain page label that printSummaryPage() replaces with the counted one.
    dta(21) = QStringLiteral("หน้า %1/%2").arg(p.page).arg(p.pages);
    dta(22) = p.officer.rank.trimmed();
    dta(23) = p.head.rank.trimmed();
    dta(24) = p.executive.rank.trimmed();
}

// With signatures on the last page only and three pages, pages 1 and 2 use re2skr2 and page 3 uses
// re2skr1.
QString summaryLayout(Signatures s, int page, int pages) {
    const bool signs = s == Signatures::EveryPage || (s == Signatures::LastPage && page == pages);
    return signs ? QStringLiteral("re2skr1") : QStringLiteral("re2skr2");
}

namespace {

// What decides the pages of the month's sheets but for the sheet printed: the cases (their rows and
// their order), the print's choices, the signers as they print.
report::SheetsState summaryState(db::Table& master1, const std::vector<qint64>& cases,
                                 const SummaryPrint& p) {
    report::SheetsState state;
    state << master1;
    for (qint64 r : cases)
        state << r;
    state << p.heading << db::Value(p.reportDate);
    for (const Signer* signer : {&p.officer, &p.head, &p.executive})
        state << signer->rank << signer->name << signer->position1 << signer->position2
              << db::Value(signer->date);
    // The size goes in as it prints, so a typed 9 and a typed 12 count as the same state. A new
    // choice that alters the pages must be added here, while the page number stays out.
    state << qint64(p.executiveTwoLines) << qint64(p.signatures) << qint64(p.printForm)
          << qint64(p.printPageNumber) << qint64(fontSizeOf(p.fontSize)) << qint64(p.pages);
    return state;
}

} // namespace

// Prints one page of the month m is filtered to. It collects the month's record numbers, counts
// the pages of the sheets for the label, then narrows m to the cases of the page and prints. m is
// left on the first case of the month.
bool printSummaryPage(db::Cursor& m, const SummaryPrint& p, PrintTarget target, const QString& pdfFile) {
    m.revert();
    // The month's cases in their order, found through a view of m's own that reads no more than a
    // field of them: the page's, and every page's for the label.
    std::vector<qint64> cases;
    QStringList shops; // each sheet's rows keep their shops whole, whichever case is current
    {
        // The view takes over m's order, filter and treatment of deleted rows, so the pages split
        // exactly the list that m shows, without moving m.
        db::Cursor view(m.table().database().table(m.def(), m.table().year()));
        view.setShowDeleted(m.showsDeleted());
        view.setOrder(m.order());
        view.setFilter(m.filter());
        view.setFields({QStringLiteral("idno"), QStringLiteral("ran")});
        for (bool ok = view.top(); ok; ok = view.next()) {
            cases.push_back(view.recno());
            shops << view.text(QStringLiteral("ran"));
        }
    }
    const report::KnownNames known(shops);
    const auto casesOf = [&cases](int page) {
        const size_t first = size_t(kSummaryCasesPerPage) * size_t(std::max(page - 1, 0));
        // Starts from a filter that matches nothing, because each case is added with "or"; an
        // empty filter would let all cases through.
        db::Filter f = db::Filter::recnoIn(0, 0); // no record has number 0
        for (size_t i = first; i < cases.size() && i < first + kSummaryCasesPerPage; ++i)
            f = f || db::Filter::recnoIn(cases[i], cases[i]);
        return f;
    };
    // A page past the end, or a month without cases, stops here before m's filter or the slots are
    // touched.
    if (size_t(kSummaryCasesPerPage) * size_t(std::max(p.page - 1, 0)) >= cases.size()) return false;
    const db::Filter month = m.filter();
    // Puts the month's filter back on each way out from here, an exception included. It refers to
    // `month`, which is declared before it and so outlives it.
    struct Restore {
        db::Cursor& m;
        const db::Filter& month;
        ~Restore() {
            m.setFilter(month);
            m.top();
        }
    } restore{m, month};
    // Sheet `page`: its slots, and m on its cases.
    const auto makeSheet = [&](int page) {
        SummaryPrint sheet = p;
        sheet.page = page;
        fillSummarySlots(sheet);
        // The page's cases are added to the month's filter and the order is not touched, so they
        // print in the month's sequence.
        m.setFilter(month && casesOf(page));
        m.top();
    };
    const report::SheetStack stack{QStringLiteral("master1"), true, p.pages,
                                   [&p](int page) { return summaryLayout(p.signatures, page, p.pages); },
                                   makeSheet};
    const std::vector<int> counted =
        report::sheetPages([&] { return summaryState(m.table(), cases, p); }, stack);
    // Counting runs makeSheet for other pages as well and can leave m and the slots on one of
    // them, so the wanted page is set up again.
    makeSheet(p.page);
    // Must follow makeSheet(), which writes its own text into slot 21.
    session().dta(21) = QStringLiteral("หน้า ") + report::stackLabel(counted, p.page);
    return printReport(summaryLayout(p.signatures, p.page, p.pages), QStringLiteral("master1"), target, true,
                       pdfFile);
}

// Builds a row of the export from the slices alone. joined() trims each part and sets them
// together without a space: "abc " and " de" become "abcde".
db::Assignments summaryExportRow(const cases::CaseRow& c) {
    auto joined = [&c](std::initializer_list<const char*> names) {
        QString out;
        for (const char* n : names)
            out += part(c, n).trimmed();
        return out;
    };
    return {
        {QStringLiteral("no"), part(c, "skr_seq")},
        {QStringLiteral("raykan"), joined({"skr_work1", "skr_work2", "skr_work3"})},
        {QStringLiteral("baht"), formnum(amountPart(c, "skr_budget"))},
        {QStringLiteral("klang_baht"), formnum(amountPart(c, "skr_reference"))},
        {QStringLiteral("bab"), part(c, "skr_method").trimmed()},
        {QStringLiteral("show_price"), joined({"skr_bidders1", "skr_bidders2", "skr_bidders3"})},
        {QStringLiteral("leag_price"), joined({"skr_chosen1", "skr_chosen2", "skr_chosen3"})},
        {QStringLiteral("desc"), joined({"skr_reason1", "skr_reason2", "skr_reason3"})},
        {QStringLiteral("sanya"), joined({"skr_contract_line", "skr_contract"})},
        {QStringLiteral("part"), joined({"skr_agency1", "skr_agency2"})},
    };
}

Message summaryExportQuestion() {
    return {QStringLiteral("เลือก Ok=ไป ") + shownFile(kSummaryFile) + QStringLiteral("  / เลือก Cancel=ยกเลิก"),
            QStringLiteral("Export ข้อมูล สขร.1 เป็น Excel (ต้องปิดโปรแกรม Excel ก่อน)"), Icon::Question,
            Buttons::OkCancel, 2};
}

// Works in two steps: the month's cases are first written as texts into the work table and
// committed, then the file is made from that table. The block closes the view and the transaction
// before the file is begun.
ExportOutcome exportSummary(db::Cursor& m, db::Table& excelSkr1) {
    m.revert();
    {
        // The cases m shows, through a view of their own that reads the fields the rows are made of.
        db::Cursor cases(m.table().database().table(m.def(), m.table().year()));
        cases.setShowDeleted(m.showsDeleted());
        cases.setOrder(m.order());
        cases.setFilter(m.filter());
        QStringList fields;
        for (const char* f : kFields)
            fields << QString::fromLatin1(f);
        // Only the six summary fields are read. If summaryExportRow() comes to use another field
        // of the case, it has to be added here.
        cases.setFields(fields);
        auto tx = excelSkr1.database().transaction();
        RowReuse rows(excelSkr1, {});
        for (bool ok = cases.top(); ok; ok = cases.next())
            rows.take(summaryExportRow(cases::CaseRow::of(cases)));
        tx.commit();
    }
    m.top();
    db::Cursor c(excelSkr1.database().table(excelSkr1.def()));
    using K = ColumnKind;
    // The sequence here is the sequence of columns in the file, and the names must match the keys
    // that summaryExportRow() sets.
    static const std::vector<ExportField> fields = {{QStringLiteral("no"), K::Whole},
                                                    {QStringLiteral("raykan")},
                                                    {QStringLiteral("baht"), K::Amount},
                                                    {QStringLiteral("klang_baht"), K::Amount},
                                                    {QStringLiteral("bab")},
                                                    {QStringLiteral("show_price")},
                                                    {QStringLiteral("leag_price")},
                                                    {QStringLiteral("desc")},
                                                    {QStringLiteral("sanya")},
                                                    {QStringLiteral("part")}};
    bool first = true;
    return writeExport(kSummaryFile, exportColumns(fields), c.count(), [&](std::vector<SheetCell>& cells) {
        if (!(first ? c.top() : c.next())) return false;
        first = false;
        cells = exportCells(c, fields);
        return true;
    });
}

// Built once at the first call. storeDate() picks among the three "outside" messages by the source
// of the date.
const SummaryMessages& summaryMessages() {
    static const SummaryMessages m = [] {
        SummaryMessages x;
        const QString badTitle = QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง");
        x.noCases = {QStringLiteral("ไม่มีรายการใบเสร็จ ไม่สามารถทำงานได้"), QStringLiteral("ไม่มีใบเสร็จ"),
                     Icon::Stop};
        x.badDate = {QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง กรุณากำหนดใหม่"), badTitle, Icon::Stop};
        x.typedOutside = {QStringLiteral("วันที่ที่กำหนด ไม่อยู่ในปีงบประมาณ"), badTitle, Icon::Stop};
        x.serverOutside = {QStringLiteral("วันที่ปัจจุบัน ไม่อยู่ในปีงบประมาณ"),
                           QStringLiteral("วันที่ปัจจุบัน ไม่อยู่ในปีงบประมาณ"), Icon::Stop};
        x.postingOutside = {QStringLiteral("วันที่โอนลงทะเบียนไม่อยู่ในปีงบประมาณ"),
                            QStringLiteral("วันที่โอนลงทะเบียนไม่ถูกต้อง"), Icon::Stop};
        x.saveQuestion = {QStringLiteral("เลือก Ok บันทึกจัดเก็บ เลือก Cancel ยกเลิก"), QStringLiteral("บันทึกจัดเก็บ"),
                          Icon::Question, Buttons::OkCancel, 1};
        x.paperSize = paperQuestion(Paper::Landscape);
        return x;
    }();
    return m;
}

} // namespace mrv::registers
