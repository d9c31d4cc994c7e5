// The project picker (choice, cancel, its searches, deleted projects left out) and the allocation
// summary print in its three modes: what it hands to the layout, the signature lines, the date box,
// the signer picker, and the page read back from its PDF.
#include "core/numtext.h"
#include "core/printbuffer.h"
#include "core/thaitext.h"
#include "data/prtemp1.h"
#include "report/engine.h"
#include "settings/forms/amountpanel.h"
#include "settings/forms/fjad103.h"
#include "settings/forms/picker.h"
#include "ui/datebox.h"
#include "ui/mastergrid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "allocation_fixture.h"
#include "support/messages.h"
#include "support/viewing.h"

namespace mrv::test {
namespace {

using settings::fjad103;
using settings::Picker;
using settings::SummarySigner;

// --- the project picker

class ProjectPickerTest : public AllocationTest {
protected:
    // The tests place this cursor before the picker opens and look where it stands afterwards.
    db::Cursor& boko() { return cursor(QStringLiteral("boko")); }
    // Runs fjad104 with `act` on its window; answers what fjad104 left behind.
    void pick(std::function<void(Picker*)> act) {
        // Registered before the call, since fjad104() returns only after its window is closed.
        whenModal<Picker>(std::move(act));
        settings::fjad104();
    }
    // Reads the records by making each row current in turn, which also leaves the picker's pointer
    // on the last row.
    static std::vector<qint64> listed(Picker* p) {
        std::vector<qint64> out;
        for (int r = 0; r < p->grid()->rowCount(); ++r) {
            p->grid()->setCurrentCell(r, 0);
            out.push_back(p->grid()->currentRecno());
        }
        return out;
    }
    // Sends a real mouse click to the middle of the cell. The ASSERT leaves only this helper, not
    // the test that called it.
    static void click(Picker* p, int row, int column) {
        ASSERT_TRUE(row < p->grid()->rowCount() && column < p->grid()->columnCount());
        QTest::mouseClick(p->grid()->viewport(), Qt::LeftButton, {},
                          p->grid()->cellRect(row, column).center());
    }
};

// Walks through the three searches in one window and ends with a choice. Changing the option lists
// all live projects again, so each expected list depends on the current box alone.
TEST_F(ProjectPickerTest, SearchesAndAChoiceLeaveBokoOnTheChosenProject) {
    start();
    boko().setShowDeleted(true); // as the allocation forms leave it: deleted projects are still never offered
    boko().go(1);
    pick([&](Picker* p) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("ค้นหา หน่วยงาน/งาน/โครงการ งบจัดสรร"));
        EXPECT_TRUE(p->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(p->option(0)->text(), QStringLiteral("ที่"));
        EXPECT_EQ(p->option(2)->text(), QStringLiteral("ชื่องาน/โครงการ"));
        // The search by department name is in force at the start, and the number box stays hidden
        // until its option is clicked.
        EXPECT_TRUE(p->option(1)->isChecked());
        EXPECT_TRUE(p->searchBox(1)->isVisible());
        EXPECT_FALSE(p->searchBox(0)->isVisible());
        EXPECT_EQ(p->grid()->headerText(2), QStringLiteral("งานฯที่"));
        EXPECT_EQ(p->grid()->headerToolTip(2), QStringLiteral("งาน/โครงการที่"));
        EXPECT_EQ(listed(p), (std::vector<qint64>{1, 2, 3, 5}));

        // The last letter decides: กลุ่มบริหารวิชาการ matches and กลุ่มบริหารทั่วไป does not, so
        // the two live projects of department 2 remain.
        typeText(p->searchBox(1), QStringLiteral("กลุ่มบริหารว"));
        EXPECT_EQ(listed(p), (std::vector<qint64>{2, 3}));
        p->option(2)->click();
        EXPECT_EQ(listed(p), (std::vector<qint64>{1, 2, 3, 5}));
        typeText(p->searchBox(2), QStringLiteral("ด"));
        EXPECT_TRUE(listed(p).empty()); // ดนตรี is deleted
        p->option(0)->click();
        EXPECT_EQ(p->searchBox(0)->width(), 4);
        // The number is that of the department, not of the record: 2 gives records 2 and 3, and
        // further down 3 gives record 5.
        typeText(p->searchBox(0), QStringLiteral("2"));
        EXPECT_EQ(listed(p), (std::vector<qint64>{2, 3}));
        QTest::keyClick(p->searchBox(0), Qt::Key_Backspace);
        EXPECT_EQ(listed(p), (std::vector<qint64>{1, 2, 3, 5})); // an emptied number box lists every project
        typeText(p->searchBox(0), QStringLiteral("3"));
        ASSERT_EQ(listed(p), (std::vector<qint64>{5}));
        // The click on a cell makes the choice and closes the window; the one row left is record
        // 5.
        click(p, 0, 3);
    });
    // The choice is handed back by the position of boko and by the record number in dta(4). The
    // search's filter must be gone, or the caller would go on seeing only part of the projects.
    EXPECT_EQ(boko().recno(), 5);
    EXPECT_TRUE(boko().filter().isEmpty());
    EXPECT_FALSE(boko().modified());
    EXPECT_EQ(s->dta.number(4), Decimal(5));
    EXPECT_EQ(boko().text(QStringLiteral("krongkan")).trimmed(), QStringLiteral("อาคารสถานที่"));
}

TEST_F(ProjectPickerTest, CancelLeavesTheRowOfBefore) {
    start();
    // 0 stands for no record at all: the cursor is then moved past the last one, and a Cancel has
    // to bring it back to that state too.
    for (qint64 before : {3, 0}) {
        SCOPED_TRACE(before);
        if (before)
            boko().go(before);
        else
            boko().bottom(), boko().next(); // at the end
        pick([&](Picker* p) {
            // The search and the pointer moves of listed() come before the Esc, so the old
            // position has to be restored and does not merely happen to remain.
            typeText(p->searchBox(1), QStringLiteral("งบ"));
            EXPECT_EQ(listed(p), (std::vector<qint64>{1}));
            // F9 drops the search and lists the four live projects again.
            QTest::keyClick(p, Qt::Key_F9);
            EXPECT_EQ(listed(p).size(), 4u);
            QTest::keyClick(p, Qt::Key_Escape);
        });
        EXPECT_TRUE(boko().filter().isEmpty());
        if (before) {
            EXPECT_EQ(boko().recno(), before);
            EXPECT_EQ(s->dta.number(4), Decimal(before));
        } else {
            EXPECT_TRUE(boko().eof());
        }
    }
}

// --- the summary print

class SummaryTest : public AllocationTest {
protected:
    // The base set-up runs first, and each test then prints to a file of its own temporary folder.
    void SetUp() override {
        AllocationTest::SetUp();
        pdf = tmp.filePath(QStringLiteral("summary.pdf"));
    }
    // Reads one line of the print buffer prtemp1. Just the trailing blanks come off; leading ones
    // stay, as they belong to the column positions being compared.
    QString line(int n) {
        QString t = cursor(QStringLiteral("prtemp1")).text(QStringLiteral("ln%1").arg(n));
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        return t;
    }
    // Each amount takes 14 places with 2 decimals, 42 for the three, so a comparison covers the
    // alignment as well as the values.
    static QString amounts(const char* a, const char* u, const char* r) {
        return str(Decimal(a), 14, 2) + str(Decimal(u), 14, 2) + str(Decimal(r), 14, 2);
    }
    // The name fills 25 places, so the first amount field begins at the same place on each source
    // line.
    static QString source(const QString& name, const char* a, const char* u, const char* r) {
        return name.leftJustified(25, QLatin1Char(' ')) + amounts(a, u, r);
    }
    // What a print hands over, from the form's boxes as they stand, without printing.
    void fillAllocationSummary() {
        fjad103* f = form_;
        // The prefix settings:: is needed: without it the name would find this member function,
        // which takes no arguments.
        settings::fillAllocationSummary(f->mode(), f->projectShown()->text(), f->dateBox()->date(),
                                        f->signers());
    }
    std::unique_ptr<fjad103> openSummary(int mode) {
        // The form takes its mode from dta(3), so it is set before the form is opened: 1 for a
        // department, 2 for a project, 3 for amounts handed over in dta.
        s->dta(3) = mode;
        auto f = open<fjad103>();
        // The caller owns the form; form_ merely points to it and is valid as long as the returned
        // pointer keeps it alive.
        form_ = f.get();
        return f;
    }
    // The page's lines as they stand, blanks squeezed.
    QStringList layoutLines() {
        QStringList out;
        for (QString l : report::testing::pdfLayoutText(pdf).split(QLatin1Char('\n'))) {
            // Each run of blanks becomes one, so a row of amounts can be looked up as "15,000.00
            // 4,000.50 10,999.50" however wide the gaps on the page are.
            l = l.simplified();
            if (!l.isEmpty()) out << l;
        }
        return out;
    }
    // Gives the first line that contains the piece, or -1. The order checks build on this: once
    // the first index is known to be 0 or more, a later one that is greater was found as well.
    static int indexOf(const QStringList& lines, const QString& piece) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(piece)) return i;
        return -1;
    }
    QString pdf;
    fjad103* form_ = nullptr;
};

// A signature line has 55 places for the opening word, the rank and the dots, 60 for the position,
// and then the name in brackets. A longer rank takes its places from the dots, so the position
// begins at the same place.
TEST_F(SummaryTest, SignatureLinesCountThaiCharacters) {
    struct Case {
        QString rank, position, name, expected;
    };
    const QString pos = QStringLiteral("หัวหน้างานจัดสรรงบประมาณ");
    // ลงชื่อ counts 6, its vowel and tone marks included. Without a rank 49 dots follow (6 + 49 =
    // 55); with a rank of 30 letters it is 6 + 1 + 30 + 18 = 55. Blanks around rank, position and
    // name are dropped.
    const std::vector<Case> cases = {
        {QString(), pos, QStringLiteral(" นายวิชัย มั่นคง "),
         QStringLiteral("ลงชื่อ") + QString(49, u'.') + pos.leftJustified(60, u' ') +
             QStringLiteral("( นายวิชัย มั่นคง )")},
        {QStringLiteral("  ว่าที่ร้อยตรี "), QStringLiteral(" ครู"), QStringLiteral("สมชาย"),
         QStringLiteral("ลงชื่อ ว่าที่ร้อยตรี") + QString(35, u'.') + QStringLiteral("ครู").leftJustified(60, u' ') +
             QStringLiteral("( สมชาย )")},
        {QString(30, u'ก'), QString(), QString(),
         QStringLiteral("ลงชื่อ ") + QString(30, u'ก') + QString(18, u'.') + QString(60, u' ') +
             QStringLiteral("(  )")},
    };
    for (const Case& c : cases) {
        // The signer takes rank, name, position, while the cases list the position before the
        // name.
        const QString got = settings::summarySignatureLine({true, c.rank, c.name, c.position});
        EXPECT_EQ(got, c.expected);
        // Counted from 0, the position stands at places 55 to 114 in each case.
        EXPECT_EQ(got.mid(55, 60).trimmed(), c.position.trimmed());
    }
    EXPECT_EQ(QStringLiteral("ลงชื่อ ว่าที่ร้อยตรี").size() + 35, 55);
}

TEST_F(SummaryTest, DepartmentModePrintsNamedSourcesTotalsOfAllTenAndTheTickedSigners) {
    start();
    // Mode 1 prints the sums kept in bokoso, and no departments form is opened in this test to
    // rebuild them.
    settings::alloc::rebuildAllDepartments();
    // The position of bokoso decides which department is printed.
    cursor(QStringLiteral("bokoso")).go(2);
    auto f = openSummary(1);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("พิมพ์สรุปการใช้งบจัดสรร รวมทุกงาน/โครงการ ในหน่วยงาน"));
    EXPECT_EQ(f->departmentShown()->text(), QStringLiteral("กลุ่มบริหารวิชาการ"));
    EXPECT_EQ(f->projectShown()->text(), QStringLiteral("รวมทุกงาน/โครงการ"));
    EXPECT_EQ(f->dateBox()->text(), datetocw(QDate(2024, 5, 1)));
    // Rows 1 and 2 start without a tick and rows 3 and 4 with one. The test leaves them so, which
    // makes 3 and 4 the signers of this print.
    EXPECT_FALSE(f->tick(1)->isChecked());
    EXPECT_FALSE(f->tick(2)->isChecked());
    EXPECT_TRUE(f->tick(3)->isChecked());
    EXPECT_TRUE(f->tick(4)->isChecked());
    EXPECT_EQ(f->nameBox(3)->text().trimmed(), QStringLiteral("นายวิชัย มั่นคง"));
    EXPECT_EQ(f->positionBox(4)->text(), QStringLiteral("เจ้าหน้าที่การเงิน").leftJustified(60, u' '));
    EXPECT_EQ(f->pickerButton(1)->toolTip(), QStringLiteral("เลือกจาก บุคลากร"));

    // The print buffer and the dta slots can still be read after the print, so the checks look
    // first at what was handed over and then at the page.
    ASSERT_TRUE(f->print(report::Target::Pdf, pdf));
    EXPECT_TRUE(f->isVisible());
    // Source 4 has amounts but no name: no line of its own, yet in the totals.
    EXPECT_EQ(line(0), amounts("17340.00", "4610.50", "12729.50"));
    EXPECT_EQ(line(1), source(QStringLiteral("เงินงบประมาณ"), "15000.00", "4000.50", "10999.50"));
    EXPECT_EQ(line(2), source(QStringLiteral("เงินอุดหนุน"), "2000.00", "500.00", "1500.00"));
    EXPECT_EQ(line(3), source(QStringLiteral("เงินรายได้สถานศึกษา"), "300.00", "100.00", "200.00"));
    for (int n = 4; n <= 10; ++n)
        EXPECT_EQ(line(n), QString()) << n;
    EXPECT_EQ(line(11),
              settings::summarySignatureLine(
                  {true, {}, QStringLiteral("นายวิชัย มั่นคง"), QStringLiteral("หัวหน้างานจัดสรรงบประมาณ")}));
    EXPECT_EQ(line(12),
              settings::summarySignatureLine({true, QStringLiteral("นาง"), QStringLiteral("วันดี ประหยัด"),
                                              QStringLiteral("เจ้าหน้าที่การเงิน")}));
    EXPECT_EQ(line(13), QString());
    EXPECT_EQ(s->dta.text(11), QStringLiteral("กลุ่มบริหารวิชาการ"));
    EXPECT_EQ(s->dta.text(16), QStringLiteral("รวมทุกงาน/โครงการ"));
    // The year is the Buddhist one: 2024 + 543 = 2567.
    EXPECT_EQ(s->dta.text(34), QStringLiteral("1 พฤษภาคม 2567"));

    // The page: heading and date above the sources, the totals below them, the signers last.
    const QString raw = report::testing::pdfText(pdf);
    EXPECT_EQ(report::testing::pdfPages(pdf), 1);
    for (const char* t :
         {"สรุปการใช้งบจัดสรร", "กลุ่มบริหารวิชาการ", "รวมทุกงาน/โครงการ", "1 พฤษภาคม 2567", "เงินรายได้สถานศึกษา",
          "( นายวิชัย มั่นคง )", "หัวหน้างานจัดสรรงบประมาณ", "ลงชื่อ นาง", "( วันดี ประหยัด )"})
        EXPECT_TRUE(raw.contains(QString::fromUtf8(t))) << t;
    const QStringList lines = layoutLines();
    const int budget = indexOf(lines, QStringLiteral("15,000.00 4,000.50 10,999.50"));
    const int subsidy = indexOf(lines, QStringLiteral("2,000.00 500.00 1,500.00"));
    const int income = indexOf(lines, QStringLiteral("300.00 100.00 200.00"));
    const int total = indexOf(lines, QStringLiteral("17,340.00 4,610.50 12,729.50"));
    const int dots = indexOf(lines, QString(20, u'.'));
    ASSERT_GE(budget, 0);
    EXPECT_GT(subsidy, budget);
    EXPECT_GT(income, subsidy);
    EXPECT_GT(total, income);
    EXPECT_GT(dots, total);
    // Both signature blocks side by side.
    int blocks = 0;
    // The two signers share one line of the page, so it must hold two separate runs of at least 20
    // dots.
    for (auto it = QRegularExpression(QStringLiteral("\\.{20,}")).globalMatch(lines[dots]); it.hasNext();
         it.next())
        ++blocks;
    EXPECT_EQ(blocks, 2);
    const int names = indexOf(lines, QStringLiteral("( วันดี ประหยัด )"));
    EXPECT_GT(names, dots);
    EXPECT_LE(names, dots + 2);
    // Copies kept for looking at; no check depends on them.
    report::testing::keepForViewing(pdf, QStringLiteral("alloc_rejad101_mode1"));
    report::testing::pdfToPng(pdf, 1, viewingPath(QStringLiteral("alloc_rejad101_mode1_r60")), 60);
}

TEST_F(SummaryTest, ProjectModeAndTheSignerRowsThatAreTicked) {
    start();
    // In mode 2 the position of boko selects the project, and the department shown is the one it
    // belongs to.
    cursor(QStringLiteral("boko")).go(3);
    auto f = openSummary(2);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("พิมพ์สรุปการใช้งบจัดสรร เฉพาะงาน/โครงการ"));
    EXPECT_EQ(f->departmentShown()->text(), QStringLiteral("กลุ่มบริหารวิชาการ"));
    EXPECT_EQ(f->projectShown()->text(), QStringLiteral("คอมพิวเตอร์"));

    // Row 3 unticked: row 4 moves up to line 11.
    f->tick(3)->setChecked(false);
    ASSERT_TRUE(f->print(report::Target::Pdf, pdf));
    // Source 4 shows up only in the totals: 10,000.00 + 40.00 = 10,040.00 allocated and 2,500.50 +
    // 10.00 = 2,510.50 used.
    EXPECT_EQ(line(0), amounts("10040.00", "2510.50", "7529.50"));
    EXPECT_EQ(line(1), source(QStringLiteral("เงินงบประมาณ"), "10000.00", "2500.50", "7499.50"));
    // A named source without amounts still gets its line, with zeros: the name decides, not the
    // amount.
    EXPECT_EQ(line(2), source(QStringLiteral("เงินอุดหนุน"), "0", "0", "0"));
    EXPECT_TRUE(line(11).startsWith(QStringLiteral("ลงชื่อ นาง.")));
    EXPECT_EQ(line(12), QString());
    EXPECT_EQ(s->dta.text(16), QStringLiteral("คอมพิวเตอร์"));

    // Row 1 typed by hand and ticked: rows 1 and 4 on lines 11 and 12.
    f->tick(1)->setChecked(true);
    // Each box is left for the next one, so that the entry is completed as when a user moves along
    // the row.
    enterAndLeave(f->rankBox(1), QStringLiteral("ว่าที่ร้อยตรี"), f->nameBox(1));
    enterAndLeave(f->nameBox(1), QStringLiteral("สมชาย ใจดี"), f->positionBox(1));
    enterAndLeave(f->positionBox(1), QStringLiteral("ผู้อำนวยการโรงเรียน"), f->rankBox(2));
    // A second print from the same form: its lines have to replace those of the first, and row 1
    // now comes before row 4.
    ASSERT_TRUE(f->print(report::Target::Pdf, pdf));
    EXPECT_EQ(line(11),
              settings::summarySignatureLine({true, QStringLiteral("ว่าที่ร้อยตรี"), QStringLiteral("สมชาย ใจดี"),
                                              QStringLiteral("ผู้อำนวยการโรงเรียน")}));
    EXPECT_TRUE(line(12).startsWith(QStringLiteral("ลงชื่อ นาง.")));
    EXPECT_EQ(line(13), QString());
    const QStringList lines = layoutLines();
    const int budget = indexOf(lines, QStringLiteral("10,000.00 2,500.50 7,499.50"));
    const int total = indexOf(lines, QStringLiteral("10,040.00 2,510.50 7,529.50"));
    const int subsidy = indexOf(lines, QStringLiteral("0.00 0.00 0.00"));
    ASSERT_GE(budget, 0);
    EXPECT_GT(subsidy, budget);
    EXPECT_GT(total, subsidy);
    EXPECT_GT(indexOf(lines, QString(20, u'.')), total);
    const QString raw = report::testing::pdfText(pdf);
    EXPECT_TRUE(raw.contains(QStringLiteral("( สมชาย ใจดี )")));
    EXPECT_TRUE(raw.contains(QStringLiteral("คอมพิวเตอร์")));
    // Row 3 is still unticked, so its signer must not appear anywhere on the page.
    EXPECT_FALSE(raw.contains(QStringLiteral("นายวิชัย")));
}

// Mode 3 takes its amounts from dta and not from the tables: slots 21 to 25 carry the department's
// number, its name and the three totals, and the slots after them the ten sources.
TEST_F(SummaryTest, HandedOverModePrintsTheSlotsAsTheyCame) {
    // All ten sources are named, so each one gets a line and a slot matched to the wrong source
    // would show.
    QStringList names;
    for (int n = 1; n <= 10; ++n)
        names << QStringLiteral("แหล่งเงิน %1").arg(n);
    start(names);
    // One slot packs three amounts into a single text, 20 places each.
    auto slot = [](const QString& a, const QString& u, const QString& r) {
        return str(Decimal(a), 20, 2) + str(Decimal(u), 20, 2) + str(Decimal(r), 20, 2);
    };
    s->dta(21) = Decimal(7);
    s->dta(22) = QStringLiteral("  กลุ่มบริหารงบประมาณ  ");
    s->dta(23) = Decimal("5500.00");
    s->dta(24) = Decimal("1200.25");
    s->dta(25) = Decimal("4299.75");
    // Source n sits in dta(25 + n), which puts source 8 in dta(33). Sources 9 and 10 follow in 35
    // and 36, because 34 is passed over; that slot takes the printed date.
    for (int n = 1; n <= 8; ++n)
        s->dta(25 + n) = slot(QString::number(n * 100), "10.00", "1.00");
    s->dta(34) = slot("999", "999", "999"); // carries no source
    s->dta(35) = slot("900.00", "90.00", "810.00");
    // The remaining amount is printed as handed over, not computed.
    s->dta(36) = slot("1000.00", "300.00", "999.00");
    auto f = openSummary(3);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("พิมพ์สรุปการใช้งบจัดสรร รวมทุกงาน/โครงการ ในหน่วยงาน"));
    // The form drops just the trailing blanks of the name, while the name handed to the print in
    // dta(11) has lost the leading ones too.
    EXPECT_EQ(f->departmentShown()->text(), QStringLiteral("  กลุ่มบริหารงบประมาณ"));
    ASSERT_TRUE(f->print(report::Target::Pdf, pdf));
    // The totals are those handed over in slots 23 to 25. The used amounts of the sources add up
    // to 80.00 + 90.00 + 300.00 = 470.00, not 1,200.25, so a total summed from the sources would
    // be noticed here.
    EXPECT_EQ(line(0), amounts("5500.00", "1200.25", "4299.75"));
    EXPECT_EQ(line(1), source(QStringLiteral("แหล่งเงิน 1"), "100.00", "10.00", "1.00"));
    EXPECT_EQ(line(8), source(QStringLiteral("แหล่งเงิน 8"), "800.00", "10.00", "1.00"));
    EXPECT_EQ(line(9), source(QStringLiteral("แหล่งเงิน 9"), "900.00", "90.00", "810.00"));
    EXPECT_EQ(line(10), source(QStringLiteral("แหล่งเงิน 10"), "1000.00", "300.00", "999.00"));
    EXPECT_EQ(s->dta.text(11), QStringLiteral("กลุ่มบริหารงบประมาณ"));
    // Ten sources, the totals and four signers still make one page.
    for (int row : {1, 2})
        f->tick(row)->setChecked(true);
    ASSERT_TRUE(f->print(report::Target::Pdf, pdf));
    EXPECT_EQ(report::testing::pdfPages(pdf), 1);
    const QStringList lines = layoutLines();
    EXPECT_GE(indexOf(lines, QStringLiteral("1,000.00 300.00 999.00")), 0);
    const int total = indexOf(lines, QStringLiteral("5,500.00 1,200.25 4,299.75"));
    EXPECT_GT(total, indexOf(lines, QStringLiteral("1,000.00 300.00 999.00")));
    const QString raw = report::testing::pdfText(pdf);
    // The opening word stands once in each signature, so four of them mean four signers on the
    // page.
    EXPECT_EQ(raw.count(QStringLiteral("ลงชื่อ")), 4);
    report::testing::keepForViewing(pdf, QStringLiteral("alloc_rejad101_mode3"));
}

// The box has two forms of text: that of datetocw() at rest, and day/month/year while it has the
// focus. What was typed is checked when the box is left.
TEST_F(SummaryTest, DateBoxRefusesAnImpossibleDate) {
    start();
    cursor(QStringLiteral("bokoso")).go(1);
    auto f = openSummary(1);
    const QString before = f->dateBox()->text();
    // The focus goes elsewhere first, so that the next line really enters the box. Entering it
    // switches the text and leaves the old one in dta(4).
    f->tick(1)->setFocus(Qt::TabFocusReason);
    f->dateBox()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(s->dta.text(4), before);
    EXPECT_EQ(f->dateBox()->text(), QStringLiteral("01/05/2567"));
    f->dateBox()->selectAll();
    // Means 31 February 2561, a day that does not exist. Just the eight digits are typed, without
    // the slashes.
    typeText(f->dateBox(), QStringLiteral("31022561"));
    f->tick(1)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(messageCount(), 1u);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง กรุณากำหนดใหม่"),
                                          .title = QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง"),
                                          .icon = Icon::Stop}));
    // The refused entry leaves no trace: the text and the date are both those of before.
    EXPECT_EQ(f->dateBox()->text(), before);
    EXPECT_EQ(f->dateBox()->date(), QDate(2024, 5, 1));

    f->dateBox()->setFocus(Qt::MouseFocusReason);
    f->dateBox()->selectAll();
    typeText(f->dateBox(), QStringLiteral("01102560"));
    f->tick(1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(messageCount(), 1u);
    // 2560 in the box is 2560 - 543 = 2017 in the QDate.
    EXPECT_EQ(f->dateBox()->date(), QDate(2017, 10, 1));
    EXPECT_EQ(f->dateBox()->text(), datetocw(QDate(2017, 10, 1)));
    fillAllocationSummary();
    EXPECT_EQ(s->dta.text(34), QStringLiteral("1 ตุลาคม 2560"));
    // The server's date put back in the middle of typing stays when the box is left.
    f->tick(1)->setFocus(Qt::TabFocusReason);
    f->dateBox()->setFocus(Qt::MouseFocusReason);
    // click() does not move the focus, so the box is still being edited and shows the date with
    // slashes. Leaving it afterwards must neither bring back the October date nor show a message.
    f->todayButton()->click();
    EXPECT_EQ(f->dateBox()->text(), QStringLiteral("01/05/2567"));
    f->tick(1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f->dateBox()->date(), QDate(2024, 5, 1));
    EXPECT_EQ(f->dateBox()->text(), datetocw(QDate(2024, 5, 1)));
    EXPECT_EQ(messageCount(), 1u);
}

TEST_F(SummaryTest, SignerPickerTicksTheRowAndLeavesDeletedPersonnelAsTheCallerHadThem) {
    start();
    cursor(QStringLiteral("bokoso")).go(1);
    db::Cursor& namebu = cursor(QStringLiteral("namebu"));
    // The picker has to hide deleted personnel itself and then put the caller's setting back, so
    // the setting is turned on here and read both inside the window and after it.
    namebu.setShowDeleted(true);
    auto f = openSummary(1);
    struct Case {
        bool choose;
        QString rank, name, position;
    };
    // The Cancel comes first, while the boxes of row 1 are still blank, so blank fields are the
    // right result for it.
    for (const Case& c :
         {Case{false, {}, {}, {}}, Case{true, QStringLiteral("ว่าที่ร้อยตรี"), QStringLiteral("สมชาย ใจดี"),
                                        QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว")}}) {
        SCOPED_TRACE(c.choose);
        // Unticked in each pass, so that a tick found afterwards comes from the picker button.
        f->tick(1)->setChecked(false);
        bool hidden = false;
        whenModal<Picker>([&](Picker* p) {
            // Has to be read while the window is open; once it is closed the caller's setting is
            // back.
            hidden = !namebu.showsDeleted();
            if (c.choose)
                p->chooseCell(0, p->columnOf(QStringLiteral("point")));
            else
                QTest::keyClick(p, Qt::Key_Escape);
        });
        f->pickerButton(1)->click();
        EXPECT_TRUE(hidden);
        EXPECT_TRUE(namebu.showsDeleted());
        // The row is ticked after a Cancel as well as after a choice.
        EXPECT_TRUE(f->tick(1)->isChecked());
        EXPECT_EQ(f->rankBox(1)->text().trimmed(), c.rank);
        EXPECT_EQ(f->nameBox(1)->text().trimmed(), c.name);
        EXPECT_EQ(f->positionBox(1)->text().trimmed(), c.position);
    }
}

TEST_F(SummaryTest, PaperSizeQuestionOpensThePrinterManualOnNo) {
    start();
    cursor(QStringLiteral("bokoso")).go(1);
    // The manual must exist as a file, but an empty one will do, because only the request to open
    // it is looked at.
    QDir(in.program).mkpath(QStringLiteral("manuals"));
    QFile manual(in.program + QStringLiteral("/manuals/Printer.pdf"));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    auto f = openSummary(1);
    // One answer for each F7, used in this order: Yes for the first, which opens nothing, and No
    // for the second, which opens the manual.
    answer({Answer::Yes, Answer::No});
    QTest::keyClick(f.get(), Qt::Key_F7);
    EXPECT_TRUE(s.desktop.shell.opened.empty());
    EXPECT_EQ(lastMessage().text,
              QString(8, u' ') + QStringLiteral("กำหนด Setting Printer ขนาดกระดาษ A4 หรือ กว้าง=21 ซม. "
                                                "สูง=29.7 ซม. พิมพ์แนวตั้ง คลิก No แสดงการตั้งเครื่องพิมพ์"));
    EXPECT_TRUE(isMessage(lastMessage(), {.title = QStringLiteral("ขนาดกระดาษ"), .buttons = Buttons::YesNo}));
    QTest::keyClick(f.get(), Qt::Key_F7);
    ASSERT_EQ(s.desktop.shell.opened.size(), 1u);
    // Compared by its end alone, as the path before it depends on the program folder of the run.
    EXPECT_TRUE(s.desktop.shell.opened[0].toLocalFile().endsWith(QStringLiteral("Printer.pdf")));
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

} // namespace
} // namespace mrv::test
