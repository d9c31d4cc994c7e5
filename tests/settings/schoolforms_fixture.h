#pragma once
// An installation for the school settings forms: the school row filled in, years 65, 66 and 67 with
// their personnel (65 the six seeded signers, 66 eight people, 67 none yet), the layouts in the
// program folder, and a session on the server with year 65 chosen. Helpers type into a box and leave
// it as the user does, read the stored rows afresh and answer a real modal dialog of the form.
#include "core/notice.h"
#include "core/session.h"
#include "core/workdata.h"
#include "data/address.h"
#include "data/kaddress.h"
#include "data/namebu.h"
#include "db/codec.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/table.h"
#include "ui/zkclass.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/yearfixture.h"
#include "report/report_support.h"
#include "support/keys.h"
#include "support/modal.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {

struct Person {
    QString sname, name, point, yopoint, wpoint, yowpoint;
};

inline db::Assignments personRow(qint64 idno, const Person& p) {
    return {{QStringLiteral("idno"), idno},
            {QStringLiteral("bar"), QStringLiteral("%1").arg(idno, 6, 10, QLatin1Char('0'))},
            {QStringLiteral("sname"), p.sname},
            {QStringLiteral("name"), p.name},
            {QStringLiteral("point"), p.point},
            {QStringLiteral("yopoint"), p.yopoint},
            {QStringLiteral("wpoint"), p.wpoint},
            {QStringLiteral("yowpoint"), p.yowpoint}};
}

// The six seeded signers of a year, for the test school.
inline std::vector<Person> seededSigners() {
    const QString school = kTestSchool;
    return {
        {{}, "นายสมชาย ใจดี", "ผู้อำนวยการ" + school, "ผอ." + school, "ผู้อำนวยการ" + school, "ผอ." + school},
        {{},
         "นางสมศรี รักเรียน",
         "รองผู้อำนวยการ" + school,
         "รองฯ ผอ." + school,
         "รองผู้อำนวยการ" + school,
         "รองฯ ผอ." + school},
        {{}, "นายวิชัย มั่นคง", "หัวหน้างานจัดสรรงบประมาณ", "หน.งานจัดสรรงบประมาณ", "ครูชำนาญการ", "ครูชำนาญการ"},
        {{}, "นางสาวมาลี ขยัน", "เจ้าหน้าที่", "จนท.", "ครูชำนาญการ", "ครูชำนาญการ"},
        {{}, "นายประสิทธิ์ ซื่อตรง", "หัวหน้าเจ้าหน้าที่", "หน.เจ้าหน้าที่", "ครูชำนาญการ", "ครูชำนาญการ"},
        {{}, "นางวันดี ประหยัด", "เจ้าหน้าที่การเงิน", "จนท.การเงิน", "ครูชำนาญการ", "ครูชำนาญการ"},
    };
}

// Eight people of year 66; the fifth has a rank.
inline std::vector<Person> people66() {
    std::vector<Person> out;
    for (int i = 1; i <= 8; ++i)
        out.push_back({i == 5 ? QStringLiteral("ว่าที่ร้อยตรี") : QString(),
                       QStringLiteral("บุคลากรปี66 คนที่ %1").arg(i), QStringLiteral("ตำแหน่งลงชื่อ66 %1").arg(i),
                       QStringLiteral("ลงชื่อย่อ66 %1").arg(i), QStringLiteral("ครูชำนาญการพิเศษ66 %1").arg(i),
                       QStringLiteral("คศ.3 66 %1").arg(i)});
    return out;
}

class SchoolFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        report::testing::registerSystemThaiFonts();
        clearNotice();
        in = makeInstallation(tmp.path(), {65, 66, 67});
        db::Database d(in.program);
        d.attach(db::Folder::Data, in.data, db::Use::Exclusive);
        d.table(data::kaddress())
            ->write(1, {{QStringLiteral("add"), QStringLiteral("99 หมู่ 4 ถนนมิตรภาพ")},
                        {QStringLiteral("tambol"), QStringLiteral("ในเมือง")},
                        {QStringLiteral("amper"), QStringLiteral("อำเภอเมืองขอนแก่น")},
                        {QStringLiteral("jungwat"), QStringLiteral("จังหวัดขอนแก่น")},
                        {QStringLiteral("post"), QStringLiteral("40000")},
                        {QStringLiteral("telschool"), QStringLiteral("043-123456")},
                        {QStringLiteral("curentday"), QDate(2024, 5, 1)},
                        {QStringLiteral("adminpass"), QStringLiteral("$argon2id$stored-hash")}});
        for (auto [yy, people] : {std::pair{65, seededSigners()}, {66, people66()}}) {
            d.attach(db::Folder::Year, in.year(yy), db::Use::Exclusive, yy);
            auto t = d.table(data::namebu(), yy);
            for (size_t i = 0; i < people.size(); ++i)
                t->append(personRow(qint64(i) + 1, people[i]));
            d.table(data::address(), yy)
                ->write(1, {{QStringLiteral("sangkad1"), QStringLiteral("สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน")},
                            {QStringLiteral("coderr"), QStringLiteral("นบ.")}});
            d.detach(db::Folder::Year, yy);
        }
        report::testing::installReports(in.program);
    }

    // The session on the server, the menu's tables and year `yy` opened as the dispatcher leaves them.
    // Make any OtherMachine before.
    void start(const QString& yy = QStringLiteral("65")) {
        startSession(*s, in);
        usedata();
        openYear(yy);
    }

    template <class F> std::unique_ptr<F> open() {
        auto f = std::make_unique<F>();
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        QApplication::processEvents(); // what the form does once it is active
        return f;
    }

    // Types into a box as the user does (the box gets the focus, its text is replaced) and leaves it
    // for `next` (Tab order when none).
    static void enter(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        box->del();
        typeText(box, text);
    }
    static void leave(QWidget* box, QWidget* next) {
        ASSERT_TRUE(box->hasFocus());
        next->setFocus(Qt::TabFocusReason);
    }
    static void enterAndLeave(QLineEdit* box, const QString& text, QWidget* next) {
        enter(box, text);
        if (box->hasFocus()) next->setFocus(Qt::TabFocusReason);
    }

    // A box typed into shows what its mask takes of the text, and takes no more than its width.
    struct Typing {
        QLineEdit* box;
        int width;
        const char *typed, *shown;
    };
    static void expectTyping(std::initializer_list<Typing> cases) {
        for (const Typing& c : cases) {
            enter(c.box, QString::fromUtf8(c.typed));
            EXPECT_EQ(c.box->text(), QString::fromUtf8(c.shown)) << c.typed;
            EXPECT_EQ(c.box->maxLength(), c.width) << c.typed;
        }
    }

    // A field as the table holds it now, trailing blanks cut (year 0: the data folder).
    // Runs `read` with year folder yy open (a year the session has not opened is opened for it).
    template <class F> auto withYear(int yy, F read) {
        db::Database& d = *s->database();
        const bool borrow = yy != 0 && !d.isAttached(db::Folder::Year, yy);
        if (borrow) d.attach(db::Folder::Year, in.year(yy), db::Use::Shared, yy);
        auto result = read(d);
        if (borrow) d.detach(db::Folder::Year, yy);
        return result;
    }
    qint64 rows(int yy) {
        return withYear(yy, [&](db::Database& d) { return d.table(data::namebu(), yy)->reccount(); });
    }
    db::Value stored(const db::TableDef& def, int yy, qint64 recno, const QString& field) {
        const std::vector<db::Value> row =
            withYear(yy, [&](db::Database& d) { return d.table(def, yy)->readRow(recno); });
        if (row.empty()) {
            ADD_FAILURE() << "no record " << recno << " in " << def.name().toStdString();
            return {};
        }
        return row[size_t(def.fieldIndex(field))];
    }
    QString storedText(const db::TableDef& def, int yy, qint64 recno, const QString& field) {
        const db::Value v = stored(def, yy, recno, field);
        return v.isText() ? db::rtrimmed(v.toText()) : QString();
    }
    QString school(const QString& field) { return storedText(data::kaddress(), 0, 1, field); }
    QString year(int yy, const QString& field) { return storedText(data::address(), yy, 1, field); }
    QString person(int yy, qint64 recno, const QString& field) {
        return storedText(data::namebu(), yy, recno, field);
    }

    const Message& lastMessage() const { return s.desktop.messages.last(); }
    size_t messageCount() const { return s.desktop.messages.shown.size(); }

    QTemporaryDir tmp;
    Installation in;
    TestSession s;
};

inline const QString kChangedByOther =
    QStringLiteral("ไม่สามารถจัดการเขียนแฟ้มข้อมูลได้ เนื่องจากข้อมูลถูกแก้ไขโดยผู้ใช้ท่านอื่น");
inline const QString kCannotWrite = QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้");
inline const QString kSavedNotice = QStringLiteral("การบันทึกจัดเก็บข้อมูล ถูกต้อง");

} // namespace mrv::test
