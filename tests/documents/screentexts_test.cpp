// What the document forms show on their screens as the user meets them, offscreen: the memo
// heading and the print choices' heading, wordings of a page, tooltips in the case's wording, the
// settlement's page-1 amounts repeated on page 2, the report number's print flag beside the number
// whichever of its two boxes shows, and the print page's title before the first save.
#include "docfixture.h"

#include "core/formregistry.h"
#include "documents/advances/advances.h"
#include "documents/approvals/approvals.h"
#include "documents/forms/documentform.h"
#include "documents/forms/register.h"
#include "documents/inspections/inspections.h"
#include "documents/letters/letters.h"
#include "documents/orders/orders.h"
#include "documents/requests/requests.h"
#include "documents/small_purchase/smallpurchase.h"
#include "documents/specifications/specifications.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "support/formdriving.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

class ScreenTextsTest : public DocumentTest {
protected:
    void TearDown() override {
        form.reset();
        DocumentTest::TearDown();
    }
    DocumentForm& show(const DocumentDef& def) {
        registerFamilyWidgets(formRegistry()); // as the program does at start
        openHub();
        form = std::make_unique<DocumentForm>(def, cases::caseContext(), host, prints);
        EXPECT_TRUE(form->opened());
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QApplication::processEvents();
        return *form;
    }
    // The labels drawn on a page, exactly as they read.
    QStringList labels(int page) {
        QStringList out;
        for (const QLabel* l : form->pages()->page(page)->findChildren<QLabel*>())
            out << l->text();
        return out;
    }
    // The label of a page that reads `text` exactly and shows on its page (nullptr: none does).
    const QLabel* shown(int page, const QString& text) {
        QWidget* p = form->pages()->page(page);
        for (const QLabel* l : p->findChildren<QLabel*>())
            if (l->text() == text && l->isVisibleTo(p)) return l;
        return nullptr;
    }
    void press(Qt::Key key) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at ? at : form.get(), key);
        QApplication::processEvents();
    }

    FormHost host;
    std::unique_ptr<DocumentForm> form;
};

TEST_F(ScreenTextsTest, EachFormShowsTheWordingOfItsPage) {
    start();
    struct Case {
        const DocumentDef* def;
        Kind kind;
        int page; // -1: the save/print page
        QString text;
    };
    const QString memo = QStringLiteral("บันทึกข้อความ"), choices = QStringLiteral("เลือกรายการพิมพ์");
    std::vector<Case> cases = {
        {&approvals::f2anu1(), Kind::Purchase, 0, memo},
        {&approvals::f2anu2(), Kind::Hire, 0, memo},
        {&approvals::f2anu3(), Kind::Purchase, 0, memo},
        {&approvals::f2anujay1(), Kind::Purchase, 0, memo},
        {&approvals::f2sab1(), Kind::Hire, 0, memo},
        {&approvals::f2sab1(), Kind::Purchase, 1, QStringLiteral("บาท รายละเอียดดังนี้")},
        {&advances::f3_7(), Kind::Purchase, 0, memo},
        {&advances::f3_7(), Kind::Purchase, 1, QStringLiteral("บาท")},
        {&advances::f3_7(), Kind::Purchase, 1, QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณาอนุมัติ")},
        {&requests::f2nob1(), Kind::Purchase, 0, memo},
        {&requests::f2noj1(), Kind::Hire, 0, memo},
        {&requests::f2nob2(), Kind::Purchase, 0, memo},
        {&requests::f2nob3(), Kind::Hire, 0, memo},
        {&small_purchase::f3_1(), Kind::Purchase, 0, memo},
        {&advances::f3_3(), Kind::Purchase, 0, memo},
        {&advances::f3_4(), Kind::Purchase, 0, memo},
        {&small_purchase::f3_9(), Kind::Purchase, 0, memo},
    };
    for (const DocumentDef* def : {&orders::f2buy1(), &orders::f2buy2()})
        cases.push_back({def, Kind::Purchase, -1, choices});
    for (const DocumentDef* def : {&orders::f2jan1(), &orders::f2jan2()})
        cases.push_back({def, Kind::Hire, -1, choices});
    for (const DocumentDef* def : {&inspections::f2rub1(), &inspections::f2rub2(), &inspections::f2rub3()})
        cases.push_back({def, Kind::Purchase, -1, choices});
    for (const DocumentDef* def : {&inspections::f2rubj1(), &inspections::f2rubj2()})
        cases.push_back({def, Kind::Hire, -1, choices});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString() + " " + c.text.toStdString());
        newCaseWithLines(c.kind, 2);
        show(*c.def);
        const int page = c.page < 0 ? c.def->savePage() : c.page;
        EXPECT_TRUE(shown(page, c.text)) << labels(page).join(u'|').toStdString();
        form.reset();
    }
}

// The small request's days box has its note beside it, not only as its tooltip; its print page
// names the VAT box's group and counts the continuation pages in "หน้า", both hidden with the count
// while the lines fit the first page.
TEST_F(ScreenTextsTest, TheSmallRequestsDaysNoteAndPrintPageLabelsShow) {
    start();
    const QString note = QStringLiteral("(หากแก้ไขจะ Link ไปรายงานอื่นๆ ตามหมายเหตุ หน้าบันทึก/พิมพ์)");
    for (const int lines : {3, 14}) {
        SCOPED_TRACE(lines);
        newCaseWithLines(Kind::Purchase, lines);
        DocumentForm& f = show(requests::f2nob3());
        QWidget* days = f.box(QStringLiteral("w_day"));
        const QLabel* beside = shown(0, note);
        ASSERT_TRUE(days && beside) << labels(0).join(u'|').toStdString();
        QWidget* page1 = f.pages()->page(0);
        const QRect box(days->mapTo(page1, QPoint()), days->size());
        const QRect at(beside->mapTo(page1, QPoint()), beside->size());
        // Next to the box: on its line, or the line under it when its line is full.
        EXPECT_GE(at.top(), box.top());
        EXPECT_LE(at.top(), box.bottom() + box.height());
        EXPECT_LE(at.right(), page1->width());

        f.pages()->showPage(requests::f2nob3().savePage());
        QApplication::processEvents();
        EXPECT_TRUE(shown(2, QStringLiteral("พิมพ์")));
        QWidget* count = f.box(QStringLiteral("pages"));
        ASSERT_TRUE(count);
        EXPECT_EQ(count->isVisibleTo(f.pages()->page(2)), lines > 13);
        EXPECT_EQ(bool(shown(2, QStringLiteral("หน้า"))), lines > 13);
        form.reset();
    }
}

TEST_F(ScreenTextsTest, TheSubjectCopysTooltipIsInTheCasesWording) {
    start();
    struct Case {
        const DocumentDef* def;
        Kind kind;
        QString tip;
    };
    const Case cases[] = {
        {&specifications::f2klang(), Kind::Purchase, QStringLiteral("Link จากจะดำเนินการซื้อ ด้านบน")},
        {&specifications::f2klang(), Kind::Hire, QStringLiteral("Link จากจะดำเนินการจ้าง ด้านบน")},
        {&specifications::f2chop(), Kind::Purchase, QStringLiteral("Link จากจัดทำราคากลางที่จะซื้อ ด้านบน")},
        {&specifications::f2chop(), Kind::Hire, QStringLiteral("Link จากจัดทำราคากลางที่จะจ้าง ด้านบน")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString() + (c.kind == Kind::Hire ? " hire" : " purchase"));
        newCaseWithLines(c.kind, 1);
        DocumentForm& f = show(*c.def);
        ASSERT_TRUE(f.box(QStringLiteral("story_copy")));
        EXPECT_EQ(f.box(QStringLiteral("story_copy"))->toolTip(), c.tip);
        form.reset();
    }
}

TEST_F(ScreenTextsTest, TheSettlementsSecondPageShowsTheAmountsTypedOnTheFirst) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    DocumentForm& f = show(advances::f3_7());
    auto* evidence = qobject_cast<MoneyBox*>(f.box(QStringLiteral("evidence")));
    auto* leftover = qobject_cast<MoneyBox*>(f.box(QStringLiteral("leftover")));
    ASSERT_TRUE(evidence && leftover);
    enterAndLeave(evidence, QStringLiteral("1000"), leftover);
    enter(leftover, QStringLiteral("200"));
    press(Qt::Key_F3);
    ASSERT_EQ(f.pages()->currentPage(), 1);
    const struct {
        const char* box;
        QString shown;
    } amounts[] = {{"evidence_shown", QStringLiteral("1,000.00")},
                   {"leftover_shown", QStringLiteral("200.00")},
                   {"total_shown", QStringLiteral("1,200.00")}};
    for (const auto& a : amounts) {
        SCOPED_TRACE(a.box);
        auto* shown = qobject_cast<QLineEdit*>(f.box(QString::fromLatin1(a.box)));
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isVisibleTo(&f));
        EXPECT_TRUE(shown->isReadOnly());
        EXPECT_EQ(shown->text().trimmed(), a.shown);
        EXPECT_EQ(shown->toolTip(), QStringLiteral("Link จากสรุปค่าใช้จ่าย หน้า 1 F2"));
    }
    const QStringList page2 = labels(1);
    for (const QString& l :
         {QStringLiteral("1. ใบสำคัญคู่จ่าย"), QStringLiteral("2. เงินสดเหลือจ่าย"), QStringLiteral("รวมทั้งสิ้น")})
        EXPECT_TRUE(page2.contains(l)) << l.toStdString();
}

TEST_F(ScreenTextsTest, TheReportNumbersFlagStandsByTheNumberPostedOrNot) {
    start();
    struct Case {
        const DocumentDef* def;
        int flag; // the flag that prints the number
    };
    const Case cases[] = {
        {&inspections::f2rub1(), 2}, {&inspections::f2rubj2(), 2}, {&inspections::f2rub3(), 1}};
    for (const Case& c : cases)
        for (const bool posted : {false, true}) {
            SCOPED_TRACE(c.def->name.toStdString() + (posted ? " posted" : ""));
            newCaseWithLines(c.def == &inspections::f2rubj2() ? Kind::Hire : Kind::Purchase, 1);
            if (posted) writeCaseFields({{QStringLiteral("trantabian"), true}});
            DocumentForm& f = show(*c.def);
            QWidget* number =
                f.box(posted ? QStringLiteral("rub_number_posted") : QStringLiteral("rub_number"));
            ASSERT_TRUE(number && f.flag(c.flag));
            EXPECT_TRUE(number->isVisibleTo(&f));
            EXPECT_TRUE(f.flag(c.flag)->isVisibleTo(&f));
            EXPECT_EQ(f.flag(c.flag)->parentWidget(), number->parentWidget());
            // The number's list offers a typed number only.
            ASSERT_TRUE(f.link(QStringLiteral("link_number")));
            EXPECT_EQ(f.link(QStringLiteral("link_number"))->isVisibleTo(&f), !posted);
            form.reset();
        }
}

TEST_F(ScreenTextsTest, ThePrintPagesTitleReadsYear00UntilTheFirstSave) {
    start();
    struct Case {
        const DocumentDef* def;
        QString before, after;
    };
    const Case cases[] = {
        {&specifications::f2klang(),
         QStringLiteral("[ ปีงบประมาณ 00 ] ขออนุมัติแต่งตั้งเจ้าหน้าที่กำหนดรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลาง"),
         QStringLiteral("[ ปีงบประมาณ 67 ] ขออนุมัติแต่งตั้งเจ้าหน้าที่กำหนดรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลาง")},
        {&letters::f2song1(), QStringLiteral("[ ปีงบประมาณ 00 ] พิมพ์หนังสือนำส่ง ขอเบิกเงินงบประมาณค่าซื้อ-จ้าง"),
         QStringLiteral("[ ปีงบประมาณ 67 ] หนังสือนำส่ง ขอเบิกเงินงบประมาณค่าซื้อ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString());
        newCaseWithLines(Kind::Purchase, 1);
        DocumentForm& f = show(*c.def);
        ASSERT_TRUE(f.titleLine());
        EXPECT_EQ(f.titleLine()->text(), c.before);
        f.pages()->showPage(c.def->savePage());
        QApplication::processEvents();
        EXPECT_EQ(f.titleLine()->text(), c.after);
        form.reset();
    }
}

} // namespace
} // namespace mrv::test
