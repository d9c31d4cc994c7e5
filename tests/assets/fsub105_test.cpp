// The net asset value report's form as the user fills it: the reporter's signature block, and every
// position line handed to the print whichever of them the school's executive mode shows.
#include "assets/forms/forms.h"

#include "core/printlayout.h"
#include "ui/form.h"

#include <QLabel>
#include <QPushButton>

#include "assets/rules/assets_fixture.h"
#include "support/formdriving.h"
#include "support/modal.h"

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

} // namespace
} // namespace mrv::test
