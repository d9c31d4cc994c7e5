/*
 * Writes known master rows straight into the tables before a test body runs, so a test can name a
 * row by its number. The row builders are free functions: SetUp fills the standing rows with them
 * and tests append further rows of the same shape. After start() a test moves the session's own
 * cursors through work(), while the read-back helpers take a year and a row number and so do not
 * depend on where a cursor stands.
 */
#pragma once
// The school installation of the settings forms with the master lists of the officers, departments
// and shops filled in: supplies officers (year 65 five, year 66 three), departments (kgroup six,
// group rows of year 65 six, of year 66 three), six shops, and the layouts and fragments in the
// program folder.
#include "data/group.h"
#include "data/kgroup.h"
#include "data/namepas.h"
#include "data/ran.h"

#include <QRegularExpression>

#include "schoolforms_fixture.h"

namespace mrv::test {

// The bar text is idno padded with zeros to six digits: 2 gives "000002".
inline db::Assignments officerRow(qint64 idno, const QString& sname, const QString& name,
                                  const QString& point) {
    return {{QStringLiteral("idno"), idno},
            {QStringLiteral("bar"), QStringLiteral("%1").arg(idno, 6, 10, QLatin1Char('0'))},
            {QStringLiteral("sname"), sname},
            {QStringLiteral("name"), name},
            {QStringLiteral("point"), point}};
}

// The code here is padded to three digits, so 4 gives "004"; a longer number is not cut.
inline db::Assignments departmentRow(qint64 n, const QString& part, const QString& yopart) {
    return {{QStringLiteral("recno_id"), n},
            {QStringLiteral("idno"), n},
            {QStringLiteral("bar"), QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'))},
            {QStringLiteral("part"), part},
            {QStringLiteral("yopart"), yopart}};
}

// The address and telephone carry n, so two shops never share them; the telephone grows by a digit
// from n = 10.
inline db::Assignments shopRow(qint64 n, const QString& name, const QString& owner) {
    return {{QStringLiteral("idno"), n},
            {QStringLiteral("bar1"), QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'))},
            {QStringLiteral("get"), QStringLiteral("#")},
            {QStringLiteral("ran"), name},
            {QStringLiteral("nsale"), owner},
            {QStringLiteral("add1"), QStringLiteral("%1 ถนนศรีจันทร์ ขอนแก่น").arg(n)},
            {QStringLiteral("tel1"), QStringLiteral("043-00000%1").arg(n)}};
}

// Order matters: the index plus one is the row number. The picker's searches expect rows 1, 2 and
// 4 to begin with "ฝ่าย" and rows 3 and 6 with "งาน".
inline const QStringList kDepartments = {"ฝ่ายบริหารวิชาการ", "ฝ่ายบริหารงบประมาณ", "งานห้องสมุด",
                                         "ฝ่ายบริหารทั่วไป",   "กลุ่มสาระวิทยาศาสตร์", "งานอาคารสถานที่"};
inline const QStringList kShops = {"ร้านสมใจการค้า",   "บริษัท ไทยเครื่องเขียน จำกัด", "หจก. ขอนแก่นวัสดุ",
                                   "ร้านรุ่งเรืองพาณิชย์", "บ. คอมพิวเตอร์อีสาน",       "ร้านสมหวังก่อสร้าง"};

// A text without its blanks and line breaks, for texts read back from a PDF.
inline QString flat(QString s) {
    // Wrapping can put breaks inside a phrase, so the expected text must be flattened as well
    // before comparing.
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

class MasterFormsTest : public SchoolFormsTest {
protected:
    void SetUp() override {
        SchoolFormsTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function; without this check
        // the filling would go on over a half-made installation.
        if (HasFatalFailure()) return;
        // Local to SetUp, so it is gone before the test body calls start().
        db::Database d(in.program);
        d.attach(db::Folder::Data, in.data, db::Use::Exclusive);
        for (int i = 0; i < kDepartments.size(); ++i)
            d.table(data::kgroup())
                ->append(departmentRow(i + 1, kDepartments[i], QStringLiteral("ย่อ%1").arg(i + 1)));
        for (int i = 0; i < kShops.size(); ++i)
            d.table(data::ran())
                ->append(shopRow(i + 1, kShops[i], QStringLiteral("เจ้าของร้านที่ %1").arg(i + 1)));
        // The years differ in their counts, so a read from the wrong year shows; in year 66
        // departments 4 to 6 have no group row.
        for (auto [yy, officers, groups] : {std::tuple{65, 5, 6}, {66, 3, 3}}) {
            d.attach(db::Folder::Year, in.year(yy), db::Use::Exclusive, yy);
            auto t = d.table(data::namepas(), yy);
            // Only officer 2 has a rank, which lets a test see a rank copied. Names hold year and
            // number, as in "เจ้าหน้าที่ปี65 คนที่ 2".
            for (int i = 1; i <= officers; ++i)
                t->append(officerRow(i, i == 2 ? QStringLiteral("ว่าที่ร้อยตรี") : QString(),
                                     QStringLiteral("เจ้าหน้าที่ปี%1 คนที่ %2").arg(yy).arg(i),
                                     QStringLiteral("ครูผู้ช่วย%1 %2").arg(yy).arg(i)));
            auto g = d.table(data::group(), yy);
            for (int i = 1; i <= groups; ++i)
                g->append({{QStringLiteral("recno_id"), i},
                           {QStringLiteral("admin"), QStringLiteral("พัสดุหน่วย%1 ปี%2").arg(i).arg(yy)},
                           {QStringLiteral("padmin"), QStringLiteral("ครู")},
                           {QStringLiteral("hadmin"), QStringLiteral("หัวหน้าหน่วย%1 ปี%2").arg(i).arg(yy)},
                           {QStringLiteral("phadmin"), QStringLiteral("หัวหน้า")}});
            d.detach(db::Folder::Year, yy);
        }
        report::testing::installReports(in.program);
    }

    // Needs start() first. The cursor is the session's own, so moving it sets the row a form or
    // picker starts from.
    db::Cursor& work(const char* alias) { return s->work()[QString::fromLatin1(alias)]; }
    QString officer(int yy, qint64 recno, const QString& field) {
        return storedText(data::namepas(), yy, recno, field);
    }
    // Year 0 stands for a table outside the year folders, here and in shop().
    QString department(qint64 recno, const QString& field) {
        return storedText(data::kgroup(), 0, recno, field);
    }
    QString groupField(int yy, qint64 recno, const QString& field) {
        return storedText(data::group(), yy, recno, field);
    }
    QString shop(qint64 recno, const QString& field) { return storedText(data::ran(), 0, recno, field); }
    // Counts in the table itself, so a filter left on a session cursor does not change the number.
    qint64 count(const db::TableDef& def, int yy) {
        return withYear(yy, [&](db::Database& d) { return d.table(def, yy)->reccount(); });
    }
};

} // namespace mrv::test
