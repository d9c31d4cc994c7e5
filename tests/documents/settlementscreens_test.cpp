// The settlement of a cash advance and the payer's certificate as the user reads their screens: the
// unit after each amount, the signers' names between brackets as they print, the certificate's title.
#include "docfixture.h"

#include "core/formregistry.h"
#include "documents/advances/advances.h"
#include "documents/forms/documentform.h"
#include "documents/forms/register.h"
#include "ui/pageframe.h"

#include "support/formdriving.h"
#include "support/screenline.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

// The signing line as it reads: "ลงชื่อ" and its dots.
const QString kSigning = QStringLiteral("ลงชื่อ") + QString(95, u'.');

class SettlementScreens : public DocumentTest {
protected:
    void TearDown() override {
        form.reset();
        DocumentTest::TearDown();
    }
    DocumentForm& show(const DocumentDef& def) {
        registerFamilyWidgets(formRegistry());
        openHub();
        form = std::make_unique<DocumentForm>(def, cases::caseContext(), host, prints);
        EXPECT_TRUE(form->opened());
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QApplication::processEvents();
        return *form;
    }
    // A line of a page with what only stands by its boxes left out (lists, flags, picture buttons),
    // as far as the `n` first pieces.
    QStringList read(int page, const QString& first, int n) {
        form->pages()->showPage(page);
        QApplication::processEvents();
        QStringList out;
        for (const QString& t : lineFrom(form->pages()->page(page), first))
            if (t != QStringLiteral("[v]") && t != QStringLiteral("<>") && out.size() < n) out << t;
        return out;
    }

    FormHost host;
    std::unique_ptr<DocumentForm> form;
};

TEST_F(SettlementScreens, AmountsReadInBahtAndNamesStandBetweenBrackets) {
    start();
    const QString box = QStringLiteral("[]"), baht = QStringLiteral("บาท"), open = QStringLiteral("("),
                  close = QStringLiteral(")");
    const QString signLine = kSigning + QStringLiteral("ผู้ยืม");
    struct Line {
        const DocumentDef* def;
        int page;
        QStringList reads; // from its first piece
    };
    const Line lines[] = {
        {&advances::f3_7(), 0, {QStringLiteral("1. ใบสำคัญคู่จ่าย / เอกสารหลักฐาน"), box, baht}},
        {&advances::f3_7(), 0, {QStringLiteral("2. เงินสดเหลือจ่าย"), box, baht}},
        {&advances::f3_7(), 0, {QStringLiteral("รวมที่ส่งล้างหนี้ครั้งนี้"), box, baht}},
        {&advances::f3_7(), 0, {signLine, open, box, box, close}},
        {&advances::f3_7(), 1, {QStringLiteral("รวมทั้งสิ้น"), box, baht}},
        {&advances::f3_8(), 0, {QStringLiteral("ใบแนบใบสำคัญติดใบเสร็จค่าจัดซื้อพัสดุ")}},
        {&advances::f3_8(), 0, {QStringLiteral("ข้าพเจ้าได้นำใบเสร็จ  การจัดซื้อพัสดุครั้งนี้  จำนวน"), box, baht}},
        {&advances::f3_8(), 0, {QStringLiteral("ข้าพเจ้าได้จ่ายเงินแล้วเป็นจำนวนเงิน"), box, baht}},
        {&advances::f3_8(), 0, {kSigning + QStringLiteral("ผู้จ่ายเงิน"), open, box, box, close}},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.def->name.toStdString() + " " + l.reads.front().toStdString());
        newCaseWithLines(Kind::Purchase, 1);
        show(*l.def);
        const QStringList seen = read(l.page, l.reads.front(), int(l.reads.size()));
        EXPECT_EQ(seen, l.reads) << seen.join(u'|').toStdString();
        form.reset();
    }
}

// Page 2's two signers, the finance officer and the director, each under a signing line with the
// rank and name in brackets.
TEST_F(SettlementScreens, BothSignersOfTheFinanceNoteStandInBrackets) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    show(advances::f3_7());
    form->pages()->showPage(1);
    QApplication::processEvents();
    QWidget* page = form->pages()->page(1);
    std::vector<QStringList> signers;
    for (QLabel* l : page->findChildren<QLabel*>()) {
        if (l->text() != kSigning || !l->isVisibleTo(page)) continue;
        QStringList seen;
        for (const QString& t : lineFrom(page, l))
            if (t != QStringLiteral("[v]") && t != QStringLiteral("<>") && seen.size() < 5) seen << t;
        signers.push_back(seen);
    }
    const QStringList reads = {kSigning, QStringLiteral("("), QStringLiteral("[]"), QStringLiteral("[]"),
                               QStringLiteral(")")};
    EXPECT_EQ(signers, (std::vector<QStringList>{reads, reads}));
}

} // namespace
} // namespace mrv::test
