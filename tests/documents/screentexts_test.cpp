// What the document forms show on their screens as the user meets them, offscreen: the memo
// heading and the print choices' heading, wordings of a page, tooltips in the case's wording, the
// settlement's page-1 amounts repeated on page 2, the report number's print flag beside the number
// whichever of its two boxes shows, the print page's title before the first save; the words beside
// a box on its line (units, a signer's brackets), the director's consent over his signature, the
// print page's labels and the emblem's tip, the price columns' captions of a lines page, and the
// buttons that hand the focus on.
#include "shownform.h"

#include "cases/codes.h"
#include "cases/forms/columnlabels.h"
#include "cases/forms/receiptpanel.h"
#include "core/formregistry.h"
#include "core/printchoices.h"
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
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <climits>

#include "support/formdriving.h"
#include "support/screenline.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

class ScreenTextsTest : public ShownFormTest {
protected:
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
    // Where a widget stands on its page.
    QRect at(int page, const QWidget* w) {
        QWidget* p = form->pages()->page(page);
        return QRect(w->mapTo(p, QPoint()), w->size());
    }
    // The shown label reading `text` on the line of a box, the nearest before or after it within
    // `reach` pixels (nullptr: none).
    const QLabel* besideBox(int page, const QString& box, const QString& text, bool after, int reach) {
        QWidget* b = form->box(box);
        if (!b) return nullptr;
        QWidget* p = form->pages()->page(page);
        const QRect r = at(page, b);
        const QLabel* best = nullptr;
        int gap = INT_MAX;
        for (const QLabel* l : p->findChildren<QLabel*>()) {
            if (l->text() != text || !l->isVisibleTo(p)) continue;
            const QRect lr = at(page, l);
            if (lr.center().y() < r.top() || lr.center().y() > r.bottom()) continue;
            const int d = after ? lr.left() - r.right() : r.left() - lr.right();
            if (d >= 0 && d <= reach && d < gap) {
                gap = d;
                best = l;
            }
        }
        return best;
    }
    // The label a box's cell shows before it (its own label).
    QString ownLabel(const QString& box) {
        QWidget* b = form->box(box);
        if (!b) return QStringLiteral("<no box>");
        const QList<QLabel*> l = b->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        return l.isEmpty() ? QString() : l.front()->text();
    }
    void press(Qt::Key key) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at ? at : form.get(), key);
        QApplication::processEvents();
    }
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

// Words the screen shows beside a box, on its line: the unit after an amount, the count's "รายการ",
// the goods after the buy-or-rent choice, a signer's rank and name between brackets, the signature
// line before the rank, and the type 2 report's wording around the certificate's date.
TEST_F(ScreenTextsTest, TheWordsBesideABoxStandOnItsLine) {
    start();
    const QString open = QStringLiteral("("), close = QStringLiteral(")"), baht = QStringLiteral("บาท");
    struct Case {
        const DocumentDef* def;
        Kind kind;
        int page;
        const char* box;
        QString text;
        bool after;
        int reach; // pixels between the box and the words: nothing, or only what stands by the box
    };
    const Case cases[] = {
        {&requests::f2nob1(), Kind::Purchase, 0, "ksum2", baht, true, 120},
        {&requests::f2nob1(), Kind::Purchase, 0, "sum2", baht, true, 120},
        {&requests::f2nob1(), Kind::Purchase, 0, "buy_rent", QStringLiteral("พัสดุ"), true, 20},
        {&requests::f2noj1(), Kind::Hire, 0, "ksum2", baht, true, 120},
        {&requests::f2noj2(), Kind::Hire, 0, "sum2", baht, true, 120},
        {&requests::f2nob2(), Kind::Purchase, 0, "ksum2", baht, true, 120},
        {&requests::f2nob3(), Kind::Purchase, 0, "ksum2", baht, true, 120},
        {&requests::f2bj1(), Kind::Purchase, 0, "item_count", QStringLiteral("รายการ"), true, 80},
        {&requests::f2bj2(), Kind::Hire, 0, "item_count", QStringLiteral("รายการ"), true, 80},
        // the signers' brackets: "(" right before the rank, ")" right after the name
        {&requests::f2nob2(), Kind::Purchase, 1, "officer_rank", open, false, 12},
        {&requests::f2nob2(), Kind::Purchase, 1, "work1", close, true, 12},
        {&requests::f2nob2(), Kind::Purchase, 1, "director_name", close, true, 12},
        {&requests::f2bj1(), Kind::Purchase, 0, "officer_rank", open, false, 12},
        {&requests::f2bj1(), Kind::Purchase, 0, "head_name", close, true, 12},
        {&requests::f2bj2(), Kind::Purchase, 0, "director_rank", open, false, 12},
        {&approvals::f2anu1(), Kind::Purchase, 1, "head_rank", open, false, 12},
        {&approvals::f2anu1(), Kind::Purchase, 1, "officer_name", close, true, 12},
        {&approvals::f2anu2(), Kind::Purchase, 1, "director_name", close, true, 12},
        {&approvals::f2anu3(), Kind::Hire, 1, "extra_rank", open, false, 12},
        {&approvals::f2anujay1(), Kind::Purchase, 1, "finance_name", close, true, 12},
        {&approvals::f2anujay1(), Kind::Purchase, 1, "extra_rank", open, false, 12},
        {&approvals::f2sab1(), Kind::Purchase, 0, "sab_officer_rank", open, false, 12},
        {&approvals::f2sab1(), Kind::Purchase, 1, "director_name", close, true, 12},
        {&orders::f2buy1(), Kind::Purchase, 2, "orderer_rank", open, false, 12},
        {&orders::f2jan2(), Kind::Hire, 2, "seller_signer", close, true, 12},
        {&inspections::f2rub1(), Kind::Purchase, 1, "insp1_rank", open, false, 12},
        {&inspections::f2rub1(), Kind::Purchase, 1, "officer_name", close, true, 12},
        {&inspections::f2rubj2(), Kind::Hire, 1, "director_rank", open, false, 12},
        {&inspections::f2rub3(), Kind::Purchase, 0, "inspector_name", close, true, 12},
        {&inspections::f2rub3(), Kind::Hire, 1, "endorser_name", close, true, 12},
        // the dotted signature line before the rank
        {&approvals::f2anu2(), Kind::Purchase, 1, "director_rank", parts::kSignatureLine, false, 24},
        {&approvals::f2anujay1(), Kind::Purchase, 1, "director_rank", parts::kSignatureLine, false, 24},
        {&requests::f2nob3(), Kind::Purchase, 1, "officer_rank",
         parts::kSignatureLine + QStringLiteral("เจ้าหน้าที่"), false, 24},
        // the type 2 report: the fine, "บาท  จึงออก", then the certificate's date
        {&inspections::f2rub2(), Kind::Purchase, 0, "fine", QStringLiteral("บาท  จึงออก"), true, 40},
        {&inspections::f2rub2(), Kind::Purchase, 0, "daypasadu3", QStringLiteral("หนังสือสำคัญฉบับนี้ให้ไว้  วันที่"),
         false, 12},
        {&inspections::f2rub2(), Kind::Purchase, 0, "late_rate", QStringLiteral("วัน  คิดค่าปรับในอัตรา"), false,
         12},
        {&inspections::f2rubj2(), Kind::Hire, 0, "fine", QStringLiteral("บาท จึงออกหนังสือ"), true, 40},
        {&inspections::f2rubj2(), Kind::Hire, 0, "daypasadu3", QStringLiteral("สำคัญฉบับนี้ให้ไว้  ณ วันที่"), false,
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString() + " " + c.box + " " + c.text.toStdString());
        newCaseWithLines(c.kind, 2);
        DocumentForm& f = show(*c.def);
        f.pages()->showPage(c.page);
        QApplication::processEvents();
        EXPECT_TRUE(besideBox(c.page, QString::fromLatin1(c.box), c.text, c.after, c.reach))
            << labels(c.page).join(u'|').toStdString();
        form.reset();
    }
}

// The type 2 report reads its certificate's date before the amount payable; item 6 of the type 3
// report names who took the goods over, a name that signs nothing, so it stands without brackets.
TEST_F(ScreenTextsTest, TheInspectionReportsReadInTheirOwnOrder) {
    start();
    for (const Kind kind : {Kind::Purchase, Kind::Hire}) {
        SCOPED_TRACE(kind == Kind::Hire ? "hire" : "purchase");
        newCaseWithLines(kind, 2);
        DocumentForm& f = show(kind == Kind::Hire ? inspections::f2rubj2() : inspections::f2rub2());
        QWidget* issued = f.box(QStringLiteral("daypasadu3"));
        QWidget* payable = f.box(QStringLiteral("payable"));
        ASSERT_TRUE(issued && payable);
        EXPECT_LT(at(0, issued).center().y(), at(0, payable).top());
        form.reset();
    }
    newCaseWithLines(Kind::Purchase, 2);
    show(inspections::f2rub3());
    EXPECT_FALSE(besideBox(0, QStringLiteral("receiver_rank"), QStringLiteral("("), false, 12));
    EXPECT_FALSE(besideBox(0, QStringLiteral("receiver_name"), QStringLiteral(")"), true, 12));
    EXPECT_TRUE(besideBox(0, QStringLiteral("inspector_rank"), QStringLiteral("("), false, 12));
}

// The request memos' director consents and approves: "เห็นชอบ" and "อนุมัติ" stand over his
// signature, under the extra signer's block.
TEST_F(ScreenTextsTest, TheDirectorsConsentStandsOverHisSignature) {
    start();
    const std::pair<const DocumentDef*, Kind> memos[] = {{&requests::f2nob1(), Kind::Purchase},
                                                         {&requests::f2noj1(), Kind::Hire},
                                                         {&requests::f2nob2(), Kind::Purchase},
                                                         {&requests::f2noj2(), Kind::Hire}};
    for (const auto& [def, kind] : memos) {
        SCOPED_TRACE(def->name.toStdString());
        newCaseWithLines(kind, 2);
        DocumentForm& f = show(*def);
        f.pages()->showPage(1);
        QApplication::processEvents();
        const QLabel* consent = shown(1, QStringLiteral("เห็นชอบ"));
        const QLabel* approve = shown(1, QStringLiteral("อนุมัติ"));
        QWidget* rank = f.box(QStringLiteral("director_rank"));
        QWidget* extra = f.box(QStringLiteral("dayrubj1"));
        ASSERT_TRUE(consent && approve && rank && extra) << labels(1).join(u'|').toStdString();
        EXPECT_GT(at(1, consent).top(), at(1, extra).bottom());
        EXPECT_LT(at(1, consent).bottom(), at(1, approve).top());
        EXPECT_LE(at(1, approve).bottom(), at(1, rank).top());
        form.reset();
    }
}

// The print page labels its print mode "พิมพ์แบบ " under the heading "เลือกรายการพิมพ์", where the
// form has no "พิมพ์แบบ" of its own; a form whose own choice is "พิมพ์แบบ" keeps the heading's
// words on the mode. Either way each label shows once.
TEST_F(ScreenTextsTest, ThePrintPageLabelsItsModeOnce) {
    start();
    const QString modeLabel = QStringLiteral("พิมพ์แบบ "), heading = kPrintModeHeading;
    struct Case {
        const DocumentDef* def;
        Kind kind;
        QString mode; // the mode's own label
        bool headed;  // the heading on a line of its own over the choices
    };
    const Case cases[] = {
        {&requests::f2nob1(), Kind::Purchase, modeLabel, true},
        {&requests::f2noj1(), Kind::Hire, modeLabel, true},
        {&requests::f2nob2(), Kind::Purchase, modeLabel, true},
        {&requests::f2noj2(), Kind::Hire, modeLabel, true},
        {&requests::f2nob3(), Kind::Purchase, heading, false},
        {&requests::f2bj1(), Kind::Purchase, heading, false},
        {&approvals::f2anu1(), Kind::Purchase, heading, false},
        {&approvals::f2anujay1(), Kind::Purchase, heading, false},
        {&approvals::f2sab1(), Kind::Hire, heading, false},
        {&approvals::f2anu3(), Kind::Purchase, QStringLiteral("พิมพ์แบบ"), true},
        {&orders::f2buy1(), Kind::Purchase, modeLabel, true},
        {&inspections::f2rub1(), Kind::Purchase, modeLabel, true},
        {&inspections::f2rub3(), Kind::Hire, modeLabel, true},
        {&specifications::f2klang(), Kind::Purchase, modeLabel, true},
        {&specifications::f2bj3(), Kind::Purchase, heading, false},
        {&letters::f2song1(), Kind::Purchase, modeLabel, true},
        {&small_purchase::f3_1(), Kind::Purchase, modeLabel, true},
        {&small_purchase::f3_10(), Kind::Purchase, modeLabel, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString());
        newCaseWithLines(c.kind, 2);
        DocumentForm& f = show(*c.def);
        const int page = c.def->savePage();
        f.pages()->showPage(page);
        QApplication::processEvents();
        EXPECT_EQ(ownLabel(QStringLiteral("mode")), c.mode);
        const QStringList all = labels(page);
        EXPECT_EQ(all.count(heading), 1) << all.join(u'|').toStdString();
        EXPECT_LE(
            std::count_if(all.begin(), all.end(),
                          [](const QString& l) { return l.trimmed().startsWith(QStringLiteral("พิมพ์แบบ")); }),
            1)
            << all.join(u'|').toStdString();
        if (c.headed) {
            const QLabel* h = shown(page, heading);
            ASSERT_TRUE(h);
            EXPECT_LT(at(page, h).bottom(), at(page, f.box(QStringLiteral("mode"))).top());
        }
        form.reset();
    }
}

// Of the letterhead's choices only the school's emblem tells where that emblem is set.
TEST_F(ScreenTextsTest, OnlyTheSchoolEmblemTellsWhereItIsSet) {
    start();
    for (const DocumentDef* def : {&requests::f2nob1(), &specifications::f2klang()}) {
        SCOPED_TRACE(def->name.toStdString());
        newCaseWithLines(Kind::Purchase, 1);
        DocumentForm& f = show(*def);
        for (int n = 1; n <= 5; ++n) {
            QRadioButton* o = f.option(parts::kEmblemBox, n);
            ASSERT_TRUE(o);
            EXPECT_EQ(o->toolTip(),
                      n == 4 ? QStringLiteral("ตราโรงเรียน กำหนดที่ เมนู กำหนดตราโรงเรียน") : QString())
                << n;
        }
        form.reset();
    }
}

// The item-list attachment's print page heads its VAT-lines and page-number flags "เลือกพิมพ์",
// on one line.
TEST_F(ScreenTextsTest, TheAttachmentsFlagsStandUnderTheirHeading) {
    start();
    for (const DocumentDef* def : {&requests::f2bj1(), &requests::f2bj2()}) {
        SCOPED_TRACE(def->name.toStdString());
        newCaseWithLines(Kind::Purchase, 2);
        DocumentForm& f = show(*def);
        f.pages()->showPage(1);
        QApplication::processEvents();
        const QLabel* h = shown(1, QStringLiteral("เลือกพิมพ์"));
        ASSERT_TRUE(h) << labels(1).join(u'|').toStdString();
        const QRect hr = at(1, h);
        const std::pair<int, QString> flags[] = {{10, QStringLiteral("ภาษีมูลค่าเพิ่ม")},
                                                 {11, QStringLiteral("เลขหน้า")}};
        for (const auto& [n, words] : flags) {
            QCheckBox* c = f.flag(n);
            ASSERT_TRUE(c);
            EXPECT_EQ(c->text(), words);
            EXPECT_TRUE(c->isVisibleTo(f.pages()->page(1)));
            const QRect cr = at(1, c);
            EXPECT_GT(cr.left(), hr.right());
            EXPECT_TRUE(cr.center().y() >= hr.top() && cr.center().y() <= hr.bottom());
        }
        form.reset();
    }
}

// A lines page names its price columns: the case's reference-price source over the reference unit
// price (and not beside its button as well), the item-list attachments "รวม(ราคากลาง)" over the
// reference amount, then "ราคา/หน่วย" and "จำนวนเงินรวม"; the source's words are whole.
TEST_F(ScreenTextsTest, TheLinesPageNamesItsPriceColumns) {
    start();
    const QString source = cases::priceSourceCaption(5); // the longest of the six
    struct Case {
        const DocumentDef* def;
        Kind kind;
        int page;
        QStringList captions;
    };
    const Case cases[] = {
        {&requests::f2bj1(),
         Kind::Purchase,
         0,
         {source, QStringLiteral("รวม(ราคากลาง)"), QStringLiteral("ราคา/หน่วย"),
          QStringLiteral("จำนวนเงินรวม")}},
        {&requests::f2bj2(),
         Kind::Hire,
         0,
         {source, QStringLiteral("รวม(ราคากลาง)"), QStringLiteral("ราคา/หน่วย"),
          QStringLiteral("จำนวนเงินรวม")}},
        {&orders::f2buy1(),
         Kind::Purchase,
         1,
         {source, QStringLiteral("ราคา/หน่วย"), QStringLiteral("จำนวนเงินรวม")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString());
        newCaseWithLines(c.kind, 2);
        writeCaseFields({{QStringLiteral("price2y"), 5}});
        DocumentForm& f = show(*c.def);
        f.pages()->showPage(c.page);
        QApplication::processEvents();
        QWidget* page = f.pages()->page(c.page);
        auto* panel = page->findChild<cases::ReceiptPanel*>();
        ASSERT_TRUE(panel);
        const cases::ColumnLabels* strip = nullptr;
        for (const cases::ColumnLabels* s : panel->findChildren<cases::ColumnLabels*>())
            if (s->isVisibleTo(page)) strip = s;
        ASSERT_TRUE(strip);
        QStringList shownCaptions;
        for (const cases::ColumnLabels::Group& g : strip->groups())
            shownCaptions << g.text;
        EXPECT_EQ(shownCaptions, c.captions);
        EXPECT_FALSE(panel->priceLabel()->isVisibleTo(page));
        // The source's group is wide enough for its words and ends where its column ends.
        MasterGrid* grid = panel->grid();
        ASSERT_TRUE(grid);
        const QRect r = strip->groupRect(0);
        EXPECT_GE(r.width(), strip->fontMetrics().horizontalAdvance(source));
        const QPoint columnEnd =
            grid->viewport()->mapTo(form.get(),
                                    QPoint(grid->columnViewportPosition(5) + grid->columnWidth(5), 0)) -
            strip->mapTo(form.get(), QPoint());
        EXPECT_EQ(r.right() + 1, columnEnd.x());
        form.reset();
    }
}

// The other lines pages as their forms word them: the estimates group their reference columns
// under "ราคากลาง" and name the prices paid "หน่วยละ" and "จำนวนเงิน", the attachments name the
// source's column and the prices paid; each over its columns, the total rows' captions run on in
// dots up to their amounts (cut there, not past them).
TEST_F(ScreenTextsTest, TheLinesPagesGroupTheirPriceColumnsAndDotTheirTotals) {
    start();
    const QString source = cases::priceSourceCaption(5);
    struct Caption {
        QString text;
        int first, last; // the grid's columns under it
    };
    struct Case {
        const DocumentDef* def;
        int page;
        std::vector<Caption> captions;
    };
    const std::vector<Caption> grouped = {{QStringLiteral("ราคากลาง"), 5, 6},
                                          {QStringLiteral("หน่วยละ"), 7, 7},
                                          {QStringLiteral("จำนวนเงิน"), 8, 8}};
    const std::vector<Caption> named = {
        {source, 5, 5}, {QStringLiteral("ราคา/หน่วย"), 7, 7}, {QStringLiteral("จำนวนเงินรวม"), 8, 8}};
    const Case cases[] = {
        {&small_purchase::f3_2(), 0, grouped},
        {&advances::f3_5(), 0, grouped},
        {&small_purchase::f3_10(), 1, named},
        {&advances::f3_6(), 1, named},
        {&specifications::f2bj3(), 0, named},
        {&specifications::f2bj4(),
         0,
         {{source, 5, 5},
          {QStringLiteral("รวม(ราคากลาง)"), 6, 6},
          {QStringLiteral("ราคา/หน่วย"), 7, 7},
          {QStringLiteral("จำนวนเงินรวม"), 8, 8}}},
    };
    const QString dots = QString(94, u'.');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString());
        newCaseWithLines(Kind::Purchase, 2);
        writeCaseFields({{QStringLiteral("price2y"), 5}});
        DocumentForm& f = show(*c.def);
        f.pages()->showPage(c.page);
        QApplication::processEvents();
        QWidget* page = f.pages()->page(c.page);
        auto* panel = page->findChild<cases::ReceiptPanel*>();
        ASSERT_TRUE(panel);
        const cases::ColumnLabels* strip = nullptr;
        for (const cases::ColumnLabels* s : panel->findChildren<cases::ColumnLabels*>())
            if (s->isVisibleTo(page)) strip = s;
        ASSERT_TRUE(strip);
        ASSERT_EQ(strip->groups().size(), c.captions.size());
        for (size_t i = 0; i < c.captions.size(); ++i) {
            const cases::ColumnLabels::Group& g = strip->groups()[i];
            EXPECT_EQ(g.text, c.captions[i].text);
            EXPECT_EQ(g.first, c.captions[i].first) << g.text.toStdString();
            EXPECT_EQ(g.last, c.captions[i].last) << g.text.toStdString();
        }
        // The source names its column, or stands beside its button where a group heads the column.
        EXPECT_EQ(panel->priceLabel()->isVisibleTo(page), c.captions.front().text != source);
        for (const char* row : {"มูลค่าสินค้า", "ภาษีมูลค่าเพิ่ม", "รวมเงิน"}) {
            const QString caption = QString::fromUtf8(row) + dots;
            SCOPED_TRACE(caption.toStdString());
            EXPECT_EQ(lineFrom(page, caption),
                      (QStringList{caption, QStringLiteral("[]"), QStringLiteral("[]")}));
            const QLabel* l = shownLabel(page, caption);
            ASSERT_TRUE(l);
            for (int reference : {0, 1})
                EXPECT_LT(rectIn(page, l).right(), rectIn(page, panel->total(0, reference)).left());
        }
        form.reset();
    }
}

// The approval memo's position buttons "1" / "2" put the caption, then the focus into the second
// signer's name; the payment memo's heading buttons into the director's rank.
TEST_F(ScreenTextsTest, ThePositionButtonsHandTheFocusOn) {
    start();
    struct Case {
        const DocumentDef* def;
        const char* button;
        const char* box; // the caption the button sets
        QString caption;
        const char* focus; // the box that takes the focus
        const char* from;  // the box the focus is in before
    };
    const Case cases[] = {
        {&approvals::f2anu1(), "caption_head", "signer2_caption", QStringLiteral("หัวหน้าเจ้าหน้าที่"), "head_name",
         "officer_rank"},
        {&approvals::f2anu1(), "caption_agency", "signer2_caption", QStringLiteral("หัวหน้าส่วนราชการ"),
         "head_name", "officer_rank"},
        {&approvals::f2anujay1(), "heading_executive", "heading", QStringLiteral("ความเห็นของผู้บริหาร"),
         "director_rank", "finance_rank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString() + " " + c.button);
        newCaseWithLines(Kind::Purchase, 1);
        DocumentForm& f = show(*c.def);
        f.pages()->showPage(1);
        QApplication::processEvents();
        QAbstractButton* b = f.button(QString::fromLatin1(c.button));
        QWidget* from = f.box(QString::fromLatin1(c.from));
        ASSERT_TRUE(b && from);
        from->setFocus();
        b->click();
        QApplication::processEvents();
        EXPECT_EQ(qobject_cast<QLineEdit*>(f.box(QString::fromLatin1(c.box)))->text().trimmed(), c.caption);
        EXPECT_EQ(QApplication::focusWidget(), f.box(QString::fromLatin1(c.focus)));
        form.reset();
    }
}

// The type 3 report shows the request memo's date whole, month name and year in sight.
TEST_F(ScreenTextsTest, TheCitedRequestDateShowsWhole) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    writeCaseFields({{QStringLiteral("d_note"), QDate(2023, 11, 30)}});
    DocumentForm& f = show(inspections::f2rub3());
    auto* e = qobject_cast<QLineEdit*>(f.box(QStringLiteral("request_date")));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text().trimmed(), QStringLiteral("30 พฤศจิกายน 2566"));
    EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text().trimmed()) + 8, e->width());
}

} // namespace
} // namespace mrv::test
