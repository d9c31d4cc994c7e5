/*
 * Packs the tables and rebuilds their tags for the data folder and one budget year's folder, after
 * two confirmations. delrein() asks, reports and handles errors; run() gives up the session's
 * shared opening and attaches both folders exclusively; runStep() then treats one entry of steps()
 * at a time, each in its own transaction. Whether run() succeeds or throws, delrein() calls
 * opendata() afterwards, since the session is left without its usual opening of the data.
 */
#include "core/pack.h"

#include "core/paths.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/boko.h"
#include "data/group.h"
#include "data/lichkout.h"
#include "data/lisub.h"
#include "data/login.h"
#include "data/master1.h"
#include "data/master2.h"
#include "data/master3.h"
#include "data/sub.h"
#include "data/tpd11tmp.h"
#include "data/tpd12tmp.h"
#include "data/tpd1tmp.h"
#include "data/tpd31tmp.h"
#include "data/tpd32tmp.h"
#include "data/tpd3tmp.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd12.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "data/typd32.h"
#include "db/database.h"
#include "db/error.h"
#include "db/table.h"

#include <QStringList>

namespace mrv {

namespace {

using db::Folder;

// What happens to a table's rows before its tags are rebuilt. The last two treatments leave at
// least one row in the table, even if it is a deleted one.
enum class Treat {
    Reindex,            // never packed: deleted rows stay
    Pack,               // deleted rows removed for good
    PackKeepNonEmpty,   // packed; a deleted placeholder (del "*") when no row is left
    EmptyToPlaceholder, // this machine's work tables: every row gone, one blank deleted row
};

struct Step {
    // A function and not the definition itself, so it is called only when its step runs.
    const db::TableDef& (*def)();
    Treat treat;
    QStringList tags; // rebuilt in this order
};

const std::vector<Step>& steps() {
    auto l = [](std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* n : names)
            out << QString::fromLatin1(n);
        return out;
    };
    // The tables are treated in this order. The tpd work tables use the tag names of the typd
    // tables, so a name such as typd1nd1 appears twice and means something only together with its
    // table.
    static const std::vector<Step> s = {
        {data::group, Treat::Reindex, l({"groupnd1"})},
        // Case ids are record numbers: packing master1 would give cases other ids.
        {data::master1, Treat::Reindex, l({"master1nd1", "master1nd2"})},
        {data::master2, Treat::Pack, {}},
        {data::master3, Treat::Pack, {}},
        {data::login, Treat::Reindex, l({"loginnd"})},
        {data::typd1, Treat::Reindex, l({"typd1nd1"})},
        {data::typd11, Treat::Reindex, l({"typd11nd1", "typd11nd2"})},
        {data::typd12, Treat::PackKeepNonEmpty, l({"typd12nd1", "typd12nd2"})},
        {data::typd3, Treat::Reindex, l({"typd3nd1"})},
        {data::typd31, Treat::Reindex, l({"typd31nd1", "typd31nd2"})},
        {data::typd32, Treat::PackKeepNonEmpty, l({"typd32nd1", "typd32nd2", "typd32nd3", "typd32nd4"})},
        {data::sub, Treat::Pack, l({"subnd1", "subnd2", "subnd3", "subnd4", "subnd5"})},
        {data::lisub, Treat::Pack, {}},
        {data::lichkout, Treat::Pack, {}},
        {data::tpd1tmp, Treat::EmptyToPlaceholder, l({"typd1nd1"})},
        {data::tpd11tmp, Treat::EmptyToPlaceholder, l({"typd11nd1", "typd11nd2"})},
        {data::tpd12tmp, Treat::EmptyToPlaceholder, l({"typd12nd1", "typd12nd2"})},
        {data::tpd3tmp, Treat::EmptyToPlaceholder, l({"typd3nd1"})},
        {data::tpd31tmp, Treat::EmptyToPlaceholder, l({"typd31nd1", "typd31nd2"})},
        {data::tpd32tmp, Treat::EmptyToPlaceholder, l({"typd32nd1", "typd32nd2", "typd32nd3", "typd32nd4"})},
        {data::boko, Treat::Reindex, l({"bokond1"})},
    };
    return s;
}

// One table by itself, so that the tables finished before an error stay finished.
void runStep(db::Database& db, const Step& step, int yy) {
    auto t = db.table(step.def(), yy);
    // Covers both the row changes and the tags of this table, which are committed together at the
    // end.
    auto tx = db.transaction();
    switch (step.treat) {
    case Treat::Reindex:
        break;
    case Treat::Pack:
        t->pack();
        break;
    case Treat::PackKeepNonEmpty:
        t->pack();
        // With five rows, all deleted, pack() leaves none and one placeholder is added; with one
        // live row left nothing is added. An earlier placeholder is itself a deleted row and goes
        // in the pack, so they do not pile up.
        if (t->reccount() == 0)
            t->setDeleted(t->append({{QStringLiteral("del"), QStringLiteral("*")}}), true);
        break;
    case Treat::EmptyToPlaceholder:
        // Takes live rows as well, so a work table must hold nothing that is still needed when
        // this runs.
        t->zap();
        t->setDeleted(t->append(), true);
        break;
    }
    // Comes after the row changes, so the tags are built over the rows as they finally stand, a
    // placeholder included.
    for (const QString& tag : step.tags)
        t->reindex(tag);
    tx.commit();
}

void run(int yy) {
    Session& s = session();
    db::Database* db = s.database();
    if (!db) throw db::DbError(db::condition::kCannotOpen, QStringLiteral("the data is not open"));
    // The session's own locks, work tables and attachments go first, so that its shared use does
    // not stand in the way of the exclusive one.
    db->releaseAllLocks();
    s.work().closeAll();
    db->detachAll();
    // Both folders are taken for exclusive use before any table is touched: a refusal changes nothing.
    db->attach(Folder::Data, s.pathdata, db::Use::Exclusive);
    // The path is made from the two-digit year, while the attachment is given `yy` itself, the
    // same value runStep() passes when it opens a table.
    db->attach(Folder::Year, yearFolderPath(s.pathdata, twoDigitYear(yy)), db::Use::Exclusive, yy);
    for (const Step& step : steps())
        runStep(*db, step, yy);
}

} // namespace

void delrein() {
    Session& s = session();
    const QString yy = s.y_sele.trimmed();
    const QString question = QStringLiteral("โปรแกรมจะลบข้อมูล ที่สั่งลบไว้ เพื่อกระชับข้อมูล/เรียงลำดับใหม่ "
                                            "เฉพาะปีงบประมาณ %1 เพื่อป้องกันข้อมูลเสียหาย "
                                            "เลือก Cancel ออกไปสำรองข้อมูลเก็บไว้ก่อน "
                                            "เลือก Ok เริ่มกระชับข้อมูล/เรียงลำดับใหม่")
                                 .arg(yy);
    const QString title = QStringLiteral("กระชับข้อมูล/เรียงลำดับใหม่ เฉพาะปีงบประมาณ %1").arg(yy);
    // Cancel at either question returns before any lock, table or folder is touched, so the data
    // stays open as it was.
    if (!s.confirm(QStringLiteral("        ") + question, title)) return;
    if (!s.confirm(QStringLiteral("        ถามอีกครั้ง ! ") + question, QStringLiteral("ถามอีกครั้ง ! ") + title))
        return;

    s.status(QStringLiteral("โปรดรอสักครู่ กำลังจัดกระทำกับข้อมูล"));
    try {
        run(yy.toInt());
    } catch (...) {
        // Back to the shared opening of the data before the error handler reports.
        s.status(QString());
        // An error from opendata() is dropped here so that it does not replace the one that
        // stopped the packing; the `throw` below passes that first error on.
        try {
            opendata();
        } catch (...) {
        }
        throw;
    }
    s.clearScreen();
    s.status(QString());
    // Outside the try block: if reopening fails, its error goes straight to the caller and the box
    // that reports completion is not shown.
    opendata();
    s.inform(QStringLiteral("การกระชับข้อมูล/เรียงลำดับใหม่เสร็จสมบูรณ์   "),
             QStringLiteral("การกระชับข้อมูล/เรียงลำดับใหม่"), Icon::Exclamation);
}

} // namespace mrv
