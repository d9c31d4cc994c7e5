/*
 * Posts a case's receipt into the registers in one transaction. post() first puts its questions
 * and refusals to the user without holding locks, then locks the tables, reads the case again and
 * refuses if its vendor is blank, its content has changed or its project is gone. After that it
 * adds the charge to the project and walks the receipt's lines: consumables become stock
 * movements, durables become unit rows, an asset row and its depreciation schedule, and both feed
 * the requisition slip. Renumbering of the touched kinds and of the slip follows, and the case
 * row, which carries the posted mark, is written last. The messages shown on the way are built in
 * the notices namespace.
 */
#include "posting/post.h"

#include "posting/depreciation.h"
#include "posting/finish.h"
#include "posting/registers.h"
#include "posting/yeartables.h"

#include "cases/caserow.h"
#include "cases/slices.h"
#include "catalogue/movements.h"
#include "core/chkbi.h"
#include "core/session.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/freerows.h"

#include <algorithm>
#include <map>
#include <set>

namespace mrv::posting {

namespace notices {

namespace {
// Built for ask(), which goes on only when the answer is Ok.
Message question(const char* text, const char* title) {
    return {QString::fromUtf8(text), QString::fromUtf8(title), Icon::Question, Buttons::OkCancel, 2};
}
// Built for refuse(), which shows the message and ignores the answer, since the posting ends there
// in any case.
Message stop(const char* text, const char* title) {
    return {QString::fromUtf8(text), QString::fromUtf8(title), Icon::Stop, Buttons::Ok, 1};
}
} // namespace

Message confirmPosting() {
    return question("ต้องการโอนลงทะเบียน", "โอนลงทะเบียน");
}
Message dateOutsideYear() {
    return stop("        ที่หน้าข้อมูลเพิ่มเติม F5 วันที่ลงทะเบียนจะต้องอยู่ในช่วง วันเริ่มต้นปีงบประมาณ และ "
                "วันสิ้นสุดปีงบประมาณ เท่านั้น",
                "กำหนดวันที่ไม่ถูกต้อง");
}
Message noInspectionNumber() {
    return stop("ที่หน้าข้อมูลเพิ่มเติม F5 เลขที่ใบตรวจรับพัสดุยังเป็นว่าง กรุณากำหนดให้ถูกต้อง", "เลขที่ใบตรวจรับพัสดุไม่ถูกต้อง");
}
Message noRequisitionNumber() {
    return stop("ที่หน้าข้อมูลเพิ่มเติม F5 เลขที่ใบเบิกพัสดุยังเป็นว่าง กรุณากำหนดให้ถูกต้อง", "เลขที่ใบเบิกไม่ถูกต้อง");
}
Message noReceiver() {
    return stop("ที่หน้าข้อมูลเพิ่มเติม F5 ลงชื่อผู้เบิกหรือจ่ายให้ ยังเป็นว่าง กรุณากำหนดให้ถูกต้อง", "ลงชื่อผู้เบิกหรือจ่ายให้ไม่ถูกต้อง");
}
// Asked when the receiver's id is 1; Ok lets the posting go on with that receiver.
Message receiverIsExecutive() {
    return question("        ที่หน้าข้อมูลเพิ่มเติม F5 ลงชื่อผู้เบิกหรือจ่ายให้ เป็นรายการที่ 1 ซึ่งเป็นผู้บริหาร "
                    "เลือก Ok=ทำต่อ เลือก Cancel=แก้ไข",
                    "ลงชื่อผู้เบิกหรือจ่ายให้ เป็นผู้บริหาร");
}
Message consumableQuantity() {
    return question("        ที่หน้ากำหนดฯ F4 มีจำนวนหน่วยวัสดุสิ้นเปลืองที่ซื้อ/จ้าง ไม่เท่ากับ จำนวนเบิก เลือก "
                    "OK=ทำต่อ เลือก Cancel=แก้ไข",
                    "มีวัสดุสิ้นเปลือง จำนวนหน่วยที่ซื้อ/จ้าง ไม่เท่ากับจำนวนเบิก");
}
Message durableQuantity() {
    return question("        ที่หน้ากำหนดฯ F4 มีจำนวนหน่วยครุภัณฑ์ที่ซื้อ/จ้าง ไม่เท่ากับ จำนวนเบิก เลือก OK=ทำต่อ "
                    "เลือก Cancel=แก้ไข",
                    "มีครุภัณฑ์ จำนวนหน่วยที่ซื้อ/จ้าง ไม่เท่ากับจำนวนเบิก");
}
Message durableLife() {
    return question("        ที่หน้ากำหนดฯ F4 มีครุภัณฑ์บางรายการ ยังไม่ได้กำหนดอายุการใช้งาน เลือก OK=ทำต่อ เลือก "
                    "Cancel=แก้ไข",
                    "มีครุภัณฑ์บางรายการ ยังไม่ได้กำหนดอายุการใช้งาน");
}
// Shown when the stored case row has a blank vendor name or address, and also when the row can't
// be read back under the locks.
Message vendorBlank() {
    return stop("ชื่อ บริษัท/ห้าง/ร้าน และ/หรือ ที่อยู่ เป็นว่าง กรุณากำหนดให้ถูกต้อง", "บริษัท/ห้าง/ร้าน และ/หรือ ที่อยู่ไม่ถูกต้อง");
}
Message caseChanged() {
    return stop("มีผู้ใช้ท่านอื่น แก้ไข รายการหรือใบเสร็จหรือโอนลงทะเบียน", "มีการแก้ไข รายการหรือใบเสร็จ");
}
Message projectGone() {
    return stop("ที่หน้าข้อมูลเพิ่มเติม F5 งาน/โครงการ ที่เลือกใช้เงินจัดสรร ถูกลบไปแล้ว กรุณาเลือกใหม่", "งาน/โครงการ ไม่ถูกต้อง");
}
Message posted() {
    return {QStringLiteral("การโอนข้อมูลจากใบเสร็จ ลงทะเบียน/ใบเบิกพัสดุ ถูกต้อง"), QStringLiteral("โอนข้อมูลถูกต้อง"),
            Icon::Exclamation, Buttons::Ok, 1};
}

} // namespace notices

// yy is the two-digit Buddhist year, and the fiscal year begins in October of the calendar year
// before it. For yy = 67: 2500 + 67 - 544 = 2023, so the year starts on 1 October 2023.
QDate fiscalYearStart(int yy) {
    return QDate(2500 + yy - 544, 10, 1);
}
// The Buddhist era runs 543 years ahead of QDate's calendar, so yy = 67 ends on 30 September 2024.
QDate fiscalYearEnd(int yy) {
    return QDate(2500 + yy - 543, 9, 30);
}

namespace {

// The type code compared with a line's typeCode() to force a life of " 0" on land, whatever life
// was set for it.
const QString kLand = QStringLiteral("00001");

// Any answer other than Ok counts as a wish to stop.
bool ask(const Message& m) {
    return session().message(m) == Answer::Ok;
}
void refuse(const Message& m) {
    session().message(m);
}

// A life that leaves the line undepreciated: " 0" or blank.
bool noLife(const QString& y_sub) {
    return normalisedLife(y_sub) == QStringLiteral(" 0");
}

// The warnings and refusals before any lock, in their order. False: stop, nothing written.
bool checksBeforeLocks(const PostingInput& in, int yy, const std::vector<CaseLine>& lines) {
    // The confirmation comes first, so a user who opened this by mistake isn't led through the
    // other messages.
    if (!ask(notices::confirmPosting())) return false;
    // Both ends are allowed: for yy = 67 the dates 1 October 2023 and 30 September 2024 pass, and
    // 1 October 2024 is refused.
    if (!in.date.isValid() || in.date < fiscalYearStart(yy) || in.date > fiscalYearEnd(yy)) {
        refuse(notices::dateOutsideYear());
        return false;
    }
    if (in.inspectionNumber.trimmed().isEmpty()) {
        refuse(notices::noInspectionNumber());
        return false;
    }
    if (in.requisitionNumber.trimmed().isEmpty()) {
        refuse(notices::noRequisitionNumber());
        return false;
    }
    if (in.receiverName.trimmed().isEmpty()) {
        refuse(notices::noReceiver());
        return false;
    }
    if (in.receiverId == 1 && !ask(notices::receiverIsExecutive())) return false;
    // Register digit 1 marks a consumable. The break makes the question appear once, however many
    // consumable lines differ between bought and issued quantity.
    for (const CaseLine& l : lines)
        if (l.registerDigit() == u'1' && l.unit != l.unitout) {
            if (!ask(notices::consumableQuantity())) return false;
            break;
        }
    // Register digit 3 marks a durable. The walk ends at the first durable line that raises either
    // question, so one posting asks about the quantity or about the life, not both.
    for (const CaseLine& l : lines) {
        if (l.registerDigit() != u'3') continue;
        if (l.unit != l.unitout) {
            if (!ask(notices::durableQuantity())) return false;
            break;
        }
        if (noLife(l.y_sub)) {
            if (!ask(notices::durableLife())) return false;
            break;
        }
    }
    return true;
}

// A catalogue kind as the posting reads it: names and the year's first running number.
struct KindInfo {
    QString typeName, kindName;
    qint64 start = 0;
};

// Looks up the names and starting numbers of kinds and remembers them for the length of one
// posting, so that many lines of the same kind cost one lookup.
class Catalogue {
public:
    // The cursors are this object's own, because seek() depends on the orders set here and on
    // nobody else changing them.
    Catalogue(db::Table& typd3, db::Table& typd31, int yy)
        : typd3_(typd3.database().table(typd3.def(), 0)), typd31_(typd31.database().table(typd31.def(), 0)),
          yy_(yy) {
        typd3_.setOrder(QStringLiteral("typd3nd1"));
        typd31_.setOrder(QStringLiteral("typd31nd1"));
    }
    // A type or kind that isn't found leaves its names empty and its start at 0, and that result
    // is remembered too. The returned reference stays valid while further kinds are added, since
    // std::map doesn't move its elements.
    const KindInfo& of(const QString& type, const QString& kind) {
        const QString key = type + kind;
        auto it = kinds_.find(key);
        if (it != kinds_.end()) return it->second;
        KindInfo k;
        if (typd3_.seek({type})) k.typeName = typd3_.text(QStringLiteral("typepd3"));
        if (typd31_.seek({type, kind})) {
            k.kindName = typd31_.text(QStringLiteral("n_chanit"));
            // The starting number has one column per year: for yy = 67 it is read from numstart67.
            k.start = typd31_.number(QStringLiteral("numstart%1").arg(yy_)).toInt64();
        }
        return kinds_.emplace(key, k).first->second;
    }

private:
    db::Cursor typd3_, typd31_;
    int yy_;
    std::map<QString, KindInfo> kinds_;
};

// The case row's posting fields, the charge left to the caller.
db::Assignments caseFields(const PostingInput& in, const cases::CaseRow& stored, qint64 caseId) {
    using cases::slice;
    // cr19 and cr7 hold several values in one text, so they are rebuilt from the stored text with
    // just the named slices replaced. Starting from the row read under the locks keeps the other
    // slices as they are stored now.
    const QString cr19 = cases::rebuildField(
        QStringLiteral("cr19"), stored.text("cr19"),
        {{&slice(QStringLiteral("rub_receipt_number")),
          cases::formatSlice(slice(QStringLiteral("rub_receipt_number")), in.inspectionNumber, nullptr)},
         {&slice(QStringLiteral("requisition_number")),
          cases::formatSlice(slice(QStringLiteral("requisition_number")), in.requisitionNumber, nullptr)}});
    const QString cr7 = cases::rebuildField(
        QStringLiteral("cr7"), stored.text("cr7"),
        {{&slice(QStringLiteral("berg_rank")),
          cases::formatSlice(slice(QStringLiteral("berg_rank")), in.receiverRank, nullptr)}});
    return {
        {QStringLiteral("cr19"), cr19},
        {QStringLiteral("trantabian"), true},
        {QStringLiteral("cr7"), cr7},
        {QStringLiteral("nameberg"), in.receiverName},
        {QStringLiteral("pointer"), in.receiverPosition},
        {QStringLiteral("idn_berg"), in.receiverId},
        {QStringLiteral("day1"), in.date},
        {QStringLiteral("d_mob"), in.date},
        {QStringLiteral("day2"), in.date},
        {QStringLiteral("day3"), in.date},
        {QStringLiteral("dayown"), in.date},
        {QStringLiteral("code"), QStringLiteral("2")},
        {QStringLiteral("idcode"), caseId},
        {QStringLiteral("ngob"), in.ngob},
        {QStringLiteral("n_ngob"), in.n_ngob},
        {QStringLiteral("idplace"), in.departmentId},
        {QStringLiteral("place"), in.departmentName},
    };
}

// Every live unit of a durable kind numbered anew in the chosen order, from the kind's first
// running number of the year. Order 4 keeps what the units hold.
void numberKind(db::Table& typd32, const QString& type, const QString& kind, const PostingInput& in,
                qint64 start, int yy) {
    // Order 4 returns before anything is read, so units registered earlier keep their numbers.
    if (in.numbering == 4) return;
    db::Cursor c(typd32.database().table(typd32.def(), typd32.year()));
    if (in.numbering == 1) c.setOrder(QStringLiteral("typd32nd1"));
    if (in.numbering == 2) c.setOrder(QStringLiteral("typd32nd4"));
    c.setFilter(unitsOfKind(type, kind) && db::Filter::ne(QStringLiteral("del"), QStringLiteral("*")));
    // The units are gathered before the first write, so that changing idno can't disturb the walk
    // that finds them.
    std::vector<std::pair<qint64, QString>> units;
    for (bool ok = c.top(); ok; ok = c.next())
        units.emplace_back(c.recno(), c.text(QStringLiteral("idno")).trimmed());
    // Numbers follow the gathered order without gaps. With a start of 101 and three units, the
    // results are 101, 102 and 103, whatever the units held before.
    qint64 n = start;
    for (const auto& [recno, held] : units) {
        // Order 3 gives every live unit of the kind a blank number, including units from earlier
        // postings.
        const QString number =
            in.numbering == 3 ? QString() : durableNumber(in.abbreviation, type, kind, n, yy);
        // Units that already hold the right number are left unwritten. The provisional numbers
        // given during the posting make this the common case.
        if (number != held) typd32.write(recno, {{QStringLiteral("idno"), number}});
        ++n;
    }
}

} // namespace

// Returns Stopped when the user cancels or a check refuses, Changed when the case differs from
// what the session loaded, and Posted after the writes. The session's master1 cursor must stand on
// the case's row on entry, because its record number is the one read back and finally written.
PostOutcome post(const PostingInput& in, const PostingHooks& hooks) {
    Session& s = session();
    db::Cursor& m1 = s.work()[QStringLiteral("master1")];
    const YearTables t = YearTables::ofSession();
    const int yy = t.yy;
    const qint64 caseId = s.dta.number(slot::kCaseId).toInt64();
    const int vatMode = int(s.dta.number(slot::kVatMode).toInt64());
    const qint64 caseRecno = m1.recno();

    // These checks wait for the user, so they run before the locks; otherwise an open message
    // would keep other users out of the tables.
    if (!checksBeforeLocks(in, yy, caseLines(*t.master2, caseId, vatMode))) return PostOutcome::Stopped;

    db::LockSet locks = t.lockForPosting();
    if (hooks.underLocks) hooks.underLocks();
    // Read again from the table under the locks, so vendor, address and the sliced fields come
    // from what is stored now and not from what the session loaded earlier.
    const std::optional<cases::CaseRow> stored = cases::CaseRow::stored(*t.master1, caseRecno);
    if (!stored || stored->ran().trimmed().isEmpty() || stored->add1().trimmed().isEmpty()) {
        // Here and in the two refusals below, the locks are given up before the message is shown,
        // so they aren't held while the user reads it.
        locks.unlock();
        refuse(notices::vendorBlank());
        return PostOutcome::Stopped;
    }
    // The fingerprint kept when the case was loaded is compared with one computed under the locks.
    // A difference means the lines or the receipt the user looked at may no longer be the ones
    // stored, so nothing is posted.
    if (storedCaseFingerprint(m1) != s.dta.text(slot::kFingerprint)) {
        locks.unlock();
        refuse(notices::caseChanged());
        return PostOutcome::Changed;
    }
    std::optional<qint64> project;
    if (in.charged) {
        // Looked up only under the locks, so the row found here is still the right one when its
        // amounts are raised below.
        project = findProject(*t.boko, in.project);
        if (!project) {
            locks.unlock();
            refuse(notices::projectGone());
            return PostOutcome::Stopped;
        }
    }

    // Opened only after the last refusal, so none of the early returns leaves a transaction to
    // undo. All writes below belong to it.
    db::Transaction tx(t.master1->database());
    db::Assignments fields = caseFields(in, *stored, caseId);
    if (project) {
        // Each source's share is added to what the project has already used: with 1,000 in chay1
        // and a split of 250 for source 1, chay1 becomes 1,250. The same split goes into the case
        // row as usengob, which keeps a record of what this case added.
        db::Cursor boko(t.boko);
        boko.go(*project);
        db::Assignments used;
        for (int n = 1; n <= kSources; ++n) {
            const QString f = QStringLiteral("chay%1").arg(n);
            used.emplace_back(f, boko.number(f) + in.split[size_t(n - 1)]);
        }
        t.boko->write(*project, used);
        fields.insert(fields.end(), {{QStringLiteral("chayngob"), 1},
                                     {QStringLiteral("nongob"), in.project.department},
                                     {QStringLiteral("orderngob"), in.project.project},
                                     {QStringLiteral("usengob"), usengobText(in.split)}});
    } else {
        // An uncharged case overwrites all four charge fields, so no earlier project or split
        // stays behind in the row.
        fields.insert(fields.end(), {{QStringLiteral("chayngob"), 2},
                                     {QStringLiteral("nongob"), 0},
                                     {QStringLiteral("orderngob"), 0},
                                     {QStringLiteral("usengob"), blankUsengob()}});
    }

    // The prefixed forms go to the unit and asset rows; the stock movements get the numbers as
    // they were entered.
    const QString inspection = QStringLiteral("ร.") + in.inspectionNumber.trimmed();
    const QString requisition = QStringLiteral("จ.") + in.requisitionNumber.trimmed();
    const QString dateText = datetoct(in.date);
    const QString moneyText = moneyTypeText(in.ngob, in.n_ngob);
    const catalogue::Receiver receiver{in.departmentId, in.departmentName, in.receiverId, in.receiverRank,
                                       in.receiverName};
    Catalogue catalogue(*t.typd3, *t.typd31, yy);
    db::FreeRows movements(*t.typd12), slips(*t.lichkout), units(*t.typd32), assets(*t.sub),
        schedules(*t.lisub);
    std::vector<std::pair<QString, QString>> kinds; // touched, in the order first met
    // Each new unit is written with the number it takes when the kind's earlier units come first
    // (the usual case), so that the kind's renumbering below finds little to change.
    // A kind that held no unit before needs no renumbering: its units are this posting's alone, in
    // record order, which is the order of either numbering.
    std::map<QString, qint64> nextNumber, unitsBefore;
    // Gives the next number of a kind and moves its counter on, so it must be called exactly once
    // per unit. With a start of 101 and three live units before the posting, the new units get
    // 104, 105 and so on, also across several lines of the same kind.
    const auto provisionalNumber = [&](const catalogue::KindKey& key, const KindInfo& kind) {
        auto it = nextNumber.find(key.type + key.kind);
        if (it == nextNumber.end()) {
            db::Cursor c(t.typd32);
            c.setFilter(unitsOfKind(key.type, key.kind) &&
                        db::Filter::ne(QStringLiteral("del"), QStringLiteral("*")));
            // Counted at the first call for a kind, before that unit's row is taken, so the count
            // holds only units from before this posting. numberKind() is later run only where it
            // is above zero.
            const qint64 before = c.count();
            unitsBefore[key.type + key.kind] = before;
            it = nextNumber.emplace(key.type + key.kind, kind.start + before).first;
        }
        const qint64 n = it->second++;
        // Orders 3 and 4 leave new units without a number, but the kind has been counted by now,
        // which the renumbering step relies on.
        if (in.numbering != 1 && in.numbering != 2) return QString();
        return durableNumber(in.abbreviation, key.type, key.kind, n, yy);
    };
    qint64 slipCount = 0;
    // A receipt that is not posted has no slip lines; any left behind are numbered with the new ones.
    const qint64 slipsBefore = [&] {
        db::Cursor c(t.lichkout);
        c.setFilter(receiptSlipLines(caseId) && slipLinesOf(caseId));
        return c.count();
    }();

    // Both quantity columns take the issued quantity, not the bought one. slipCount is raised as
    // the row is written, so new lines are numbered from 1 in receipt order.
    const auto slipLine = [&](const CaseLine& l, const QString& digit) {
        slips.take({{QStringLiteral("idno"), caseId},
                    {QStringLiteral("idcode"), caseId},
                    {QStringLiteral("code"), QStringLiteral("2")},
                    {QStringLiteral("tb"), digit},
                    {QStringLiteral("typepd"), l.typeCode()},
                    {QStringLiteral("chanit"), l.kindCode()},
                    {QStringLiteral("chkname"), l.raykan},
                    {QStringLiteral("unit"), l.unitout},
                    {QStringLiteral("unitout"), l.unitout},
                    {QStringLiteral("nameunit"), l.nameunit},
                    {QStringLiteral("note"), QString()},
                    {QStringLiteral("order"), ++slipCount}});
    };

    // The lines are read a second time because the first reading, for the questions, was made
    // before the locks.
    for (const CaseLine& l : caseLines(*t.master2, caseId, vatMode)) {
        const catalogue::KindKey key{l.typeCode(), l.kindCode()};
        if (l.registerDigit() == u'1') {
            // A consumable is received in full and then issued in part or whole. With 10 bought
            // and 8 issued there is a receipt of 10, an issue of 8 and a slip line of 8; with 0
            // issued, only the receipt is written.
            catalogue::writeMovement(movements,
                                     catalogue::receiveMovement(key, caseId, l.order, in.date, stored->ran(),
                                                                in.inspectionNumber, l.unit, l.perunit));
            if (l.unitout > Decimal(0)) {
                catalogue::writeMovement(movements,
                                         catalogue::issueMovement(catalogue::MovementSource::Posting, key,
                                                                  caseId, l.order, in.date, receiver,
                                                                  in.requisitionNumber, l.unitout));
                slipLine(l, QStringLiteral("1"));
            }
            continue;
        }
        // Lines with any other register digit leave no trace in the registers or on the slip.
        if (l.registerDigit() != u'3') continue;

        const KindInfo& kind = catalogue.of(key.type, key.kind);
        // Each whole unit gets a row of its own; a fraction is dropped, so a quantity of 2.5 makes
        // 2 rows.
        const qint64 count = l.unit.trunc().toInt64();
        for (qint64 u = 1; u <= count; ++u) {
            const bool numbered = in.numbering == 1 || in.numbering == 2;
            // The bar text is built from the case, the line and the unit's place in it, and is
            // given only in orders 1 and 2. Unlike idno, it isn't touched by the renumbering.
            const QString bar = numbered ? unitBar(caseId, l.order, u, yy) : QString();
            units.take({{QStringLiteral("typepd3"), key.type},
                        {QStringLiteral("chanit"), key.kind},
                        {QStringLiteral("code"), QStringLiteral("2")},
                        {QStringLiteral("idcode"), caseId},
                        {QStringLiteral("idcodejay"), caseId},
                        {QStringLiteral("order"), l.order},
                        {QStringLiteral("day1"), in.date},
                        {QStringLiteral("day1_t"), dateText},
                        {QStringLiteral("idno"), provisionalNumber(key, kind)},
                        {QStringLiteral("s_idno"), numbered ? in.abbreviation.trimmed() + bar : QString()},
                        {QStringLiteral("s_bar"), bar},
                        {QStringLiteral("raykan"), l.raykan},
                        {QStringLiteral("perunit"), l.perunit},
                        {QStringLiteral("agasan"), inspection},
                        {QStringLiteral("baijay"), requisition},
                        {QStringLiteral("idplace"), in.departmentId},
                        {QStringLiteral("place"), in.departmentName},
                        {QStringLiteral("s_idplace"), in.departmentId},
                        {QStringLiteral("s_place"), in.departmentName},
                        {QStringLiteral("idn_berg"), in.receiverId},
                        {QStringLiteral("dyma"), moneyText}});
        }
        slipLine(l, QStringLiteral("3"));

        // Land is registered without depreciation, and its line says so.
        QString life = l.y_sub;
        // The local life must change before depreciate() is called, and the line is written only
        // when it held a real life, so land already marked " 0" costs no write.
        if (key.type == kLand && !noLife(life)) {
            life = QStringLiteral(" 0");
            t.master2->write(l.recno, {{QStringLiteral("y_sub"), life}});
        }
        // The link is shared by the asset row and its schedule entries and ties them together. It
        // is made from the case and the line's order, so there is one asset row per receipt line,
        // even when the line has many units.
        const QString link = assetLink(caseId, l.order);
        const Depreciation dep = depreciate(l.amount, life, in.date, yy, key.type);
        db::Assignments a = {
            {QStringLiteral("link"), link},
            {QStringLiteral("code"), 1},
            {QStringLiteral("m_idno"), caseId},
            {QStringLiteral("yearngob"), QStringLiteral("25%1").arg(yy)},
            {QStringLiteral("d_long"), stored->daybj()},
            {QStringLiteral("d_long_t"), datetoct(stored->daybj())},
            {QStringLiteral("order"), l.order},
            {QStringLiteral("raykan"), l.raykan},
            {QStringLiteral("picture1"), QString()},
            {QStringLiteral("picture2"), QString()},
            {QStringLiteral("desc1"), QString()},
            {QStringLiteral("desc2"), QString()},
            {QStringLiteral("idno_part"), in.departmentId},
            {QStringLiteral("yopart"), in.departmentName},
            {QStringLiteral("ran"), stored->ran()},
            {QStringLiteral("add1"), stored->add1()},
            {QStringLiteral("tel1"), stored->text("tel1")},
            {QStringLiteral("ngob"), in.ngob},
            {QStringLiteral("n_ngob"), in.n_ngob},
            {QStringLiteral("dyma"), in.dyma},
            {QStringLiteral("n_dyma"), in.n_dyma},
            {QStringLiteral("bab"), in.bab},
            {QStringLiteral("n_bab"), in.n_bab},
            {QStringLiteral("day1"), in.date},
            {QStringLiteral("day1_t"), dateText},
            {QStringLiteral("agasan"), inspection},
            {QStringLiteral("unit"), l.unit},
            {QStringLiteral("perunit"), l.perunit},
            {QStringLiteral("s_total"), l.amount},
            {QStringLiteral("typepd3"), key.type},
            {QStringLiteral("n_typepd3"), kind.typeName},
            {QStringLiteral("chanit"), key.kind},
            {QStringLiteral("n_chanit"), kind.kindName},
            {QStringLiteral("status1"), 1},
            {QStringLiteral("d_status1"), in.date},
        };
        // The depreciation figures are appended to the same row, so the asset is taken complete in
        // one step.
        const db::Assignments depreciation = assetFields(dep);
        a.insert(a.end(), depreciation.begin(), depreciation.end());
        assets.take(a);
        for (const ScheduleLine& line : dep.lines)
            schedules.take(scheduleEntry(link, line));

        const std::pair<QString, QString> k{key.type, key.kind};
        // Each kind is kept once, so a receipt with three lines of one kind renumbers that kind a
        // single time.
        if (std::find(kinds.begin(), kinds.end(), k) == kinds.end()) kinds.push_back(k);
    }

    // Numbering the whole kind once after its last line gives what numbering it after each of its
    // lines would: every pass renumbers all of the kind's units.
    for (const auto& [type, kind] : kinds)
        if (unitsBefore[type + kind] > 0)
            numberKind(*t.typd32, type, kind, in, catalogue.of(type, kind).start, yy);

    // The receipt's slip lines 1..n in record order (the new rows were taken in that order).
    if (slipsBefore == 0) {
        // With no older slip lines, the numbers given by slipLine() already run from 1 to
        // slipCount, and that count is the slip's length.
        fields.emplace_back(QStringLiteral("orderberg"), slipCount);
    } else {
        db::Cursor c(t.lichkout);
        c.setFilter(receiptSlipLines(caseId) && slipLinesOf(caseId));
        qint64 n = 0;
        std::vector<std::pair<qint64, qint64>> renumber;
        for (bool ok = c.top(); ok; ok = c.next())
            if (c.number(QStringLiteral("order")).toInt64() != ++n) renumber.emplace_back(c.recno(), n);
        for (const auto& [recno, order] : renumber)
            t.lichkout->write(recno, {{QStringLiteral("order"), order}});
        fields.emplace_back(QStringLiteral("orderberg"), n);
    }
    // The case row waits until here because orderberg is known only after the slip is numbered.
    // This single write also sets trantabian, so the posted mark and the register rows belong to
    // the same transaction.
    t.master1->write(caseRecno, fields);

    // Called with all rows written and the transaction and locks still held.
    if (hooks.beforeCommit) hooks.beforeCommit();
    finishCaseWrite(tx, locks, notices::posted());
    return PostOutcome::Posted;
}

} // namespace mrv::posting
