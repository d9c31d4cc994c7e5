/*
 * Lists the year-end balance of each consumable kind, numbering its movements on the way. The walk
 * supplies a kind, numberKind writes into its movements and returns page count and closing
 * balance, and the pager takes the finished line. Locks and transaction are taken and given up
 * together, around each pause of the pager as well as around the whole loop.
 */
#include "catalogue/yearend.h"

#include "catalogue/accountrule.h"
#include "catalogue/codes.h"
#include "catalogue/kindwalk.h"
#include "catalogue/locks.h"
#include "catalogue/messages.h"
#include "catalogue/prices.h"
#include "core/numtext.h"
#include "core/printbuffer.h"
#include "core/printchoices.h"
#include "core/session.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd12.h"

#include <optional>

namespace mrv::catalogue {

QString yearEndLine(const QString& type, const QString& kind, int pages, const QString& typeName,
                    const QString& kindName, const Decimal& balance, const QString& unit) {
    return fitted(sheetLabel({type, kind}, pages), 20) + fitted(typeName, 50) + fitted(kindName, 50) +
           str(balance, 12, 2) + fitted(unit, 10);
}

bool runYearEndListing(db::Database& db, int yy, ListPager& pager) {
    auto types = db.table(data::typd1());
    auto kinds = db.table(data::typd11());
    auto movements = db.table(data::typd12(), yy);
    const std::vector<db::Database::LockRequest> wanted = {wholeTable(*types), wholeTable(*kinds),
                                                           wholeTable(*movements)};
    // The transaction is declared after the locks, so that it is also the first to go when the
    // listing throws.
    std::optional<LockSet> locks;
    std::optional<db::Transaction> tx;
    auto hold = [&] {
        locks.emplace(db, wanted);
        tx.emplace(db.transaction());
    };
    // The commit comes before the locks go, so others see finished numbering only. With nothing
    // held the call does nothing.
    auto release = [&] {
        if (tx) tx->commit();
        tx.reset();
        locks.reset();
    };

    KindWalk walk(*types, {}, *kinds, {});
    // After a pause the rows may have changed, so the walk reads again, and only once the locks
    // are back.
    ListPager::Pause pause(pager, release, [&] {
        hold();
        walk.reread();
    });
    const QString broughtForward = yearField(QStringLiteral("konglear"), yy);
    hold();
    while (walk.next()) {
        const db::Cursor& kind = walk.kind();
        const KindAccount a =
            numberKind(*movements, walk.key(), kind.number(broughtForward), MovementOrder::Stored);
        const QString line = yearEndLine(
            walk.key().type, walk.key().kind, a.pages, walk.type().text(QStringLiteral("typepd1")),
            kind.text(QStringLiteral("n_chanit")), a.closing, kind.text(QStringLiteral("unit")));
        // The kind at hand is already numbered when the pager says stop; the release below commits
        // it.
        if (!pager.add(line)) break;
    }
    // Given up before finish, so that the end of the listing does not print under the locks.
    release();
    pager.finish();
    return !pager.stopped();
}

bool printYearEnd(PrintMode mode, PrintTarget target, const QString& pdfStem) {
    Session& s = session();
    s.dta(1) = int(mode);
    // A y_sele of "67" gives "2567".
    s.dta(2) = QStringLiteral("25") + s.y_sele;
    clearln();
    ListPager pager = bufferPager(QStringLiteral("rechk101"), target, pdfStem);
    return runYearEndListing(*s.database(), s.y_sele.toInt(), pager);
}

YearEndScreen yearEndScreen() {
    const QString yy = session().y_sele;
    YearEndScreen v;
    v.title = QStringLiteral("[ ปีงบประมาณ ") + yy + QStringLiteral(" ] พิมพ์วัสดุสิ้นเปลืองคงเหลือ 30 ก.ย.");
    v.text = QStringLiteral("พิมพ์บัญชีรายการวัสดุสิ้นเปลืองคงเหลือ ณ วันที่ 30 ก.ย.");
    v.yearText = QStringLiteral("เพื่อตรวจสอบพัสดุประจำปี ปีงบประมาณ");
    v.year = QStringLiteral("25") + yy;
    v.printButton = QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8");
    v.paperAdvice = paperQuestion(Paper::Portrait);
    v.help = {QStringLiteral("122 หรือ 4-1"), QStringLiteral("พิมพ์วัสดุสิ้นเปลืองคงเหลือ")};
    return v;
}

} // namespace mrv::catalogue
