// The register form as the user drives it: the pointed asset opens on its card, the card's edits are
// stored by the entry into the prints page and dropped by a return to the list, and without the
// register's right nothing can be changed.
#include "assets/forms/fsub101.h"

#include "catalogue/access.h"
#include "core/slots.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "assets/rules/assets_fixture.h"
#include "support/formdriving.h"

namespace mrv::test {
namespace {

class Fsub101 : public AssetsYearTest {
protected:
    void TearDown() override {
        catalogue::catalogueHooks().userHasRight = nullptr;
        AssetsYearTest::TearDown();
    }
    void pointAt(const QString& link) {
        s->dta(slot::kAssetMode) = 2;
        db::Cursor& sub = work("sub");
        sub.setFilter({});
        sub.setOrder(QStringLiteral("subnd1"));
        ASSERT_TRUE(sub.seek({link}));
    }
    static void press(assets::ui::fsub101& f, Qt::Key key) {
        f.pressKey(QKeyCombination(key));
        QApplication::processEvents();
    }
};

TEST_F(Fsub101, ThePointedAssetsCardIsStoredByF4AndDroppedByF2) {
    postFirstCase();
    catalogue::catalogueHooks().userHasRight = [](int) { return true; };
    pointAt(QStringLiteral("00000100002"));
    auto f = showForm<assets::ui::fsub101>();
    QApplication::processEvents();
    ASSERT_EQ(f->pages()->currentPage(), 1);
    const qint64 r = work("sub").recno();
    enterAndLeave(f->codeBox(), QStringLiteral("PC-01"), f->noteBox());
    press(*f, Qt::Key_F2);
    EXPECT_EQ(f->pages()->currentPage(), 0);
    EXPECT_FALSE(f->pages()->isPageEnabled(2));
    press(*f, Qt::Key_F3);
    EXPECT_EQ(f->codeBox()->text(), QString());
    EXPECT_EQ(text(data::sub(), r, "codesinka"), "");
    enterAndLeave(f->codeBox(), QStringLiteral("PC-02"), f->noteBox());
    press(*f, Qt::Key_F4);
    EXPECT_EQ(f->pages()->currentPage(), 2);
    EXPECT_EQ(text(data::sub(), r, "codesinka"), "PC-02");
    EXPECT_EQ(line(31).trimmed(), QStringLiteral("ใบเสร็จ 1/2563"));
    EXPECT_EQ(s->dta.number(16), Decimal(1));
    EXPECT_EQ(s->dta.number(17), Decimal(2));
    press(*f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Fsub101, WithoutTheRegistersRightItShowsButChangesNothing) {
    postFirstCase();
    catalogue::catalogueHooks().userHasRight = [](int) { return false; };
    pointAt(QStringLiteral("00000100002"));
    auto f = showForm<assets::ui::fsub101>();
    QApplication::processEvents();
    EXPECT_FALSE(f->mayKeep());
    EXPECT_FALSE(f->addButton()->isEnabled());
    EXPECT_FALSE(f->deleteButton()->isEnabled());
    EXPECT_TRUE(f->codeBox()->isReadOnly());
    const std::string before = snapshot();
    press(*f, Qt::Key_F4);
    EXPECT_EQ(f->pages()->currentPage(), 2);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Fsub101, TheCardsCaptionsNameTheUnitsSetAndTellWhatItsDateIs) {
    postFirstCase();
    catalogue::catalogueHooks().userHasRight = [](int) { return true; };
    pointAt(QStringLiteral("00000100002"));
    auto f = showForm<assets::ui::fsub101>();
    QApplication::processEvents();
    ASSERT_EQ(f->pages()->currentPage(), 1);
    // The card row's date caption (the repair line has one of its own, without a tip).
    int postingDates = 0, sets = 0;
    for (const QLabel* l : f->pages()->page(1)->findChildren<QLabel*>()) {
        if (l->text() == QStringLiteral("วัน เดือน ปี") && l->toolTip() == QStringLiteral("วันโอนใบเสร็จลงทะเบียน"))
            ++postingDates;
        if (l->text() == QStringLiteral("ชุด/กลุ่ม")) ++sets;
    }
    EXPECT_EQ(postingDates, 1);
    EXPECT_EQ(sets, 1);
}

// How the asset was paid for and acquired, as three option groups shown only: the stored choice
// ticked, the "other" text beside its group only while "อื่นๆ ระบุ" is the choice, no option for
// a value outside the list.
TEST_F(Fsub101, ThePaymentAndAcquisitionShowAsOptionGroups) {
    catalogue::catalogueHooks().userHasRight = [](int) { return true; };
    struct Case {
        int ngob, dyma, bab;
        QStringList checked;
        QStringList others; // the "other" boxes that show, with their text
    };
    const Case cases[] = {
        {1,
         1,
         3,
         {QStringLiteral("เงินงบประมาณ"), QStringLiteral("จัดซื้อ"), QStringLiteral("วิธีเฉพาะเจาะจง")},
         {}},
        {5,
         3,
         4,
         {QStringLiteral("อื่นๆ ระบุ"), QStringLiteral("รับบริจาค"), QStringLiteral("อื่นๆ ระบุ")},
         {QStringLiteral("n_ngob=เงินกองทุน"), QStringLiteral("n_bab=วิธีพิเศษ")}},
        {9, 4, 2, {QStringLiteral("อื่นๆ ระบุ"), QStringLiteral("วิธีคัดเลือก")}, {QStringLiteral("n_dyma=โอนมา")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ngob);
        assets::HandMadeEntry e = entry(QDate(2020, 1, 16));
        e.ngob = std::min(c.ngob, 5);
        e.dyma = c.dyma;
        e.bab = c.bab;
        e.n_ngob = QStringLiteral("เงินกองทุน");
        e.n_dyma = QStringLiteral("โอนมา");
        e.n_bab = QStringLiteral("วิธีพิเศษ");
        const std::optional<assets::HandMadeSaved> saved = addByHand(e);
        ASSERT_TRUE(saved);
        if (c.ngob > 5) // a value the list does not hold, as an old register may have it
            work("sub").table().write(saved->recno, {{QStringLiteral("ngob"), Decimal(c.ngob)}});
        pointAt(QStringLiteral("000000%1").arg(saved->running, 5, 10, QLatin1Char('0')));
        auto f = showForm<assets::ui::fsub101>();
        QApplication::processEvents();
        ASSERT_EQ(f->pages()->currentPage(), 1);
        QWidget* page = f->pages()->page(1);
        QStringList checked;
        for (const QRadioButton* r : page->findChildren<QRadioButton*>()) {
            if (r->group() == nullptr || r->isEnabled()) continue; // the page's own choices
            if (r->isChecked()) checked << r->text();
        }
        EXPECT_EQ(checked, c.checked);
        QStringList others;
        for (const char* name : {"n_ngob", "n_dyma", "n_bab"}) {
            auto* box = page->findChild<QLineEdit*>(QString::fromLatin1(name));
            ASSERT_TRUE(box) << name;
            EXPECT_TRUE(box->isReadOnly());
            if (box->isVisibleTo(page)) others << QString::fromLatin1(name) + u'=' + box->text();
        }
        EXPECT_EQ(others, c.others);
        f.reset();
    }
}

} // namespace
} // namespace mrv::test

namespace mrv::test {
namespace {

TEST_F(Fsub101, F5AndF6ShowTheCardAndThePicturesOfTheAsset) {
    postFirstCase();
    catalogue::catalogueHooks().userHasRight = [](int) { return true; };
    pointAt(QStringLiteral("00000100002"));
    auto f = showForm<assets::ui::fsub101>();
    QApplication::processEvents();
    ASSERT_EQ(f->pages()->currentPage(), 1);
    PageFrame* inner = nullptr;
    for (PageFrame* p : f->findChildren<PageFrame*>())
        if (p != f->pages() && p->tabText(0).endsWith(QStringLiteral("F5"))) inner = p;
    ASSERT_TRUE(inner);
    press(*f, Qt::Key_F6);
    EXPECT_EQ(inner->currentPage(), 1);
    press(*f, Qt::Key_F5);
    EXPECT_EQ(inner->currentPage(), 0);
    // On the prints page the same Ctrl keys choose the print mode and the sub-pages.
    press(*f, Qt::Key_F4);
    ASSERT_EQ(f->pages()->currentPage(), 2);
    QButtonGroup* modes = nullptr;
    for (QButtonGroup* g : f->findChildren<QButtonGroup*>())
        if (g->button(1) && g->button(1)->text() == QStringLiteral("พิมพ์ข้อมูล ^H")) modes = g;
    ASSERT_TRUE(modes);
    for (const auto& [key, mode] :
         std::vector<std::pair<Qt::Key, int>>{{Qt::Key_L, 3}, {Qt::Key_H, 1}, {Qt::Key_K, 2}}) {
        f->pressKey(QKeyCombination(Qt::ControlModifier, key));
        EXPECT_EQ(modes->checkedId(), mode);
    }
}

} // namespace
} // namespace mrv::test
