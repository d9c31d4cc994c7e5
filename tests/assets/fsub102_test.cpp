// The hand-made entry's boxes as the user types into them: the total worked out from the units and
// the unit price, the life normalised, and the save storing what the boxes show.
#include "assets/forms/forms.h"

#include "ui/form.h"
#include "ui/moneybox.h"
#include "ui/zkclass.h"

#include <QPushButton>

#include "assets/rules/assets_fixture.h"
#include "support/formdriving.h"
#include "support/modal.h"

namespace mrv::test {
namespace {

class Fsub102 : public AssetsYearTest {};

template <class T> std::vector<T*> exactly(QWidget* w) {
    std::vector<T*> out;
    for (T* c : w->findChildren<T*>())
        if (c->metaObject() == &T::staticMetaObject) out.push_back(c);
    return out;
}

TEST_F(Fsub102, TheBoxesWorkOutTheTotalAndTheSaveStoresWhatTheyShow) {
    bool acted = false;
    whenModal<Form>([&](Form* f) {
        acted = true;
        const std::vector<txtdata*> texts = exactly<txtdata>(f);
        const std::vector<MoneyBox*> money = exactly<MoneyBox>(f);
        ASSERT_GE(texts.size(), 6u);
        ASSERT_EQ(money.size(), 3u); // units, unit price, total
        exactly<txtbackground>(f).front()->setText(kComputer);
        enterAndLeave(texts[0], QStringLiteral("ร้านเก่าแก่"), texts[1]);
        enterAndLeave(texts[1], QStringLiteral("1 หมู่ 2"), texts[2]);
        enterAndLeave(money[0], QStringLiteral("2"), money[1]);
        enterAndLeave(money[1], QStringLiteral("1500"), money[2]);
        EXPECT_EQ(money[1]->text(), "1,500.00");
        EXPECT_EQ(money[2]->text(), "3,000.00");
        enterAndLeave(money[0], QStringLiteral("2.5"), money[1]); // refused: the count before stays
        EXPECT_EQ(money[0]->value(), Decimal(2));
        txtdata* life = texts[5];
        enterAndLeave(life, QStringLiteral("5"), money[0]);
        EXPECT_EQ(life->text(), " 5");
        for (QPushButton* b : f->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("1 ต.ค.")) b->click();
        s.desktop.messages.answers.clear();
        f->pressKey(QKeyCombination(Qt::Key_F5));
    });
    assets::fsub102();
    ASSERT_TRUE(acted);
    EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("ใบเสร็จที่ 0 ลำดับที่ 1"));
    const qint64 r = work("sub").recno();
    EXPECT_EQ(number(data::sub(), r, "unit"), Decimal(2));
    EXPECT_EQ(number(data::sub(), r, "perunit"), Decimal(1500));
    EXPECT_EQ(number(data::sub(), r, "s_total"), Decimal(3000));
    EXPECT_EQ(text(data::sub(), r, "y_use"), " 5");
    EXPECT_EQ(text(data::sub(), r, "ran"), QStringLiteral("ร้านเก่าแก่"));
    EXPECT_EQ(at(data::sub(), r, "day1").toDate(), QDate(2019, 10, 1));
    EXPECT_EQ(schedule(QStringLiteral("00000000001")).size(), 5u); // 1 October: 12 months, five lines
}

} // namespace
} // namespace mrv::test
