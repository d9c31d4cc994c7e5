/*
 * Walks the year's types and kinds, numbers each kind's movements in the account snapshot, and
 * turns the closing quantity and the stored levels into printed lines. HighLowReport holds the
 * summary date and puts the titles into the session before runHighLow starts, because pages are
 * printed while the walk is still going on. The pager decides when a page is full and whether to
 * go on; its pause callbacks close the transaction before a page and open another afterwards.
 */
#include "catalogue/highlow.h"

#include "catalogue/accountrule.h"
#include "catalogue/codes.h"
#include "catalogue/kindwalk.h"
#include "catalogue/messages.h"
#include "catalogue/prices.h"
#include "catalogue/snapshot.h"
#include "core/numtext.h"
#include "core/printbuffer.h"
#include "core/printchoices.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "data/tpd11tmp.h"
#include "data/tpd12tmp.h"
#include "data/tpd1tmp.h"

#include <QRegularExpression>

namespace mrv::catalogue {

namespace {

// A typed Buddhist year less this offset is the Christian year: 2567 gives 2024.
constexpr int kBuddhistOffset = 543;
// The year itself is still refused: a typed 2145 gives 1602 and fails, 2146 gives 1603 and passes.
constexpr int kLastRefusedYear = 1602;

} // namespace

QString stockLevelLine(const QString& type, const QString& kind, int pages, const QString& typeName,
                       const QString& kindName, const Decimal& highest, const Decimal& lowest,
                       const Decimal& remaining, const QString& unit) {
    return fitted(sheetLabel({type, kind}, pages), 20) +
           fitted(typeName.trimmed() + u'/' + kindName.trimmed(), 101) + str(highest, 12, 2) +
           str(lowest, 12, 2) + str(remaining, 12, 2) + fitted(unit, 10);
}

bool runHighLow(db::Database& db, int yy, bool belowLowestOnly, ListPager& pager) {
    // The snapshot must exist before the movements are numbered. A failure here also returns
    // false, before any line has reached the pager.
    if (!copySnapshot(db, yy, SnapshotCaller::HighLow)) return false;
    auto types = db.table(data::tpd1tmp());
    auto kinds = db.table(data::tpd11tmp());
    auto movements = db.table(data::tpd12tmp());
    // The numbering goes into the snapshot, which is this machine's alone: one transaction between
    // pages, none while a page is shown.
    std::optional<db::Transaction> tx;
    // May be called with no transaction open: the reset leaves tx empty, so a second call does
    // nothing.
    auto commit = [&] {
        if (tx) tx->commit();
        tx.reset();
    };
    KindWalk walk(*types, QStringLiteral("typd1nd1"), *kinds, QStringLiteral("typd11nd1"));
    // Declared after tx and commit, so it is destroyed before them and the pager never keeps
    // callbacks to locals that are gone.
    ListPager::Pause pause(pager, commit, [&] { tx.emplace(db.transaction()); });
    const QString high = yearField(QStringLiteral("n_high"), yy);
    const QString low = yearField(QStringLiteral("n_low"), yy);
    const QString broughtForward = yearField(QStringLiteral("konglear"), yy);
    tx.emplace(db.transaction());
    while (walk.next()) {
        const db::Cursor& kind = walk.kind();
        // Numbering comes before the test below, so a kind left out of the list is still numbered
        // in the snapshot.
        const KindAccount a =
            numberKind(*movements, walk.key(), kind.number(broughtForward), MovementOrder::Stored);
        const Decimal lowest = kind.number(low);
        // Strictly below: with a lowest level of 10, a closing quantity of 9 is listed and 10 is
        // not.
        if (belowLowestOnly && !(a.closing < lowest)) continue;
        const QString line =
            stockLevelLine(walk.key().type, walk.key().kind, a.pages,
                           walk.type().text(QStringLiteral("typepd1")), kind.text(QStringLiteral("n_chanit")),
                           kind.number(high), lowest, a.closing, kind.text(QStringLiteral("unit")));
        if (!pager.add(line)) break;
    }
    // Closes the last batch even when no line is waiting and finish prints nothing. After a stop
    // the pause has already committed, and this does nothing.
    commit();
    pager.finish();
    return !pager.stopped();
}

Message wrongDate() {
    return {QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง กรุณากำหนดใหม่"), QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง"), Icon::Stop,
            Buttons::Ok, 1};
}

HighLowReport::HighLowReport() : date_(session().services.clock->today()) {}

QString HighLowReport::title() const {
    return QStringLiteral(" [ ปีงบประมาณ ") + session().y_sele +
           QStringLiteral(" ] แสดง/พิมพ์ ปริมาณสูงสุด-ต่ำสุด-คงเหลือ วัสดุสิ้นเปลือง");
}

QString HighLowReport::dateText() const {
    return datetocw(date_);
}

QString HighLowReport::dateForEditing() const {
    return datetoct(date_);
}

std::optional<Message> HighLowReport::dateLeft(const QString& typed) {
    static const QRegularExpression mask(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{1,4})\\s*$"));
    const QRegularExpressionMatch m = mask.match(typed);
    // The typed order is day, month, year. A two-digit 67 becomes -476, which the lower bound
    // refuses; 31/2/2567 becomes 31 February 2024, which is no valid date.
    const int year = m.hasMatch() ? m.captured(3).toInt() - kBuddhistOffset : 0;
    const QDate d = m.hasMatch() ? QDate(year, m.captured(2).toInt(), m.captured(1).toInt()) : QDate();
    if (!d.isValid() || year <= kLastRefusedYear) return wrongDate();
    date_ = d;
    return std::nullopt;
}

void HighLowReport::takeServerDate() {
    db::Cursor& school = session().work()[QStringLiteral("kaddress")];
    // A cursor past the end goes to the first row before the date is read.
    if (school.eof()) school.top();
    const QDate server = school.date(QStringLiteral("curentday"));
    // Without a valid server date the summary date stays as it was.
    if (server.isValid()) date_ = server;
}

QString HighLowReport::reportTitle(bool belowLowestOnly, const QString& yy) {
    // Both titles end in the century 25, so yy must be the two-digit year: 67 reads as 2567.
    return (belowLowestOnly
                ? QStringLiteral(
                      "ปริมาณสูงสุด ต่ำสุด และคงเหลือ วัสดุสิ้นเปลือง เฉพาะปริมาณคงเหลือน้อยกว่าปริมาณต่ำสุด ปีงบประมาณ 25")
                : QStringLiteral("ปริมาณสูงสุด ต่ำสุด และคงเหลือ วัสดุสิ้นเปลืองทั้งหมด ปีงบประมาณ 25")) +
           yy;
}

QString HighLowReport::dateLine() const {
    return QStringLiteral("สรุป ณ วันที่ ") + daytoc(date_) + QStringLiteral(" เดือน ") + monthtoc(date_) +
           QStringLiteral(" พ.ศ. ") + yeartoc(date_);
}

bool HighLowReport::print(bool belowLowestOnly, PrintTarget target, const QString& pdfStem) {
    Session& s = session();
    s.dta(1) = reportTitle(belowLowestOnly, s.y_sele);
    s.dta(2) = dateLine();
    clearln();
    ListPager pager = bufferPager(QStringLiteral("rechk103"), target, pdfStem);
    return runHighLow(*s.database(), s.y_sele.toInt(), belowLowestOnly, pager);
}

HighLowReport::Screen HighLowReport::screen() {
    Screen v;
    v.dateLabel = QStringLiteral("สรุป ณ วันที่");
    v.serverTip = QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server) ");
    v.allButton = QStringLiteral("ทั้งหมด F8");
    v.belowButton = QStringLiteral("คงเหลือน้อยกว่าต่ำสุด F9");
    v.paperAdvice = paperQuestion(Paper::Portrait);
    v.help = {QStringLiteral("126 หรือ 5-2"), QStringLiteral("แสดง/พิมพ์ ปริมาณสูงสุด-ต่ำสุด-คงเหลือ วัสดุสิ้นเปลือง")};
    return v;
}

} // namespace mrv::catalogue
