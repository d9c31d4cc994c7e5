// What the committee, letter, small-purchase and advance forms show on their pages as the user
// meets them, offscreen: titles, units after amounts, headings and signing lines, the print page's
// page-number line with its flag, and the tables whose heads stand over their columns.
#include "shownform.h"

#include "core/formregistry.h"
#include "documents/advances/advances.h"
#include "documents/approvals/approvals.h"
#include "documents/forms/documentform.h"
#include "documents/forms/register.h"
#include "documents/letters/letters.h"
#include "documents/small_purchase/smallpurchase.h"
#include "documents/specifications/specifications.h"
#include "ui/pageframe.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <climits>

#include "support/formdriving.h"
#include "support/screenline.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

const QString kDots95 = QString(95, u'.');
const QString kDots101 = QString(101, u'.');

class FormWordingTest : public ShownFormTest {
protected:
    DocumentForm& show(const DocumentDef& def, Kind kind = Kind::Purchase, int lines = 3) {
        newCaseWithLines(kind, lines);
        return ShownFormTest::show(def);
    }
    // A page in front, laid out as the user sees it.
    QWidget* page(int n) {
        form->pages()->showPage(n);
        QApplication::processEvents();
        return form->pages()->page(n);
    }
    // The labels of a page that show and read `text` exactly.
    std::vector<const QLabel*> shown(int n, const QString& text) {
        std::vector<const QLabel*> out;
        QWidget* p = form->pages()->page(n);
        for (const QLabel* l : p->findChildren<QLabel*>())
            if (l->text() == text && l->isVisibleTo(p)) out.push_back(l);
        return out;
    }
    QString labels(int n) {
        QStringList out;
        for (const QLabel* l : form->pages()->page(n)->findChildren<QLabel*>())
            out << l->text();
        return out.join(u'|');
    }
    // Where a widget stands on its page.
    QRect at(const QWidget* w, int n) { return QRect(w->mapTo(form->pages()->page(n), QPoint()), w->size()); }
};

// Every wording that these forms' pages were without, on the page that shows it, for a purchase
// and for a hire where the wording is one for both.
TEST_F(FormWordingTest, EachFormShowsTheWordingOfItsPages) {
    start();
    struct Case {
        const DocumentDef* def;
        int page; // -1: the save/print page
        QString text;
        int times = 1; // labels that read so on the page
    };
    const QString baht = QStringLiteral("บาท");
    const Case cases[] = {
        {&specifications::f2bj3(), 0, QStringLiteral("รายละเอียดประกอบตารางแสดงวงเงินราคากลาง")},
        {&specifications::f2bj3(), -1, QStringLiteral("เลขหน้า") + QString(36, u'.')},
        {&specifications::f2bj4(), -1, QStringLiteral("รายละเอียดการพิมพ์")},
        {&specifications::f2bj4(), -1, QStringLiteral("เลขหน้า") + QString(33, u'.')},
        {&specifications::f2tang(), 0, QStringLiteral("  ดังนี้")},
        {&letters::f2song1(), 1, baht, 5},
        {&letters::f2qua1(), -1, QStringLiteral("หมายเหตุ")},
        {&letters::f4other1(), 1, QStringLiteral("ประเภทภาษี")},
        {&letters::f4other1(), 1, QStringLiteral("ประเภทเงินที่ได้จ่าย")},
        {&letters::f4other1(), 1, QStringLiteral("วัน เดือน ปีที่จ่าย")},
        {&letters::f4other1(), 1, QStringLiteral("จำนวนเงินได้")},
        {&letters::f4other1(), 1, QStringLiteral("ภาษี")},
        {&letters::f4other1(), 2, QStringLiteral("จำนวนเงิน")},
        {&small_purchase::f3_1(), 0, QStringLiteral("บาท  รายละเอียดดังแนบ")},
        {&small_purchase::f3_1(), 0, QStringLiteral("(ทั้งหมด)")},
        {&small_purchase::f3_1(), 0, baht},
        {&small_purchase::f3_1(), 0, QStringLiteral("(เฉพาะครั้งนี้)")},
        {&small_purchase::f3_1(), 1, QStringLiteral("8. ข้อเสนออื่น ๆ  มอบหมายให้")},
        {&small_purchase::f3_2(), 0, QStringLiteral("จำนวนเงิน/วงเงินงบประมาณฯ")},
        {&small_purchase::f3_2(), 0, QStringLiteral("(ทั้งหมด)")},
        {&small_purchase::f3_2(), 0, baht},
        {&small_purchase::f3_2(), 0, QStringLiteral("(เฉพาะครั้งนี้)")},
        {&small_purchase::f3_9(), 0,
         QStringLiteral("3. รายการ  จำนวน  และจำนวนเงินที่ได้จัดซื้อ ") + QString(114, u'.')},
        {&small_purchase::f3_10(), 2, QStringLiteral("เห็นชอบ")},
        {&small_purchase::f3_10(), 2, QStringLiteral("อนุมัติ")},
        {&small_purchase::f3_10(), 2, QStringLiteral("ลงชื่อ") + kDots95},
        {&advances::f3_3(), 0, baht, 2},
        {&advances::f3_3(), 1, baht},
        {&advances::f3_4(), 1, baht},
        {&advances::f3_5(), 0, QStringLiteral("จำนวนเงิน/วงเงินงบประมาณฯ")},
        {&advances::f3_5(), 0, QStringLiteral(")")},
        {&advances::f3_6(), 0, QStringLiteral("ลงชื่อ") + kDots101 + QStringLiteral("ผู้ยืม      วันที่")},
        {&advances::f3_6(), 0,
         QStringLiteral(
             "ข้าพเจ้าสัญญาว่าจะปฏิบัติการตามระเบียบของทางราชการทุกประการ  และจะนำใบสำคัญคู่จ่ายที่ถูกต้องพร้อมทั้งเงินเหลือจ่าย  "
             "(ถ้ามี)  ส่งใช้คืนภายในกำหนดไว้ในระเบียบการเบิกจ่ายเงินจากคลัง")},
        {&advances::f3_6(), 2, QStringLiteral("ลงชื่อ") + kDots101 + QStringLiteral("เจ้าหน้าที่ฯ  วันที่")},
        {&advances::f3_6(), 2, QStringLiteral("ลงชื่อ") + kDots101 + QStringLiteral("ผู้อนุมัติ  วันที่")},
        {&advances::f3_6(), 2, QStringLiteral("ลงชื่อ") + kDots101 + QStringLiteral("ผู้รับเงิน  วันที่")},
        {&advances::f3_6(), 2, baht, 2},
        {&advances::f3_6(), 2, QStringLiteral("บาท  ไปเป็นการถูกต้องแล้ว")},
        {&advances::f3_6(), 4,
         QStringLiteral(
             "และ Page บันทึก/พิมพ์ F5 หน้า 2 เป็นรายการส่งใช้เงินยืม ให้ทำงานที่ Page หน้า 2 รายการส่งใช้เงินยืม F6 "
             "(ทำงาน Page นี้ Page เดียว) ข้อมูล")},
        {&advances::f3_6(), 4, QStringLiteral("ข้อมูลทั้ง 2 หน้า ไม่เกี่ยวข้องกัน")},
    };
    for (const Case& c : cases)
        for (const Kind kind : {Kind::Purchase, Kind::Hire}) {
            // The small-purchase and advance forms are a purchase's.
            if (kind == Kind::Hire && c.def->name.startsWith(u"f3_")) continue;
            SCOPED_TRACE(c.def->name.toStdString() + " " + c.text.toStdString() +
                         (kind == Kind::Hire ? " hire" : ""));
            show(*c.def, kind);
            const int n = c.page < 0 ? c.def->savePage() : c.page;
            page(n);
            EXPECT_EQ(int(shown(n, c.text).size()), c.times) << labels(n).toStdString();
            form.reset();
        }
}

// The form's own title line stands on every page of the supporting documents, as over the pages.
TEST_F(FormWordingTest, TheSupportingDocumentsTitleLineShowsOnEveryPage) {
    start();
    show(letters::f4other1());
    for (int n = 0; n < form->pages()->count(); ++n) {
        SCOPED_TRACE(n);
        page(n);
        EXPECT_EQ(shown(n, QStringLiteral("หลักฐานอื่นๆนี้  สร้างเพื่ออำนวยความสะดวก  ข้อมูลไม่ได้บันทึกจัดเก็บ  "
                                          "ให้จัดทำจนถึงพิมพ์ออกกระดาษ"))
                      .size(),
                  1u);
    }
}

// The loan contract's borrower signs once: the signing line names the borrower and the date in one
// label, and the borrower's boxes keep the sentence "ข้าพเจ้า ... ตำแหน่ง ..." without a second "ผู้ยืม".
TEST_F(FormWordingTest, TheLoanContractNamesTheBorrowerOnceOnItsSigningLine) {
    start();
    DocumentForm& f = show(advances::f3_6());
    QWidget* p1 = page(0);
    int naming = 0;
    for (const QLabel* l : p1->findChildren<QLabel*>())
        if (l->isVisibleTo(p1)) naming += int(l->text().count(QStringLiteral("ผู้ยืม")));
    // The signing line's, and the two help lines' "สัญญาการยืมเงิน" do not name the borrower.
    EXPECT_EQ(naming, 1) << labels(0).toStdString();
    const std::vector<const QLabel*> line =
        shown(0, QStringLiteral("ลงชื่อ") + kDots101 + QStringLiteral("ผู้ยืม      วันที่"));
    ASSERT_EQ(line.size(), 1u);
    QWidget* date = f.box(QStringLiteral("borrower_date"));
    ASSERT_TRUE(date);
    // The date follows its signing line on that line.
    EXPECT_EQ(date->parentWidget(), line.front()->parentWidget());
    EXPECT_GT(at(date, 0).left(), at(line.front(), 0).left());
    // The borrower's boxes come after "ข้าพเจ้า", above the signing line.
    const std::vector<const QLabel*> me = shown(0, QStringLiteral("ข้าพเจ้า"));
    ASSERT_EQ(me.size(), 1u);
    EXPECT_EQ(f.box(QStringLiteral("borrower_rank"))->parentWidget(), me.front()->parentWidget());
    EXPECT_LT(at(f.box(QStringLiteral("borrower_rank")), 0).top(), at(date, 0).top());
}

// The director of the purchase summary's attachment signs under "เห็นชอบ" and "อนุมัติ": the
// signing line heads his rank and name.
TEST_F(FormWordingTest, TheAttachmentsDirectorSignsOnHisOwnLineUnderHisWords) {
    start();
    DocumentForm& f = show(small_purchase::f3_10());
    page(2);
    const std::vector<const QLabel*> approve = shown(2, QStringLiteral("อนุมัติ"));
    ASSERT_EQ(approve.size(), 1u);
    QWidget* rank = f.box(QStringLiteral("director_rank"));
    ASSERT_TRUE(rank);
    const QLabel* line = nullptr;
    for (const QLabel* l : shown(2, QStringLiteral("ลงชื่อ") + kDots95))
        if (l->parentWidget() == rank->parentWidget()) line = l;
    ASSERT_TRUE(line) << labels(2).toStdString();
    EXPECT_LT(at(approve.front(), 2).top(), at(line, 2).top());
    EXPECT_TRUE(shown(2, QStringLiteral("เห็นชอบ  อนุมัติ")).empty());
}

// A signature's name stands between "(" and ")" as its paper prints it, the rank inside them too
// where the Part puts it there; what stands by the name follows the ")". Blocks that sign by a
// bare name keep none.
TEST_F(FormWordingTest, SignaturesBracketTheirNameAsTheirPapersDo) {
    start();
    enum Bracket { None, Name, RankAndName };
    struct Case {
        const DocumentDef* def;
        int page;
        const char *rank, *name;
        Bracket bracket;
    };
    const Case cases[] = {
        {&specifications::f2klang(), 1, "officer_rank", "officer_name", Name},
        {&specifications::f2klang(), 1, "director_rank", "director_name", Name},
        {&specifications::f2bj4(), 0, "officer_rank", "officer_name", RankAndName},
        {&specifications::f2tang(), 0, "director_rank", "director_name", Name},
        {&specifications::f2tang(), 0, "member1_rank", "member1_name", None},
        {&letters::f2song1(), 1, "director_rank", "director_name", Name},
        {&letters::f4other1(), 0, "rank1", "name1", None},
        {&small_purchase::f3_1(), 1, "officer_rank", "officer_name", RankAndName},
        {&small_purchase::f3_9(), 1, "director_rank", "director_name", Name},
        {&advances::f3_3(), 1, "payer_rank", "payer_name", RankAndName},
        {&advances::f3_5(), 1, "borrower_rank", "borrower_name", RankAndName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString() + " " + c.name);
        DocumentForm& f = show(*c.def);
        page(c.page);
        QWidget* rank = f.box(QString::fromLatin1(c.rank));
        QWidget* name = f.box(QString::fromLatin1(c.name));
        ASSERT_TRUE(rank && name);
        const QRect r = at(rank, c.page), n = at(name, c.page);
        const QLabel *open = nullptr, *close = nullptr;
        for (const QLabel* l : name->parentWidget()->findChildren<QLabel*>()) {
            if (l->text() == u"(") open = l;
            if (l->text() == u")") close = l;
        }
        if (c.bracket == None) {
            EXPECT_FALSE(open || close);
            form.reset();
            continue;
        }
        ASSERT_TRUE(open && close);
        const QRect o = at(open, c.page), e = at(close, c.page);
        EXPECT_LE(std::abs(o.center().y() - n.center().y()), 2);
        EXPECT_LE(std::abs(e.center().y() - n.center().y()), 2);
        EXPECT_LT(o.right(), (c.bracket == RankAndName ? r : n).left());
        if (c.bracket == Name) {
            EXPECT_GT(o.left(), r.right());
        }
        EXPECT_GT(e.left(), n.right());
        // Its pickers and list after the ")".
        for (const QWidget* beside : name->parentWidget()->findChildren<QAbstractButton*>())
            if (beside->isVisibleTo(&f) && at(beside, c.page).left() > n.left()) {
                EXPECT_GT(at(beside, c.page).left(), e.right());
            }
        form.reset();
    }
}

// The page-number flag of the item attachments' print page stands by "เลขหน้า....", under
// "รายละเอียดการพิมพ์"; the request report's VAT flag is under that heading too.
TEST_F(FormWordingTest, ThePageNumberFlagStandsByItsLineUnderTheDetailsOfThePrint) {
    start();
    struct Case {
        const DocumentDef* def;
        int pageFlag, dots;
        int vatFlag; // 0: its flag stands elsewhere
    };
    const Case cases[] = {{&specifications::f2bj3(), 4, 36, 0}, {&specifications::f2bj4(), 14, 33, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString());
        DocumentForm& f = show(*c.def);
        const int n = c.def->savePage();
        page(n);
        const std::vector<const QLabel*> heading = shown(n, QStringLiteral("รายละเอียดการพิมพ์"));
        const std::vector<const QLabel*> line = shown(n, QStringLiteral("เลขหน้า") + QString(c.dots, u'.'));
        ASSERT_EQ(heading.size(), 1u);
        ASSERT_EQ(line.size(), 1u);
        QCheckBox* flag = f.flag(c.pageFlag);
        ASSERT_TRUE(flag);
        EXPECT_EQ(flag->text(), QStringLiteral("พิมพ์เลขหน้า"));
        EXPECT_EQ(flag->parentWidget(), line.front()->parentWidget());
        EXPECT_LT(at(flag, n).left(), at(line.front(), n).left());
        EXPECT_GT(at(flag, n).top(), at(heading.front(), n).top());
        if (c.vatFlag) {
            QCheckBox* vat = f.flag(c.vatFlag);
            ASSERT_TRUE(vat);
            EXPECT_EQ(vat->text(), QStringLiteral("พิมพ์ภาษีมูลค่าเพิ่ม"));
            EXPECT_GT(at(vat, n).top(), at(heading.front(), n).top());
            EXPECT_LT(at(vat, n).top(), at(flag, n).top());
        }
        form.reset();
    }
}

// The small-purchase print pages name each printed extra and tick it with "พิมพ์" after the name.
TEST_F(FormWordingTest, TheSmallPurchasePrintPagesNameEachExtraBeforeItsCheckBox) {
    start();
    struct Case {
        const DocumentDef* def;
        std::vector<std::pair<const char*, QString>> extras; // check box, its name
    };
    const QString vat = QStringLiteral("ภาษีมูลค่าเพิ่ม"), numbers = QStringLiteral("เลขหน้า");
    const Case cases[] = {{&small_purchase::f3_2(), {{"vat_lines", vat}, {"page_numbers", numbers}}},
                          {&advances::f3_5(), {{"vat_lines", vat}, {"page_numbers", numbers}}},
                          {&small_purchase::f3_10(), {{"vat_lines", vat}}},
                          {&advances::f3_6(), {{"vat_lines", vat}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString());
        DocumentForm& f = show(*c.def);
        const int n = c.def->savePage();
        page(n);
        for (const auto& [id, name] : c.extras) {
            SCOPED_TRACE(id);
            auto* box = qobject_cast<QCheckBox*>(f.box(QString::fromLatin1(id)));
            ASSERT_TRUE(box);
            EXPECT_EQ(box->text(), QStringLiteral("พิมพ์"));
            const std::vector<const QLabel*> label = shown(n, name);
            ASSERT_EQ(label.size(), 1u) << labels(n).toStdString();
            const QRect l = at(label.front(), n), b = at(box, n);
            EXPECT_LE(std::abs(l.center().y() - b.center().y()), 2);
            EXPECT_LT(l.right(), b.left());
        }
        form.reset();
    }
}

// The inspectors' order says the case's method where its body does: before "และเพื่อให้เป็นไปตาม..."
// and before "ดังนี้".
TEST_F(FormWordingTest, TheInspectorsOrderRepeatsTheMethodInItsBody) {
    start();
    DocumentForm& f = show(specifications::f2tang());
    page(0);
    auto* shownMethod = qobject_cast<QLineEdit*>(f.box(QStringLiteral("method")));
    ASSERT_TRUE(shownMethod);
    const QString method = shownMethod->text().trimmed();
    ASSERT_TRUE(method.startsWith(QStringLiteral("โดย")));
    EXPECT_GT(method.size(), 3);
    for (const char* id : {"method_ground", "method_duty"}) {
        SCOPED_TRACE(id);
        auto* box = qobject_cast<QLineEdit*>(f.box(QString::fromLatin1(id)));
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isVisibleTo(&f));
        EXPECT_EQ(box->text().trimmed(), method);
    }
    const std::vector<const QLabel*> thus = shown(0, QStringLiteral("  ดังนี้"));
    ASSERT_EQ(thus.size(), 1u);
    const QRect duty = at(f.box(QStringLiteral("method_duty")), 0);
    EXPECT_EQ(at(thus.front(), 0).center().y(), duty.center().y()); // on the method's line
    EXPECT_GT(at(thus.front(), 0).left(), duty.right());
}

// A table's heads stand over their columns and its rows line up under them: each head's left edge
// at its column's box in the first row, every row's box of a column at that edge, the heads' row
// above the first row, nothing past a 1024-pixel screen.
TEST_F(FormWordingTest, TableHeadsStandOverTheirColumnsAndTheRowsLineUp) {
    start();
    struct Column {
        QString head;
        QStringList boxes; // the column's box in each row
        bool overLabel = false;
    };
    struct Case {
        const DocumentDef* def;
        int page;
        std::vector<Column> columns;
    };
    auto rows = [](const char* pattern, int from, int to) {
        QStringList out;
        for (int r = from; r <= to; ++r)
            out << QString::fromLatin1(pattern).arg(r);
        return out;
    };
    auto named = [](std::initializer_list<const char*> ids, const char* part) {
        QStringList out;
        for (const char* id : ids)
            out << QString::fromLatin1(id) + QString::fromLatin1(part);
        return out;
    };
    const std::initializer_list<const char*> taxRows = {"corporate", "personal", "fine"};
    const std::initializer_list<const char*> itemRows = {"item1", "item2", "item3", "total"};
    const Case cases[] = {
        {&advances::f3_6(),
         4,
         {{QStringLiteral("ครั้งที่"), rows("row%1_date", 1, 5), true},
          {QStringLiteral("วัน เดือน ปี"), rows("row%1_date", 1, 5)},
          {QStringLiteral("เงินสดหรือใบสำคัญ"), rows("row%1_kind", 1, 5)},
          {QStringLiteral("จำนวนเงิน"), rows("row%1_amount", 1, 5)},
          {QStringLiteral("คงค้าง"), rows("row%1_outstanding", 1, 5)},
          {QStringLiteral("ใบรับเลขที่"), rows("row%1_receipt", 1, 5)}}},
        {&letters::f4other1(),
         1,
         {{QStringLiteral("ประเภทภาษี"), named(taxRows, "_type"), true},
          {QStringLiteral("ประเภทเงินที่ได้จ่าย"), named(taxRows, "_type")},
          {QStringLiteral("วัน เดือน ปีที่จ่าย"), named(taxRows, "_paid")},
          {QStringLiteral("จำนวนเงินได้"), named(taxRows, "_income")},
          {QStringLiteral("ภาษี"), named(taxRows, "_tax")}}},
        {&letters::f4other1(),
         2,
         {{QStringLiteral("จำนวนเงิน"), named(itemRows, "_baht"), true}, {{}, named(itemRows, "_satang")}}},
        {&approvals::f2anu3(),
         0,
         {{QStringLiteral("รายการพิจารณา"), rows("anu3_items%1", 1, 4)},
          {QStringLiteral("รายชื่อผู้ยื่นข้อเสนอ"), rows("anu3_bidders%1", 1, 4)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString() + " page " + std::to_string(c.page));
        DocumentForm& f = show(*c.def);
        QWidget* p = page(c.page);
        int firstRowTop = INT_MAX;
        std::vector<int> headTops;
        for (const Column& col : c.columns) {
            SCOPED_TRACE(col.head.toStdString());
            std::vector<int> lefts;
            for (const QString& id : col.boxes) {
                QWidget* box = f.box(id);
                ASSERT_TRUE(box) << id.toStdString();
                QWidget* edge = box;
                if (col.overLabel) {
                    // The box's label: the first label of its cell.
                    edge = box->parentWidget()->findChild<QLabel*>();
                    ASSERT_TRUE(edge);
                }
                lefts.push_back(at(edge, c.page).left());
                firstRowTop = std::min(firstRowTop, at(box, c.page).top());
                EXPECT_LE(at(box, c.page).right(), 1024 - 16);
            }
            for (int left : lefts)
                EXPECT_EQ(left, lefts.front()); // the column lines up
            if (col.head.isEmpty()) continue;
            const std::vector<const QLabel*> head = shown(c.page, col.head);
            ASSERT_EQ(head.size(), 1u) << labels(c.page).toStdString();
            EXPECT_NEAR(at(head.front(), c.page).left(), lefts.front(), 1);
            EXPECT_LE(at(head.front(), c.page).right(), p->width());
            headTops.push_back(at(head.front(), c.page).bottom());
        }
        for (int bottom : headTops)
            EXPECT_LE(bottom, firstRowTop);
        form.reset();
    }
}

// The approval memo's considered-price table: its heads each a label of its own, not one label
// for both, and the heads' print flag at the end of their row.
TEST_F(FormWordingTest, TheConsideredPricesHeadsCarryTheirFlag) {
    start();
    DocumentForm& f = show(approvals::f2anu3());
    page(0);
    EXPECT_TRUE(shown(0, QStringLiteral("รายการพิจารณา  /  รายชื่อผู้ยื่นข้อเสนอ")).empty());
    const std::vector<const QLabel*> items = shown(0, QStringLiteral("รายการพิจารณา"));
    const std::vector<const QLabel*> bidders = shown(0, QStringLiteral("รายชื่อผู้ยื่นข้อเสนอ"));
    ASSERT_TRUE(items.size() == 1 && bidders.size() == 1) << labels(0).toStdString();
    auto* flag = f.pages()->page(0)->findChild<QCheckBox*>(QStringLiteral("A8"));
    ASSERT_TRUE(flag);
    const QRect heads = at(bidders.front(), 0), box = at(flag, 0);
    EXPECT_GT(box.left(), heads.right());
    EXPECT_TRUE(box.center().y() >= heads.top() - 4 && box.center().y() <= heads.bottom() + 4);
    // The first row's flag stays with the first row, under the heads.
    auto* first = f.pages()->page(0)->findChild<QCheckBox*>(QStringLiteral("A9"));
    ASSERT_TRUE(first);
    EXPECT_GT(at(first, 0).top(), heads.bottom());
}

// The memos' print pages put the letterhead choice after the label "พิมพ์", the print mode's
// after "พิมพ์แบบ ".
TEST_F(FormWordingTest, TheMemosPrintPagesLabelTheLetterheadChoicePrint) {
    start();
    const QStringList emblem = {QStringLiteral("พิมพ์"),          QStringLiteral("<ตราครุฑ>"),
                                QStringLiteral("<ตราเสมา>"),    QStringLiteral("<ตรา สพฐ>"),
                                QStringLiteral("<ตราโรงเรียน>"), QStringLiteral("<ไม่พิมพ์ตรา>")};
    for (const DocumentDef* def : {&advances::f3_7(), &small_purchase::f3_1(), &advances::f3_3(),
                                   &advances::f3_4(), &small_purchase::f3_9()}) {
        SCOPED_TRACE(def->name.toStdString());
        show(*def);
        QWidget* p = page(def->savePage());
        EXPECT_EQ(lineFrom(p, QStringLiteral("พิมพ์")).mid(0, emblem.size()), emblem);
        EXPECT_EQ(lineFrom(p, QStringLiteral("พิมพ์แบบ ")).value(0), QStringLiteral("พิมพ์แบบ "));
        EXPECT_TRUE(shown(def->savePage(), QStringLiteral("หัวกระดาษพิมพ์ ")).empty());
        form.reset();
    }
}

// The hand-signed column of the repayment record has its place: its head between "คงค้าง" and
// "ใบรับเลขที่", clear of both, and the receipt numbers' boxes after it.
TEST_F(FormWordingTest, TheRepaymentRecordKeepsAColumnForTheReceiversSignature) {
    start();
    DocumentForm& f = show(advances::f3_6());
    page(4);
    const std::vector<const QLabel*> owed = shown(4, QStringLiteral("คงค้าง"));
    const std::vector<const QLabel*> signature = shown(4, QStringLiteral("ลายมือชื่อผู้รับ"));
    const std::vector<const QLabel*> receipt = shown(4, QStringLiteral("ใบรับเลขที่"));
    ASSERT_TRUE(owed.size() == 1 && signature.size() == 1 && receipt.size() == 1) << labels(4).toStdString();
    const QRect s = at(signature.front(), 4);
    EXPECT_GT(s.left(), at(owed.front(), 4).right());
    EXPECT_LT(s.right(), at(receipt.front(), 4).left());
    // No box of a row stands under the signature's head.
    for (int r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        const QRect outstanding = at(f.box(QStringLiteral("row%1_outstanding").arg(r)), 4);
        const QRect number = at(f.box(QStringLiteral("row%1_receipt").arg(r)), 4);
        EXPECT_GT(number.left(), s.right());
        EXPECT_LT(outstanding.right(), s.left());
    }
    // The notes stand under the rows.
    const std::vector<const QLabel*> notes =
        shown(4, QStringLiteral("หมายเหตุ  (1) ยื่นต่อผู้อำนวยการโรงเรียน หรือตำแหน่งอื่นใดที่ปฏิบัติงานเช่นเดียวกันแล้วแต่กรณี"));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_GT(at(notes.front(), 4).top(), at(f.box(QStringLiteral("row5_receipt")), 4).bottom());
}

// The disbursement letter's amounts stand one a line, each followed by "บาท" on its line, their
// boxes one under the other.
TEST_F(FormWordingTest, TheDisbursementLettersAmountsEachEndInBahtOnTheirLine) {
    start();
    DocumentForm& f = show(letters::f2song1());
    page(1);
    const std::vector<const QLabel*> baht = shown(1, QStringLiteral("บาท"));
    ASSERT_EQ(baht.size(), 5u);
    const std::pair<const char*, QString> amounts[] = {{"allotted", QStringLiteral("ยอดเงินที่ได้รับอนุมัติ/จัดสรร")},
                                                       {"disbursed", QStringLiteral("เบิกไปแล้ว")},
                                                       {"remaining", QStringLiteral("คงเหลือ")},
                                                       {"asked", QStringLiteral("ขอเบิกครั้งนี้")},
                                                       {"next", QStringLiteral("คงเหลือเบิกครั้งต่อไป")}};
    int left = -1, lastTop = -1;
    for (const auto& [id, caption] : amounts) {
        SCOPED_TRACE(id);
        QWidget* box = f.box(QString::fromLatin1(id));
        ASSERT_TRUE(box);
        // Its caption and a dotted line before it.
        const QLabel* label = box->parentWidget()->findChild<QLabel*>();
        ASSERT_TRUE(label);
        EXPECT_TRUE(label->text().startsWith(caption)) << label->text().toStdString();
        EXPECT_TRUE(label->text().endsWith(QStringLiteral("..........")));
        const QRect b = at(box, 1);
        if (left < 0) left = b.left();
        EXPECT_EQ(b.left(), left);
        EXPECT_GT(b.top(), lastTop);
        lastTop = b.top();
        int onLine = 0;
        for (const QLabel* l : baht)
            if (std::abs(at(l, 1).center().y() - b.center().y()) <= 2 && at(l, 1).left() > b.right())
                ++onLine;
        EXPECT_EQ(onLine, 1);
    }
}

} // namespace
} // namespace mrv::test
