// The cross-year asset report on the benchmark's forty year folders (fewer assets a year): the lines
// each kind of report writes into subsum over the whole range and over one year, its rows reused from
// one build to the next, against the record of what the report gave before its reads and writes
// changed (outputs/crossyear.txt).
#include "assets/crossyear.h"

#include "core/session.h"
#include "core/workdata.h"
#include "data/subsum.h"
#include "db/database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "crossyeardata.h"
#include "support/outputs.h"
#include "support/scripted.h"

namespace mrv::test {
namespace {

TEST(CrossYearOutputs, ReportsOfEachKindAsRecorded) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString data = tmp.filePath(QStringLiteral("DATA")),
                  program = tmp.filePath(QStringLiteral("program"));
    CrossYearData years;
    years.assets = 60;
    years.makeFolders(data, program);
    TestSession s;
    s->pathdata = data;
    s->setDatabase(std::make_unique<db::Database>(program));
    s->database()->attach(db::Folder::Data, data, db::Use::Shared);
    years.fill(*s->database(), data);
    s->work().open(data::subsum());

    OutputRecord record(QStringLiteral("tests/assets/rules/outputs/crossyear.txt"));
    struct Build {
        const char* name;
        int kind, first, last;
    };
    // Each kind over the range, a kind over one year (a shorter report over the longer one's rows),
    // and the first again.
    for (const Build& b :
         {Build{"onbooks", 1, 2560, 2599}, Build{"offbooks", 2, 2560, 2599}, Build{"disposed", 3, 2560, 2599},
          Build{"onbooks.2575", 1, 2575, 2575}, Build{"onbooks.again", 1, 2560, 2599}}) {
        const assets::ReportBuilt built = assets::buildCrossYear(b.kind, b.first, b.last);
        record.add(
            QString::fromLatin1(b.name),
            QStringLiteral("%1 pages %2 lines %3\n").arg(built.title).arg(built.pages).arg(built.lines) +
                tableText(s->work()[QStringLiteral("subsum")].table()));
    }
    record.check();
}

} // namespace
} // namespace mrv::test
