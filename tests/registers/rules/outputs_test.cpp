// The case export's copy into excel_1 and the cells of both of its files, and the summary's copy into
// excel_skr1, on a year of the export benchmark's cases given the columns they print: against the
// record of what they gave before the copies read only the fields they take (outputs/exports.txt).
#include "registers/caseexport.h"
#include "registers/summary.h"
#include "registers/worktable.h"

#include "cases/caseyear.h"
#include "registers/registers_fixture.h"
#include "support/outputs.h"

namespace mrv::test {
namespace {

using namespace registers;

// Fills the same 2000 cases on every run, with values derived from the record number alone, so the
// copies can be compared with a recorded text. Any change to these formulas changes the expected
// output as well.
class ExportOutputs : public RegistersTest {
protected:
    static constexpr int kCases = 2000;
    void SetUp() override {
        RegistersTest::SetUp();
        {
            db::Database d(in.program);
            // The block closes this connection before open() starts the session, which then finds
            // the year complete and committed.
            d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
            fillCases(d, kYear, kCases, QDate(2023, 10, 2));
            auto m1 = d.table(data::master1(), kYear);
            auto tx = d.transaction();
            for (qint64 r = 1; r <= kCases; ++r) {
                // At most 329 days after 1 October 2023, which is 25 August 2024, so each date
                // stays in the budget year even with the three days added below.
                const QDate request = QDate(2023, 10, 1).addDays(int(r % 330));
                const Decimal amount = Decimal(r * 37) + Decimal("0.25");
                const QString no = QString::number(r);
                // The remainders vary each column at its own pace. Record 26 has no d_note (26 is
                // 2 x 13), daysb1 30 October, ngob 2, kidpasee 1 and amounts 962.25 and 965.25.
                // The runs of blanks put the texts at the positions where the copies look for
                // them. The number that opens skr1 is written by hand, since nothing here
                // renumbers the months.
                m1->write(r,
                          {{QStringLiteral("d_note"), r % 13 == 0 ? QDate() : request},
                           {QStringLiteral("daysb1"), r % 17 == 0 ? QDate() : request.addDays(3)},
                           {QStringLiteral("w_day"), int(r % 45)},
                           {QStringLiteral("story"), QStringLiteral("ขอซื้อวัสดุสำนักงาน รายการที่ ") + no},
                           {QStringLiteral("ran"), QStringLiteral("ร้านสมใจ ") + QString::number(r % 23)},
                           {QStringLiteral("ngob"), int(r % 3)},
                           {QStringLiteral("kidpasee"), r % 2 == 0 ? 1 : 2},
                           {QStringLiteral("totalsum"), amount},
                           {QStringLiteral("total7sum"), amount + Decimal(3)},
                           {QStringLiteral("krongkan"), QString(70, u' ') + QStringLiteral("โครงการที่ ") + no},
                           {QStringLiteral("cr19"), QString(100, u' ') + no + QStringLiteral("/2567")},
                           {QStringLiteral("d_skr"), request},
                           {QStringLiteral("skr1"),
                            QStringLiteral("%1").arg(r % 99, 5) + QStringLiteral("จัดซื้อวัสดุ ") + no},
                           {QStringLiteral("skr2"), QString(120, u' ') + QStringLiteral("      1500.00") +
                                                        QStringLiteral("      1400.00") +
                                                        QStringLiteral("เฉพาะเจาะจง")},
                           {QStringLiteral("skr3"), QStringLiteral("ร้านสมใจ เสนอ ") + no},
                           {QStringLiteral("skr6"), QStringLiteral("ราคาต่ำสุด")}});
            }
            tx.commit();
        }
        open();
    }
};

TEST_F(ExportOutputs, CopiesAndCellsAsRecorded) {
    // The sections are gathered under their names during the test and compared by check() at the
    // very end.
    OutputRecord record(QStringLiteral("tests/registers/rules/outputs/exports.txt"));
    db::Cursor& excel1 = s->work().open(data::excel_1());
    ASSERT_TRUE(copyCases(master1().table(), excel1.table()));
    // Taken before any marking or numbering, so this section holds what the copy alone wrote.
    record.add(QStringLiteral("excel_1"), tableText(excel1.table()));
    markMonth(excel1, DateField::Request, 11);
    numberMarked(excel1, caseOrderTag(CaseOrder::RequestDate));
    for (CaseFile f : {CaseFile::Customer, CaseFile::All}) {
        QString cells;
        for (bool ok = excel1.top(); ok; ok = excel1.next()) {
            // Each kind of cell gets its own sign: text stands bare, whole numbers follow "#" and
            // decimals "$". A 5 that changed from number to text would turn "#5|" into "5|" and
            // show as a difference, although both print alike.
            for (const mrv::SheetCell& c : exportCells(excel1, caseFileFields(f))) {
                if (const QString* t = std::get_if<QString>(&c))
                    cells += *t;
                else if (const qint64* n = std::get_if<qint64>(&c))
                    cells += QStringLiteral("#%1").arg(*n);
                else
                    cells += QStringLiteral("$") + std::get<Decimal>(c).toString();
                cells += u'|';
            }
            cells += u'\n';
        }
        record.add(caseFileBase(f), cells);
    }

    db::Table& skr = workTable(*s->database(), data::excel_skr1());
    master1().setFilter(summaryCases());
    // The second month is written over the rows of the first in the same table, so its section
    // also covers the reuse of rows.
    for (int month : {11, 3}) {
        selectMonth(master1(), month);
        s.desktop.messages.answers = {Answer::Yes}; // the file of the month before replaced
        ASSERT_EQ(exportSummary(master1(), skr), ExportOutcome::Written);
        record.add(QStringLiteral("excel_skr1.%1").arg(month), tableText(skr));
    }
    record.check();
}

} // namespace
} // namespace mrv::test
