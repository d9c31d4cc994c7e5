// The hand-made entry's boxes as the user types into them: the total worked out from the units and
// the unit price, the life normalised, the save storing what the boxes show, and the receipt date's
// own server-date button.
#include "assets/forms/forms.h"

#include "core/sharedrows.h"
#include "data/kaddress.h"
#include "ui/datebox.h"
#include "ui/form.h"
#include "ui/moneybox.h"
#include "ui/zkclass.h"

#include <QPushButton>

#include "assets/rules/assets_fixture.h"
#include "support/formdriving.h"
#include "support/modal.h"
#include "support/screenline.h"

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

// The receipt's date has a button of its own beside it that puts the server's date in, as the
// registration date has; the one does not touch the other.
TEST_F(Fsub102, TheReceiptDatesServerButtonStandsBesideItAndSetsItAlone) {
    s->database()->table(data::kaddress())->write(1, {{QStringLiteral("curentday"), QDate(2020, 1, 15)}});
    kaddressRow().refresh();
    QStringList line;
    QDate receipt, registered;
    whenModal<Form>([&](Form* f) {
        line = lineFrom(f, QStringLiteral("ใบเสร็จลงวันที่ "));
        const QRect row = rectIn(f, shownLabel(f, QStringLiteral("ใบเสร็จลงวันที่ ")));
        QList<DateBox*> dates = f->findChildren<DateBox*>();
        ASSERT_EQ(dates.size(), 2u);
        std::sort(dates.begin(), dates.end(),
                  [f](DateBox* a, DateBox* b) { return rectIn(f, a).top() < rectIn(f, b).top(); });
        dates[1]->setDate(QDate(2019, 12, 1));
        for (QPushButton* b : f->findChildren<QPushButton*>())
            if (b->toolTip() == QStringLiteral("วันเดือนปี ปัจจุบันของเครื่องคอมพิวเตอร์แม่ข่าย (Server)") &&
                std::abs(rectIn(f, b).center().y() - row.center().y()) < row.height())
                b->click();
        receipt = dates[0]->date();
        registered = dates[1]->date();
        f->reject();
    });
    assets::fsub102();
    EXPECT_EQ(line.mid(0, 3),
              (QStringList{QStringLiteral("ใบเสร็จลงวันที่ "), QStringLiteral("[]"), QStringLiteral("<วันนี้>")}));
    EXPECT_EQ(receipt, QDate(2020, 1, 15));
    EXPECT_EQ(registered, QDate(2019, 12, 1));
}

} // namespace
} // namespace mrv::test
