// Documents as the user reads their signers and amounts: the settlement of a cash advance and the
// payer's certificate (the unit after each amount, the names between brackets as they print, the
// certificate's title), and the two requisition slips (each signature on its signing line with the
// signer's role, the names in brackets, the colour legend under the signers it explains).
#include "shownform.h"

#include "core/formregistry.h"
#include "documents/advances/advances.h"
#include "documents/forms/documentform.h"
#include "documents/forms/register.h"
#include "documents/slips/slips.h"
#include "ui/pageframe.h"

#include "support/formdriving.h"
#include "support/screenline.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

// The signing line as it reads: "ลงชื่อ" and its dots.
const QString kSigning = QStringLiteral("ลงชื่อ") + QString(95, u'.');

class SignerScreens : public ShownFormTest {
protected:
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
};

TEST_F(SignerScreens, AmountsReadInBahtAndNamesStandBetweenBrackets) {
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
TEST_F(SignerScreens, BothSignersOfTheFinanceNoteStandInBrackets) {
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

TEST_F(SignerScreens, TheSlipsSignaturesReadAsTheSlipPrintsThem) {
    start();
    const QString box = QStringLiteral("[]"), open = QStringLiteral("("), close = QStringLiteral(")");
    const QString line = QStringLiteral("ลงชื่อ") + QString(40, u'.');
    struct Case {
        const DocumentDef* def;
        std::vector<QStringList> signatures; // each from its signing line, as far as the name
        QStringList wordings;                // shown on page 2 as they are
    };
    const Case cases[] = {
        {&slips::f2out1(),
         {{line + QStringLiteral("ผู้เบิก"), open, box, box, close},
          {line + QStringLiteral("ผู้สั่งจ่าย"), open, box, box, close},
          {line + QStringLiteral("ผู้มอบ"), open, box, box, close},
          {line + QStringLiteral("ผู้รับของ"), open, box, box, close}},
         {QStringLiteral("อนุญาตให้เบิกได้"), QStringLiteral("ได้รับของครบถ้วนถูกต้องแล้ว")}},
        {&slips::f2out2(),
         {{line + QStringLiteral("ผู้เบิก"), open, box, box, close},
          {line + QStringLiteral("ผู้รับของ"), box, box},
          {line, box},
          {QStringLiteral("(ลงชื่อ)") + QString(40, u'.') + QStringLiteral("ผู้มอบ"), box, box}},
         {QStringLiteral("ได้รับของไปถูกต้องแล้ว"), line + QStringLiteral("เจ้าหน้าที่"),
          QStringLiteral("(ลงชื่อ)") + QString(40, u'.') + QStringLiteral("ผู้รับมอบ")}},
    };
    const QString legend = QStringLiteral("ข้อความใน Text Box  1.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def->name.toStdString());
        newCaseWithLines(Kind::Purchase, 1);
        show(*c.def);
        for (const QStringList& s : c.signatures) {
            const QStringList seen = read(1, s.front(), int(s.size()));
            EXPECT_EQ(seen, s) << seen.join(u'|').toStdString();
        }
        QWidget* page2 = form->pages()->page(1);
        for (const QString& w : c.wordings)
            EXPECT_TRUE(shownLabel(page2, w)) << w.toStdString();
        // The legend explains the signers' boxes: on their page, not over the lines.
        EXPECT_TRUE(shownLabel(page2, legend));
        EXPECT_FALSE(shownLabel(form->pages()->page(0), legend));
        form.reset();
    }
}

} // namespace
} // namespace mrv::test
