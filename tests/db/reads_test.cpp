// Reads of the fields a cursor names, the rows from a place in the order, the sums of a view, and the
// row writes that take a mark with their values or leave a row that holds them as it is.
#include "engine_fixture.h"

#include "db/rowreader.h"

#include <sqlite3.h>

namespace mrv::test {
namespace {

using db::Cursor;
using db::Filter;
using db::Value;

// The order is not that of the table, where name comes before amount, so a read that mixed up a
// field's place in this list with its place in the row would show. RowReader calls use these
// places: 0 is amount, 1 is name, 2 is born.
const QStringList kNamed{QStringLiteral("amount"), QStringLiteral("name"), QStringLiteral("born")};

// Seven people, Thai names among them, the third deleted.
std::shared_ptr<db::Table> people(db::Database& d) {
    auto t = d.table(peopleDef());
    const char* names[] = {"สมชาย", "Anong", "บุญมี ศรีสุข", "Chai", "น้ำผึ้ง", "Boon", "ก้อง"};
    // Row i becomes record i + 1. Record 4 (i = 3) has age 23, amount 121 / 4 = 30.25 and a birth
    // date of 28 April 1993; record 5 has a blank date. The ages run 20, 21, 22, 23, 20, 21, 22,
    // so the age orders meet equal keys. Tests below rely on these figures.
    for (int i = 0; i < 7; ++i)
        t->append({{QStringLiteral("name"), QString::fromUtf8(names[i])},
                   {QStringLiteral("age"), 20 + i % 4},
                   {QStringLiteral("amount"), Decimal(100 + i * 7) / 4},
                   {QStringLiteral("born"), i == 4 ? QDate() : QDate(1990 + i, i + 1, 28)},
                   {QStringLiteral("note"), QStringLiteral("note %1").arg(i)}});
    // Record 3 is 22 years old, so it passes the filter of 21 and over, and its deleted mark alone
    // decides whether a view shows it.
    t->setDeleted(3, true);
    return t;
}

// An empty order means record order, and a default Filter lets any row through.
struct View {
    const char* name;
    QString order;
    Filter filter;
    bool showDeleted;
};
// The first three views show the six live rows in different orders. The last shows five, records
// 2, 3, 4, 6 and 7: its filter drops the two aged 20, and the deleted record 3 is let in.
std::vector<View> views() {
    return {
        {"stored order", {}, {}, false},
        {"by name", QStringLiteral("peoplend1"), {}, false},
        {"by age, descending", QStringLiteral("peoplend4"), {}, false},
        {"older, deleted shown", QStringLiteral("peoplend2"), Filter::ge(QStringLiteral("age"), 21), true}};
}
void apply(Cursor& c, const View& v) {
    c.setOrder(v.order);
    c.setFilter(v.filter);
    c.setShowDeleted(v.showDeleted);
}

struct Seen {
    qint64 recno;
    bool deleted;
    std::vector<Value> values; // the named fields
    // Compares the record number, the mark and the values in the order of kNamed, so two walks are
    // equal just when they meet the same rows in the same sequence with the same contents.
    friend bool operator==(const Seen&, const Seen&) = default;
};
Seen seen(const Cursor& c) {
    Seen s{c.recno(), c.deleted(), {}};
    for (const QString& f : kNamed)
        s.values.push_back(c.value(f));
    return s;
}
// Starts from the end that suits the direction. A view without rows gives an empty list, because
// the first positioning already returns false.
std::vector<Seen> walk(Cursor& c, bool backwards) {
    std::vector<Seen> out;
    for (bool ok = backwards ? c.bottom() : c.top(); ok; ok = backwards ? c.prev() : c.next())
        out.push_back(seen(c));
    return out;
}

TEST_F(EngineTest, NamedFieldsReadAsTheWholeRowsGiveThem) {
    auto d = open(1);
    auto t = people(*d);
    for (const View& v : views()) {
        // Both cursors stand on one table and get the same view, so the list of named fields is
        // the one difference between them.
        Cursor whole(t), named(t);
        // The fields are named before the order and filter are set. The last view filters on age,
        // which is not among them: a filter may use a field the cursor does not read.
        named.setFields(kNamed);
        apply(whole, v);
        apply(named, v);
        for (bool backwards : {false, true}) {
            const std::vector<Seen> want = walk(whole, backwards);
            // Without this guard two empty walks would compare equal and the test would prove
            // nothing.
            ASSERT_FALSE(want.empty()) << v.name;
            EXPECT_EQ(walk(named, backwards), want) << v.name << (backwards ? ", backwards" : "");
        }
        // Texts come padded to their widths, Thai marks counted as characters.
        ASSERT_TRUE(named.go(3));
        EXPECT_EQ(named.text(QStringLiteral("name")), QStringLiteral("บุญมี ศรีสุข") + QString(8, u' '))
            << v.name;
        EXPECT_EQ(named.storedText(QStringLiteral("name")), QStringLiteral("บุญมี ศรีสุข")) << v.name;
    }
    Cursor named(t);
    named.setFields(kNamed);
    named.setOrder(QStringLiteral("peoplend1"));
    // A seek by key has to load the named fields as a walk does, so the amount is read right after
    // it.
    ASSERT_TRUE(named.seek({QStringLiteral("Chai")}));
    EXPECT_EQ(named.recno(), 4);
    EXPECT_EQ(named.number(QStringLiteral("amount")), Decimal(121) / 4);
}

TEST_F(EngineTest, AFieldNotNamedIsNeitherReadNorWritten) {
    auto d = open(1);
    auto t = people(*d);
    Cursor c(t);
    ASSERT_TRUE(c.go(2));
    c.setFields(kNamed); // the current row is read again, with its named fields
    EXPECT_EQ(c.recno(), 2);
    EXPECT_EQ(c.storedText(QStringLiteral("name")), QStringLiteral("Anong"));
    // Reading, reading the old value and setting are each refused for a field left out of the
    // list, as is a list with an unknown name. The refusals leave the cursor usable on record 2,
    // as the next reads show.
    EXPECT_THROW(c.value(QStringLiteral("age")), std::logic_error);
    EXPECT_THROW(c.oldValue(QStringLiteral("note")), std::logic_error);
    EXPECT_THROW(c.set(QStringLiteral("age"), 30), std::logic_error);
    EXPECT_THROW(c.setFields({QStringLiteral("nosuch")}), std::logic_error);
    EXPECT_EQ(c.curValue(QStringLiteral("age")), Value(21)); // read afresh from the file, named or not

    c.set(QStringLiteral("name"), QStringLiteral("Anong K."));
    EXPECT_EQ(c.storedText(QStringLiteral("name")), QStringLiteral("Anong K."));
    EXPECT_THROW(c.setFields({}), std::logic_error); // an edit pending
    c.commit();
    EXPECT_EQ(t->readField(2, peopleDef().fieldIndex(QStringLiteral("name"))).toText().trimmed(), "Anong K.");
    // The commit of a narrowed cursor must leave the columns it never read as they were: age is
    // still 21, not blank or zero.
    EXPECT_EQ(t->readField(2, peopleDef().fieldIndex(QStringLiteral("age"))), Value(21));
    // An empty list brings back the whole row, and the current record is read again at once, so
    // age is there without a move.
    c.setFields({});
    EXPECT_EQ(c.value(QStringLiteral("age")), Value(21));
}

// A forward walk reads what a cursor in record order reads, live rows only, and two may be open at once.
TEST_F(EngineTest, AForwardReadGivesTheRowsOfACursorInRecordOrder) {
    auto d = open(1);
    auto t = people(*d);
    // An eighth row with a name of blanks gives blank() a true case. Its age of 22 lets it pass
    // both filters below.
    t->append({{QStringLiteral("name"), QStringLiteral("   ")}, {QStringLiteral("age"), 22}});
    for (const Filter& f : {Filter(), Filter::ge(QStringLiteral("age"), 21)}) {
        Cursor c(t);
        c.setFilter(f);
        db::RowReader r(*t, kNamed, f);
        // The second reader is stepped in turn with the first on the same table, so a statement or
        // position shared between them would make one skip rows.
        db::RowReader again(*t, {QStringLiteral("age")}, f);
        // The cursor leads and the readers must keep up. With no filter they meet seven live rows;
        // from age 21 up, five: records 2, 4, 6, 7 and 8.
        for (bool ok = c.top(); ok; ok = c.next()) {
            ASSERT_TRUE(r.next());
            ASSERT_TRUE(again.next());
            EXPECT_EQ(r.recno(), c.recno());
            EXPECT_EQ(again.recno(), c.recno());
            for (int k = 0; k < kNamed.size(); ++k)
                EXPECT_EQ(r.value(k), c.value(kNamed[k])) << c.recno() << " " << kNamed[k].toStdString();
            EXPECT_EQ(r.number(0), c.number(QStringLiteral("amount")));
            EXPECT_EQ(r.scaled(0), c.number(QStringLiteral("amount")).toScaled(2));
            EXPECT_EQ(r.storedText(1), c.storedText(QStringLiteral("name")));
            // The bytes are the UTF-8 of the text without its padding, while blank() is checked
            // against the padded text once trimmed.
            EXPECT_EQ(r.bytes(1).toByteArray(), c.storedText(QStringLiteral("name")).toUtf8());
            EXPECT_EQ(r.blank(1), c.text(QStringLiteral("name")).trimmed().isEmpty());
            EXPECT_EQ(r.date(2), c.date(QStringLiteral("born")));
        }
        // The loop above shows that the reader does not end early; this shows that it has no row
        // beyond the cursor's last.
        EXPECT_FALSE(r.next());
        EXPECT_FALSE(r.next()); // stays past the end
    }
    EXPECT_THROW(db::RowReader(*t, {QStringLiteral("nosuch")}), std::logic_error);
}

// A write finds its fields by name whatever names came in that place before.
TEST_F(EngineTest, RowWritesFindTheirFieldsWhateverTheLastWriteNamed) {
    auto d = open(1);
    auto t = people(*d);
    t->write(1, {{QStringLiteral("name"), QStringLiteral("A")}, {QStringLiteral("age"), 30}});
    // Same record and same number of fields, but in the other order: a statement reused by place
    // alone would put the number in name and the text in age. The next write also shows that names
    // match in either case.
    t->write(1, {{QStringLiteral("age"), 31}, {QStringLiteral("name"), QStringLiteral("B")}});
    t->write(1, {{QStringLiteral("AGE"), 32}});
    const auto field = [&](const char* name) {
        return t->readField(1, peopleDef().fieldIndex(QString::fromLatin1(name)));
    };
    EXPECT_EQ(field("age"), Value(32));
    EXPECT_EQ(field("name").toText().trimmed(), QStringLiteral("B"));
    EXPECT_THROW(t->write(1, {{QStringLiteral("age"), 33}, {QStringLiteral(""), 1}}), std::logic_error);
    EXPECT_THROW(t->write(1, {{QStringLiteral("nosuch"), 1}}), std::logic_error);
    // A refused write leaves nothing behind: 33 stood first in its list, before the name that was
    // refused, and age is still 32.
    EXPECT_EQ(field("age"), Value(32));
}

// A place in the order reached at once, and the sums of the rows before it, are those of a walk.
TEST_F(EngineTest, RowsFromAPlaceAndSumsOfTheFirstRowsAreThoseOfAWalk) {
    auto d = open(1);
    auto t = people(*d);
    const QStringList summed{QStringLiteral("amount"), QStringLiteral("age")};
    for (const View& v : views()) {
        Cursor walker(t), c(t);
        apply(walker, v);
        apply(c, v);
        // Only amount is named, yet the sums below also cover age: sums() does not depend on the
        // fields the cursor reads.
        c.setFields({QStringLiteral("amount")});
        std::vector<qint64> order;
        // before[k] holds the sums of the first k rows, so it has one entry more than there are
        // rows. In stored order the first three are records 1, 2 and 4: amounts 25 + 26.75 + 30.25
        // = 82, ages 20 + 21 + 23 = 64.
        std::vector<std::vector<Decimal>> before{{Decimal(), Decimal()}}; // sums of the first k rows
        for (bool ok = walker.top(); ok; ok = walker.next()) {
            order.push_back(walker.recno());
            before.push_back({before.back()[0] + walker.number(QStringLiteral("amount")),
                              before.back()[1] + walker.number(QStringLiteral("age"))});
        }
        const qint64 n = qint64(order.size());
        EXPECT_EQ(c.sums(summed), before.back()) << v.name;
        // The places cover the first row, the inside, the last row, the end itself and beyond it.
        // With six rows they are 0, 1, 3, 5, 6 and 8.
        for (qint64 k : {qint64(0), qint64(1), qint64(3), n - 1, n, n + 2}) {
            // A count beyond the end sums the whole view, so k is cut to n.
            const std::vector<Decimal> want = before[size_t(std::min(k, n))];
            EXPECT_EQ(c.sums(summed, k), want) << v.name << " first " << k;
            const bool inside = k < n;
            ASSERT_EQ(c.skipFromTop(k), inside) << v.name << " from " << k;
            if (!inside) {
                EXPECT_TRUE(c.eof());
                continue;
            }
            std::vector<qint64> rest;
            // skipFromTop has already put the cursor on row k, counted from 0, so the loop records
            // that row before its first next().
            for (bool ok = true; ok; ok = c.next())
                rest.push_back(c.recno());
            EXPECT_EQ(rest, std::vector<qint64>(order.begin() + k, order.end())) << v.name << " from " << k;
        }
    }
    Cursor c(t);
    c.setFilter(Filter::eq(QStringLiteral("name"), QStringLiteral("nobody")));
    // No matching row gives a zero for each field asked for, not an empty list. A text field
    // cannot be summed and is refused.
    EXPECT_EQ(c.sums(summed), (std::vector<Decimal>{Decimal(0), Decimal(0)}));
    EXPECT_THROW(c.sums({QStringLiteral("name")}), std::logic_error);
}

// Statements changed by a write: what the file was asked to change, row by row.
int changes(db::Database& d) {
    // The counter runs from the opening of the connection, so callers take it before and after a
    // step and compare the difference.
    return sqlite3_total_changes(d.handle());
}

TEST_F(EngineTest, RowWritesTakeTheirMarkAndLeaveARowThatHoldsThemAlready) {
    auto d = open(1);
    auto t = people(*d);
    // These are the values record 2 already holds; the list after it differs from them in the age
    // alone.
    const db::Assignments same{{QStringLiteral("name"), QStringLiteral("Anong")},
                               {QStringLiteral("age"), 21}};
    const db::Assignments other{{QStringLiteral("name"), QStringLiteral("Anong")},
                                {QStringLiteral("age"), 22}};

    t->write(3, other, false); // values and the recall in one
    EXPECT_FALSE(t->isDeleted(3));
    EXPECT_EQ(t->readField(3, peopleDef().fieldIndex(QStringLiteral("age"))), Value(22));
    // Leaves record 3 deleted with the name and age of "same", which the "another mark" case below
    // needs so that the mark is its one difference.
    t->write(3, same, true);
    EXPECT_TRUE(t->isDeleted(3));

    struct Case {
        const char* what;
        qint64 recno;
        db::Assignments values;
        std::optional<bool> mark;
        bool changed;
    };
    // The cases run in order on one table. The third leaves record 2 with age 22; the last names
    // only the name, so that does not disturb it.
    for (const Case& c : std::vector<Case>{{"the values it holds", 2, same, std::nullopt, false},
                                           {"the values and the mark it holds", 2, same, false, false},
                                           {"another value", 2, other, std::nullopt, true},
                                           {"another mark", 3, same, false, true},
                                           {"a text that pads to the one it holds",
                                            2,
                                            {{QStringLiteral("name"), QStringLiteral("Anong   ")}},
                                            std::nullopt,
                                            false}}) {
        const quint64 generation = t->generation();
        const int before = changes(*d);
        EXPECT_EQ(t->rewrite(c.recno, c.values, c.mark), c.changed) << c.what;
        EXPECT_EQ(changes(*d) - before, c.changed ? 1 : 0) << c.what;
        // The generation moves just when a row was written, so an unchanged one tells that there
        // is nothing new to read.
        EXPECT_EQ(t->generation() != generation, c.changed) << c.what;
    }
    EXPECT_FALSE(t->isDeleted(3));
    // The table has seven rows, so record 9 does not exist. Both calls report condition 5 for it.
    EXPECT_EQ(conditionOf([&] { t->rewrite(9, same); }), 5);
    EXPECT_EQ(conditionOf([&] { t->write(9, same, false); }), 5);

    // A bulk change leaves the rows that hold its values as they are: of the rows of 21 and over,
    // only those of 21 are changed.
    t->updateWhere({{QStringLiteral("age"), 40}}, Filter::ge(QStringLiteral("age"), 22), false);
    Cursor of21(t);
    of21.setFilter(Filter::eq(QStringLiteral("age"), 21));
    // Records 3 and 6 are left at 21, so n is 2. The second update matches five rows, but three of
    // them already hold 40 and must not add to the change count.
    const qint64 n = of21.count();
    ASSERT_GT(n, 0);
    const int before = changes(*d);
    t->updateWhere({{QStringLiteral("age"), 40}}, Filter::ge(QStringLiteral("age"), 21), false);
    EXPECT_EQ(changes(*d) - before, n);
    EXPECT_EQ(of21.count(), 0);
}

// The statements a table keeps are those of the connection: attaching a folder lets them go, and the
// writes after it prepare theirs again.
TEST_F(EngineTest, RowWritesOutliveAnAttach) {
    auto d = open(1);
    auto t = people(*d);
    // This first write makes the table keep a statement, so that the detach and attach below have
    // one to let go.
    t->write(1, {{QStringLiteral("age"), 30}}, false);
    d->detach(db::Folder::Year, 66);
    d->attach(db::Folder::Year, yearDir(), db::Use::Shared, 66);
    t->write(1, {{QStringLiteral("age"), 31}}, false);
    EXPECT_TRUE(t->rewrite(2, {{QStringLiteral("age"), 32}}));
    t->append({{QStringLiteral("age"), 33}});
    Cursor c(t);
    c.setFields({QStringLiteral("age")});
    std::vector<Value> ages;
    for (bool ok = c.top(); ok; ok = c.next())
        ages.push_back(c.value(QStringLiteral("age")));
    // In record order: 31 and 32 are the writes after the attach, the deleted record 3 is skipped,
    // records 4 to 7 keep their ages, and 33 is the appended row.
    EXPECT_EQ(ages, (std::vector<Value>{31, 32, 23, 20, 21, 22, 33}));
}

TEST_F(EngineTest, DatesKeepTheirDayAtEveryYear) {
    auto d = open(1);
    auto t = d->table(peopleDef());
    // A leap day, years of one and three digits that need leading zeros, the last year of four
    // digits, and a blank date, which must come back blank.
    const std::vector<QDate> days{QDate(2024, 2, 29), QDate(1, 1, 1), QDate(999, 12, 31), QDate(9999, 12, 31),
                                  QDate()};
    for (const QDate& day : days)
        t->append({{QStringLiteral("born"), day}});
    Cursor c(t);
    c.setFields({QStringLiteral("born")});
    std::vector<QDate> read;
    for (bool ok = c.top(); ok; ok = c.next())
        read.push_back(c.date(QStringLiteral("born")));
    EXPECT_EQ(read, days);
    // Stored as Qt writes an ISO date, beyond the years of four digits too.
    for (const QDate& day : {QDate(2024, 2, 29), QDate(1, 1, 1), QDate(999, 12, 31), QDate(12000, 6, 1)})
        EXPECT_EQ(db::isoText(day), day.toString(Qt::ISODate).toUtf8()) << day.year();
    // Ten characters in the right form are not enough: February 2023 has 28 days, so the 30th
    // gives a null date and is not carried over into March.
    EXPECT_TRUE(db::isoDate("2023-02-30", 10).isNull());
    EXPECT_EQ(db::isoDate("2023-11-08", 10), QDate(2023, 11, 8));
}

} // namespace
} // namespace mrv::test
