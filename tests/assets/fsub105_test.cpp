// The net asset value report's form as the user fills it: page 1's lines as the report prints them,
// the reporter's signature block, and every position line handed to the print whichever of them the
// school's executive mode shows.
#include "assets/forms/forms.h"

#include "core/printlayout.h"
#include "ui/form.h"
#include "ui/pageframe.h"

#include <QLabel>
#include <QPushButton>

#include "assets/rules/assets_fixture.h"
#include "support/formdriving.h"
#include "support/modal.h"
#include "support/screenline.h"

namespace mrv::test {
namespace {

class Fsub105 : public AssetsYearTest {
protected:
    void setAddress(const db::Assignments& values) {
        db::Cursor& a = addressRow();
        a.table().write(a.recno(), values);
        a.refresh();
    }
};

TEST_F(Fsub105, TheReporterSignsUnderItsCaptionAndEveryPositionReachesThePrint) {
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        setAddress({{QStringLiteral("padmin1"), Decimal(mode)},
                    {QStringLiteral("admin2"), QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว")},
                    {QStringLiteral("admin2_1"), QStringLiteral("รองผู้อำนวยการโรงเรียนบ้านหนองบัว")},
                    {QStringLiteral("admin2_2"), QStringLiteral("รักษาราชการแทนผู้อำนวยการโรงเรียนบ้านหนองบัว")}});
        QStringList handed; // dta(23), dta(25), dta(26) as the print found them
        const LayoutPrinter before =
            installLayoutPrinter([&](const QString&, const QString&, PrintTarget, bool, const QString&) {
                for (int slot : {23, 25, 26})
                    handed << s->dta(slot).toText();
                return true;
            });
        QStringList captions;
        whenModal<Form>([&captions](Form* f) {
            for (const QLabel* l : f->findChildren<QLabel*>())
                captions << l->text();
            for (QPushButton* b : f->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("ภาพก่อนพิมพ์ / พิมพ์ F8")) b->click();
            f->reject();
        });
        assets::fsub105();
        installLayoutPrinter(before);
        EXPECT_TRUE(
            captions.contains(QStringLiteral("ลงชื่อ") + QString(72, u'.') + QStringLiteral("ผู้รายงาน")));
        EXPECT_TRUE(captions.contains(u'(' + QString(75, u'.') + u')'));
        EXPECT_EQ(handed, (QStringList{QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว"),
                                       QStringLiteral("รองผู้อำนวยการโรงเรียนบ้านหนองบัว"),
                                       QStringLiteral("รักษาราชการแทนผู้อำนวยการโรงเรียนบ้านหนองบัว")}));
    }
}

// Each line of page 1 reads as the printed report does: its label, the box, then what follows the box;
// the net values stand under their column head, and a percentage is followed by what it is a share of.
TEST_F(Fsub105, PageOneReadsAsTheReportLineByLine) {
    const QString box = QStringLiteral("[]");
    const std::vector<QStringList> lines = {
        {QStringLiteral("รายงานมูลค่าทรัพย์สินสุทธิ  ณ  สิ้นปีงบประมาณ  "), box},
        {QStringLiteral("1. ทรัพย์สินที่ใช้ประโยชน์ในการบริหารจัดการตามบทบาทภารกิจ")},
        {QStringLiteral("รายการ"), QStringLiteral("มูลค่ารวมสุทธิ")},
        {QStringLiteral("1. อาคารและสิ่งปลูกสร้าง  รวม"), box, QStringLiteral("รายการ"), box},
        {QStringLiteral("2. ครุภัณฑ์และอุปกรณ์      รวม"), box, QStringLiteral("รายการ"), box},
        {QStringLiteral("รวม"), box},
        {QStringLiteral("หมายเหตุ  จำนวนรายการทรัพย์สินที่ยังไม่ได้ตีราคา")},
        {QStringLiteral("1. อาคารและสิ่งปลูกสร้าง  จำนวน"), box, QStringLiteral("รายการ  หรือร้อยละ"), box,
         QStringLiteral("ของจำนวนทั้งสิ้น")},
        {QStringLiteral("- อาคารที่ทำการถาวร"), box, QStringLiteral("รายการ")},
        {QStringLiteral("- อาคารชั่วคราว"), box, QStringLiteral("รายการ")},
        {QStringLiteral("- สิ่งปลูกสร้างอื่นๆ"), box, QStringLiteral("รายการ")},
        {QStringLiteral("2. ครุภัณฑ์และอุปกรณ์  จำนวน"), box, QStringLiteral("รายการ  หรือร้อยละ"), box,
         QStringLiteral("ของจำนวนทั้งสิ้น")}};
    std::vector<QStringList> seen;
    QRect netHead, netBox;
    whenModal<Form>([&](Form* f) {
        QWidget* page = f->findChild<PageFrame*>()->page(0);
        for (const QStringList& line : lines)
            seen.push_back(lineFrom(page, line.front()));
        // The head over the net values' column, the first value under it.
        netHead = rectIn(page, shownLabel(page, QStringLiteral("มูลค่ารวมสุทธิ")));
        for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
            const QRect r = rectIn(page, e);
            if (r.top() > netHead.bottom() && (netBox.isNull() || r.top() < netBox.top() ||
                                               (r.top() == netBox.top() && r.left() > netBox.left())))
                netBox = r;
        }
        f->reject();
    });
    assets::fsub105();
    ASSERT_EQ(seen.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(seen[i], lines[i]) << seen[i].join(u'|').toStdString();
    EXPECT_LT(netHead.left(), netBox.right());
    EXPECT_GT(netHead.right(), netBox.left());
}

} // namespace
} // namespace mrv::test
