#pragma once
// The posting year 63 (tests/posting) with the asset register's tables as the menu session opens
// them, case 1 posted (a computer line of 3 units, life 5), and helpers for hand-made assets.
#include "assets/handmade.h"

#include "core/sharedrows.h"
#include "data/address.h"
#include "data/prtemp1.h"
#include "data/subsum.h"

#include "posting/rules/posting_fixture.h"

namespace mrv::test {

class AssetsYearTest : public PostingYearTest {
protected:
    void SetUp() override {
        PostingYearTest::SetUp();
        start();
        s.desktop.clock.at = QDateTime(QDate(2020, 2, 3), QTime(9, 0));
    }
    // Case 1 posted on 16 January 2020: sub row of link 00000100002, its schedule and 3 units.
    void postFirstCase() { ASSERT_EQ(postCase(1, example()), posting::PostOutcome::Posted); }

    static assets::HandMadeEntry entry(const QDate& registered, const QString& life = QStringLiteral(" 5"),
                                       const Decimal& total = Decimal(600)) {
        assets::HandMadeEntry e;
        e.ran = QStringLiteral("ร้านเก่าแก่");
        e.add1 = QStringLiteral("1 หมู่ 2 ตำบลในเมือง");
        e.receiptDate = QDate(2010, 5, 1);
        e.durableCode = kComputer;
        e.raykan = QStringLiteral("เครื่องคอมพิวเตอร์เก่า");
        e.total = total;
        e.perunit = total;
        e.life = life;
        e.registered = registered;
        e.departmentId = 1;
        e.departmentShort = QStringLiteral("บริหาร");
        return e;
    }
    std::optional<assets::HandMadeSaved> addByHand(const assets::HandMadeEntry& e) {
        s.desktop.messages.answers.clear();
        return assets::saveHandMade(e);
    }
    db::Cursor& work(const char* alias) { return s->work()[QString::fromLatin1(alias)]; }
    QString line(int n) { return work("prtemp1").text(QStringLiteral("ln%1").arg(n)); }
    // The live schedule rows of a link, in record order: raykan, s_sub, sut_sub, day1.
    struct Row {
        QString raykan;
        Decimal accumulated, net;
        QDate day1;
    };
    std::vector<Row> schedule(const QString& link) {
        std::vector<Row> out;
        db::Cursor c(table(data::lisub()));
        c.setFilter(db::Filter::eq(QStringLiteral("link"), link));
        for (bool ok = c.top(); ok; ok = c.next())
            out.push_back({c.text(QStringLiteral("raykan")).trimmed(), c.number(QStringLiteral("s_sub")),
                           c.number(QStringLiteral("sut_sub")), c.date(QStringLiteral("day1"))});
        return out;
    }
};

} // namespace mrv::test
