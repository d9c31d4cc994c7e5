// Record numbers, orders, seeks, filters, deleted marks, pack and typed fields.
#include "engine_fixture.h"
#include "support/noncharacters.h"

namespace mrv::test {
namespace {

using db::Cursor;
using db::Filter;
using db::Value;
using S = std::vector<QString>;

TEST_F(EngineTest, RecordNumbersAndStoredOrder) {
    auto d = open(1);
    auto t = d->table(peopleDef());
    EXPECT_EQ(t->reccount(), 0);
    Cursor c(t);
    EXPECT_FALSE(c.top());
    EXPECT_TRUE(c.eof());
    EXPECT_EQ(c.recno(), 1); // the phantom row after the last

    EXPECT_EQ(c.append({{QStringLiteral("name"), "Chai"}}), 1);
    EXPECT_EQ(c.append({{QStringLiteral("name"), "Anong"}}), 2);
    EXPECT_EQ(c.append(), 3); // a blank row
    EXPECT_EQ(c.recno(), 3);
    EXPECT_EQ(c.text(QStringLiteral("name")), QString(20, QLatin1Char(' ')));

    ASSERT_TRUE(c.top());
    EXPECT_EQ(c.recno(), 1);
    EXPECT_TRUE(c.next());
    EXPECT_EQ(c.recno(), 2);
    EXPECT_TRUE(c.next());
    EXPECT_FALSE(c.next());
    EXPECT_TRUE(c.eof());
    EXPECT_EQ(c.recno(), 4);
    EXPECT_TRUE(c.prev()); // from the end back to the last row
    EXPECT_EQ(c.recno(), 3);
    ASSERT_TRUE(c.bottom());
    EXPECT_EQ(c.recno(), 3);
    ASSERT_TRUE(c.top());
    EXPECT_FALSE(c.prev());
    EXPECT_TRUE(c.bof());
    EXPECT_EQ(c.recno(), 1); // stays on the first row

    EXPECT_TRUE(c.go(2));
    EXPECT_EQ(c.text(QStringLiteral("name")).trimmed(), "Anong");
    EXPECT_FALSE(c.go(9));
    EXPECT_TRUE(c.eof());
}

TEST_F(EngineTest, TagOrdersAndSeeks) {
    auto d = open(1);
    addPeople(*d, {"somchai", "Anong", "Boon", "anong2", "Chai"}); // ages 20..24
    Cursor c(d->table(peopleDef()));
    c.setOrder(QStringLiteral("peoplend1"));
    EXPECT_EQ(names(c), (S{"Anong", "Boon", "Chai", "anong2", "somchai"})); // binary order of the text
    c.setOrder(QStringLiteral("peoplend3"));
    EXPECT_EQ(names(c), (S{"Anong", "anong2", "Boon", "Chai", "somchai"}));
    c.setOrder(QStringLiteral("peoplend4")); // descending
    EXPECT_EQ(names(c), (S{"Chai", "anong2", "Boon", "Anong", "somchai"}));
    c.setOrder({});
    EXPECT_EQ(names(c), (S{"somchai", "Anong", "Boon", "anong2", "Chai"}));

    c.setOrder(QStringLiteral("peoplend1"));
    EXPECT_TRUE(c.seek({QStringLiteral("Boon")}));
    EXPECT_EQ(c.recno(), 3);
    EXPECT_TRUE(c.next()); // a seek places the cursor in the tag's order
    EXPECT_EQ(c.text(QStringLiteral("name")).trimmed(), "Chai");
    EXPECT_FALSE(c.seek({QStringLiteral("Bo")}));
    EXPECT_TRUE(c.eof());
    EXPECT_TRUE(c.seek({QStringLiteral("Bo")}, true));
    EXPECT_EQ(c.recno(), 3);
    EXPECT_TRUE(c.seek({QStringLiteral("Boon      ")})); // trailing blanks do not matter

    c.setOrder(QStringLiteral("peoplend3"));
    EXPECT_TRUE(c.seek({QStringLiteral("ANONG2")}));
    EXPECT_EQ(c.recno(), 4);

    c.setOrder(QStringLiteral("peoplend2"));
    EXPECT_TRUE(c.seek({Value(22), QStringLiteral("Boon")}));
    EXPECT_EQ(c.recno(), 3);
    EXPECT_FALSE(c.seek({Value(22), QStringLiteral("Chai")}));
}

TEST_F(EngineTest, EqualKeysKeepRecordOrderAcrossBatches) {
    auto d = open(1);
    auto t = d->table(peopleDef());
    {
        auto tx = d->transaction();
        for (int i = 1; i <= 700; ++i) // more than one read-ahead batch
            t->append({{QStringLiteral("name"), i % 2 ? "odd" : "even"}, {QStringLiteral("age"), i % 7}});
        tx.commit();
    }
    Cursor c(t);
    c.setOrder(QStringLiteral("peoplend2"));
    int n = 0;
    qint64 lastRec = 0;
    Decimal lastAge(-1);
    QString lastName;
    for (bool ok = c.top(); ok; ok = c.next(), ++n) {
        Decimal age = c.number(QStringLiteral("age"));
        QString name = c.text(QStringLiteral("name"));
        if (age == lastAge && name == lastName)
            EXPECT_GT(c.recno(), lastRec);
        else
            EXPECT_TRUE(age > lastAge || (age == lastAge && name > lastName));
        lastAge = age;
        lastName = name;
        lastRec = c.recno();
    }
    EXPECT_EQ(n, 700);
    // And backwards from the end, the same rows in reverse.
    int back = 0;
    for (bool ok = c.bottom(); ok; ok = c.prev())
        ++back;
    EXPECT_EQ(back, 700);
}

TEST_F(EngineTest, FiltersBindTheirValues) {
    auto d = open(1);
    addPeople(*d, {"Anong", "Boon", "Chai", "x' OR 1=1 --", "Boonmee"});
    Cursor c(d->table(peopleDef()));
    c.setFilter(Filter::startsWith(QStringLiteral("name"), QStringLiteral("Boon")));
    EXPECT_EQ(names(c), (S{"Boon", "Boonmee"}));
    EXPECT_EQ(c.count(), 2);
    c.setFilter(Filter::eq(QStringLiteral("name"), QStringLiteral("x' OR 1=1 --")));
    EXPECT_EQ(names(c), (S{"x' OR 1=1 --"}));
    c.setFilter(Filter::contains(QStringLiteral("name"), QStringLiteral("on")));
    EXPECT_EQ(names(c), (S{"Anong", "Boon", "Boonmee"}));
    c.setFilter(Filter::ge(QStringLiteral("age"), 22) &&
                !Filter::eq(QStringLiteral("name"), QStringLiteral("Boonmee")));
    EXPECT_EQ(names(c), (S{"Chai", "x' OR 1=1 --"}));
    c.setFilter(Filter::lt(QStringLiteral("age"), 21) || Filter::gt(QStringLiteral("age"), 23));
    EXPECT_EQ(names(c), (S{"Anong", "Boonmee"}));
    // A filter combines with a tag order and a seek.
    c.setOrder(QStringLiteral("peoplend1"));
    EXPECT_FALSE(c.seek({QStringLiteral("Boon")}));
    EXPECT_TRUE(c.seek({QStringLiteral("Boonmee")}));
}

TEST_F(EngineTest, DeletedRowsHiddenShownRecalledAndPacked) {
    auto d = open(1, db::Use::Exclusive);
    addPeople(*d, {"a", "b", "c", "d", "e"});
    auto t = d->table(peopleDef());
    Cursor c(t);
    ASSERT_TRUE(c.go(2));
    c.remove();
    EXPECT_TRUE(c.deleted());
    ASSERT_TRUE(c.go(4));
    c.remove();
    EXPECT_EQ(names(c), (S{"a", "c", "e"}));
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(t->reccount(), 5);
    c.setShowDeleted(true);
    EXPECT_EQ(names(c), (S{"a", "b", "c", "d", "e"}));
    ASSERT_TRUE(c.go(4));
    c.recall();
    c.setShowDeleted(false);
    EXPECT_EQ(names(c), (S{"a", "c", "d", "e"}));

    t->pack();
    EXPECT_EQ(t->reccount(), 4);
    c.setShowDeleted(true);
    std::vector<qint64> recs;
    for (bool ok = c.top(); ok; ok = c.next())
        recs.push_back(c.recno());
    EXPECT_EQ(recs, (std::vector<qint64>{1, 2, 3, 4}));
    EXPECT_EQ(names(c), (S{"a", "c", "d", "e"}));
    c.setOrder(QStringLiteral("peoplend1")); // tags follow the new numbers
    EXPECT_TRUE(c.seek({QStringLiteral("d")}));
    EXPECT_EQ(c.recno(), 3);
    EXPECT_EQ(t->append(), 5);

    t->zap();
    EXPECT_EQ(t->reccount(), 0);
    EXPECT_EQ(t->append(), 1);
}

TEST_F(EngineTest, PackAndZapNeedExclusiveUse) {
    auto d = open(1);
    addPeople(*d, {"a", "b"});
    auto t = d->table(peopleDef());
    t->setDeleted(1, true);
    EXPECT_EQ(conditionOf([&] { t->pack(); }), db::condition::kExclusiveRefused);
    EXPECT_EQ(conditionOf([&] { t->zap(); }), db::condition::kExclusiveRefused);
    EXPECT_EQ(t->reccount(), 2);
    // The machine's own tables are its alone: packing them needs nothing more.
    auto s = d->table(scratchDef());
    s->append();
    s->setDeleted(1, true);
    s->pack();
    EXPECT_EQ(s->reccount(), 0);
}

TEST_F(EngineTest, BulkChangesAndReindex) {
    auto d = open(1);
    addPeople(*d, {"a", "b", "c"});
    auto t = d->table(peopleDef());
    t->setDeleted(3, true);
    t->updateWhere({{QStringLiteral("amount"), Decimal("1.50")}}, Filter(), false);
    EXPECT_EQ(t->readField(1, 2), Value(Decimal("1.5")));
    EXPECT_EQ(t->readField(3, 2), Value(Decimal(0))); // deleted rows left alone
    t->updateWhere({{QStringLiteral("amount"), Decimal(2)}}, Filter::ge(QStringLiteral("age"), 21), true);
    EXPECT_EQ(t->readField(3, 2), Value(Decimal(2)));
    t->deleteWhere(Filter::eq(QStringLiteral("name"), QStringLiteral("a")));
    EXPECT_TRUE(t->isDeleted(1));
    t->reindex();
    t->reindex(QStringLiteral("peoplend2"));
    Cursor c(t);
    c.setOrder(QStringLiteral("peoplend2"));
    EXPECT_EQ(names(c), (S{"b"}));
}

// What a caller finds, sums and moves inside the file keeps to the live rows of its filter, and a row
// copy takes the named fields alone.
TEST_F(EngineTest, RowsFoundSummedAndCopiedInTheFile) {
    auto d = open(1);
    addPeople(*d, {"a", "b", "c", "d"}); // ages 20..23
    auto t = d->table(peopleDef());
    for (qint64 r = 1; r <= 4; ++r)
        t->write(r, {{QStringLiteral("amount"), Decimal(r) / 4},
                     {QStringLiteral("note"), QStringLiteral("n%1").arg(r)}});
    t->setDeleted(3, true);
    const Filter older = Filter::ge(QStringLiteral("age"), 21);
    EXPECT_EQ(t->recnos(older), (std::vector<qint64>{2, 4}));
    EXPECT_EQ(t->sums({QStringLiteral("amount"), QStringLiteral("age")}, older),
              (std::vector<Decimal>{Decimal("1.5"), Decimal(44)}));
    EXPECT_EQ(t->sums({QStringLiteral("amount")}, Filter::eq(QStringLiteral("name"), QStringLiteral("none"))),
              std::vector<Decimal>{Decimal(0)});
    EXPECT_THROW(t->sums({QStringLiteral("name")}, Filter()), std::logic_error);

    t->copyFields(4, 1, {QStringLiteral("amount"), QStringLiteral("note")});
    EXPECT_EQ(t->readField(1, peopleDef().fieldIndex(QStringLiteral("amount"))), Value(Decimal(1)));
    EXPECT_EQ(t->readField(1, peopleDef().fieldIndex(QStringLiteral("note"))), Value(QStringLiteral("n4")));
    EXPECT_EQ(t->readField(1, peopleDef().fieldIndex(QStringLiteral("name"))).toText().trimmed(), "a");
    EXPECT_EQ(conditionOf([&] { t->copyFields(1, 9, {QStringLiteral("note")}); }), 5);
    EXPECT_NE(conditionOf([&] { t->copyFields(9, 1, {QStringLiteral("note")}); }), 0); // no row to copy
    EXPECT_EQ(t->readField(1, peopleDef().fieldIndex(QStringLiteral("note"))), Value(QStringLiteral("n4")));
}

// A list made in one statement from another file's rows: row k is the k-th matching live row, rows
// past the list are marked deleted, rows that hold their line already are not written again.
TEST_F(EngineTest, ListsMadeFromAnotherTablesRows) {
    auto d = open(1);
    addPeople(*d, {"a", "b", "c", "d", "e"}); // ages 20..24
    auto people = d->table(peopleDef());
    people->setDeleted(2, true);
    auto list = d->table(scratchDef());
    for (int r = 1; r <= 4; ++r)
        list->append({{QStringLiteral("ln1"), QStringLiteral("old%1").arg(r)}});
    int made = 0;
    const std::vector<db::ListedField> line{
        {QStringLiteral("ln1"),
         {QStringLiteral("name"), QStringLiteral("age")},
         [&](const std::vector<Value>& a) {
             ++made;
             return Value(a[0].toText() + u'/' + a[1].toNumber().toString() + QStringLiteral("   "));
         }}};
    const auto lines = [&] {
        std::vector<std::pair<QString, bool>> out;
        for (qint64 r = 1; r <= list->reccount(); ++r)
            out.emplace_back(list->readField(r, 0).toText().trimmed(), list->isDeleted(r));
        return out;
    };
    using L = std::vector<std::pair<QString, bool>>;

    EXPECT_EQ(list->listFrom(*people, Filter::ge(QStringLiteral("age"), 21), line), 3);
    EXPECT_EQ(lines(), (L{{"c/22", false}, {"d/23", false}, {"e/24", false}, {"old4", true}}));
    const quint64 generation = list->generation();
    EXPECT_EQ(list->listFrom(*people, Filter::ge(QStringLiteral("age"), 21), line), 3);
    EXPECT_EQ(list->generation(), generation); // nothing written
    EXPECT_EQ(lines(), (L{{"c/22", false}, {"d/23", false}, {"e/24", false}, {"old4", true}}));

    addPeople(*d, {"a", "g"}); // a second "a" of 20
    made = 0;
    EXPECT_EQ(list->listFrom(*people, Filter(), line), 6);
    EXPECT_EQ(lines(), (L{{"a/20", false},
                          {"c/22", false},
                          {"d/23", false},
                          {"e/24", false},
                          {"a/20", false},
                          {"g/21", false}}));
    EXPECT_EQ(made, 5); // alike rows make their line once
    EXPECT_EQ(list->listFrom(*people, Filter::eq(QStringLiteral("name"), QStringLiteral("none")), line), 0);
    EXPECT_EQ(d->table(scratchDef())->recnos(Filter()), std::vector<qint64>{});

    // A failure of the maker comes back as it was thrown; a field that cannot be copied is refused.
    const std::vector<db::ListedField> failing{
        {QStringLiteral("ln1"), {QStringLiteral("name")}, [](const std::vector<Value>&) -> Value {
             throw db::DbError(321, QStringLiteral("no line"));
         }}};
    EXPECT_EQ(conditionOf([&] { list->listFrom(*people, Filter(), failing); }), 321);
    EXPECT_THROW(list->listFrom(*people, Filter(), {{QStringLiteral("ln1"), {QStringLiteral("age")}, {}}}),
                 std::logic_error);
    EXPECT_THROW(
        list->listFrom(*people, Filter(), {{QStringLiteral("ln1"), {QStringLiteral("nofield")}, {}}}),
        std::logic_error);
}

// The rows in view of a whole table or a run of records are counted from the deleted marks alone; the
// figures are those of a walk over the rows, at the ends and beyond them too.
TEST_F(EngineTest, CountsOfARunOfRecordsAreThoseOfAWalk) {
    auto d = open(1);
    addPeople(*d, {"a", "b", "c", "d", "e", "f", "g"});
    auto t = d->table(peopleDef());
    for (qint64 r : {1, 4, 5})
        t->setDeleted(r, true);
    const auto walked = [&t](const Filter& f, bool showDeleted) {
        Cursor c(t);
        c.setShowDeleted(showDeleted);
        c.setFilter(f);
        qint64 n = 0;
        for (bool ok = c.top(); ok; ok = c.next())
            ++n;
        return n;
    };
    const std::pair<qint64, qint64> runs[] = {{1, 7}, {1, 1}, {2, 4},  {4, 5},
                                              {5, 9}, {0, 3}, {8, 20}, {6, 2}};
    for (bool showDeleted : {false, true}) {
        SCOPED_TRACE(showDeleted ? "deleted shown" : "deleted hidden");
        Cursor c(t);
        c.setShowDeleted(showDeleted);
        EXPECT_EQ(c.count(), walked(Filter(), showDeleted));
        for (const auto& [first, last] : runs) {
            c.setFilter(Filter::recnoIn(first, last));
            EXPECT_EQ(c.count(), walked(Filter::recnoIn(first, last), showDeleted)) << first << ".." << last;
        }
    }
    EXPECT_EQ(Cursor(t).count(), 4);
}

// No stored text holds a control character (a NUL in a printed text aborted the PDF output), nor a
// noncharacter or a lone surrogate (they made the workbook ill-formed XML): a field drops them all, a
// memo keeps its tabs and line breaks; a surrogate pair is one character and stays.
TEST_F(EngineTest, StoredTextsHoldNoControlCharacters) {
    auto d = open(1);
    auto t = d->table(peopleDef());
    QString name = QStringLiteral("สม");
    name += QChar(0);
    name += QStringLiteral("ชาย\t\x1b\x7f");
    name += QChar(0x9B);
    name += QChar(0xFFFE);
    name += QChar(0xD800); // a high surrogate before a plain letter
    name += QStringLiteral("ดี");
    name += QChar(0xDC00); // a low surrogate alone
    name += QChar(0xFFFF);
    name += QStringLiteral("\U00020000");
    QString note = QStringLiteral("บรรทัด 1\r\nบรรทัด\t2");
    note += QChar(0);
    note += QStringLiteral("\x07จบ");
    note += QChar(0xFFFF);
    note += QChar(0xDBFF); // a high surrogate at the end
    const qint64 r = t->append({{QStringLiteral("name"), name}, {QStringLiteral("note"), note}});
    EXPECT_EQ(t->readField(r, 0).toText().trimmed(), QStringLiteral("สมชายดี\U00020000"));
    EXPECT_EQ(t->readField(r, peopleDef().fieldIndex(QStringLiteral("note"))).toText(),
              QStringLiteral("บรรทัด 1\r\nบรรทัด\t2จบ"));
    // A comparison operand is a stored text too: the name is found as it was stored.
    db::Cursor c(t);
    c.setFilter(Filter::eq(QStringLiteral("name"), QStringLiteral("สมชายดี\U00020000")));
    EXPECT_TRUE(c.top());
}

// Every noncharacter goes as the control characters go (a PDF of a text holding one could not be
// written), in a field and a memo, one beyond the basic plane as well; the characters beside them stay.
TEST_F(EngineTest, StoredTextsHoldNoNoncharacter) {
    auto d = open(1);
    auto t = d->table(peopleDef());
    const int note = peopleDef().fieldIndex(QStringLiteral("note"));
    for (const char32_t u : noncharacters()) {
        SCOPED_TRACE(hex(u));
        const QString nc = ucs4(u);
        const qint64 r =
            t->append({{QStringLiteral("name"), QStringLiteral("สม") + nc + QStringLiteral("ชาย")},
                       {QStringLiteral("note"), nc + QStringLiteral("บรรทัด\n") + nc}});
        EXPECT_EQ(t->readField(r, 0).toText().trimmed(), QStringLiteral("สมชาย"));
        EXPECT_EQ(t->readField(r, note).toText(), QStringLiteral("บรรทัด\n"));
    }
    QString kept;
    for (const char32_t u : {0xFDCFu, 0xFDF0u, 0xFFFDu, 0x1FFFDu, 0x20000u, 0x10FFFDu})
        kept += ucs4(u);
    const qint64 r = t->append({{QStringLiteral("name"), kept}});
    EXPECT_EQ(t->readField(r, 0).toText().trimmed(), kept);
}

TEST_F(EngineTest, TextWidthsCountThaiMarksAsCharacters) {
    auto d = open(1);
    auto t = d->table(linesDef(), 66);
    Cursor c(t);
    // น้ำ is three characters (consonant, tone mark, vowel), as a width counts them.
    QString water = QStringLiteral("น้ำ");
    ASSERT_EQ(water.size(), 3);
    c.append({{QStringLiteral("raykan"), water}});
    QString back = c.text(QStringLiteral("raykan"));
    EXPECT_EQ(back.size(), 50);
    EXPECT_EQ(back, water + QString(47, QLatin1Char(' ')));
    EXPECT_EQ(t->readField(1, 2).toText(), back);

    QString longText = QString(48, QChar(0x0E01)) + QStringLiteral("ที่สุด"); // 54 characters
    c.replace(QStringLiteral("raykan"), longText);
    EXPECT_EQ(c.curValue(QStringLiteral("raykan")).toText(), longText.left(50));
    d->setTextOverflow(db::TextOverflow::Refuse);
    EXPECT_EQ(conditionOf([&] { c.set(QStringLiteral("raykan"), longText); }), db::condition::kTextTooLong);
    EXPECT_EQ(c.curValue(QStringLiteral("raykan")).toText(), longText.left(50));
    // Leading blanks are part of the value; trailing ones are padding.
    c.replace(QStringLiteral("raykan"), QStringLiteral("  ab  "));
    EXPECT_EQ(c.curValue(QStringLiteral("raykan")).toText(),
              QStringLiteral("  ab") + QString(46, QLatin1Char(' ')));
}

TEST_F(EngineTest, TypedFieldsKeepTheirValues) {
    auto d = open(1);
    auto t = d->table(peopleDef());
    Cursor c(t);
    c.append();
    // A blank row: blanks, zero, blank date, false, empty memo.
    EXPECT_EQ(c.number(QStringLiteral("amount")), Decimal(0));
    EXPECT_TRUE(c.date(QStringLiteral("born")).isNull());
    EXPECT_FALSE(c.logical(QStringLiteral("active")));
    EXPECT_EQ(c.text(QStringLiteral("note")), QString());

    c.replace({{QStringLiteral("amount"), Decimal("999999999.99")},
               {QStringLiteral("born"), QDate(2024, 2, 29)},
               {QStringLiteral("active"), true},
               {QStringLiteral("note"), QStringLiteral("บันทึก\nสองบรรทัด")}});
    auto row = t->readRow(1);
    EXPECT_EQ(row[2], Value(Decimal("999999999.99")));
    EXPECT_EQ(row[3], Value(QDate(2024, 2, 29)));
    EXPECT_EQ(row[4], Value(true));
    EXPECT_EQ(row[5], Value(QStringLiteral("บันทึก\nสองบรรทัด")));

    // Numbers are rounded to the field's decimals, halves away from zero.
    c.replace(QStringLiteral("amount"), Decimal("-2.675"));
    EXPECT_EQ(c.curValue(QStringLiteral("amount")), Value(Decimal("-2.68")));
    EXPECT_EQ(c.number(QStringLiteral("amount")), Decimal("-2.68"));
    // A number wider than N(12,2), or of the wrong kind, is refused and nothing is written.
    EXPECT_EQ(conditionOf([&] { c.replace(QStringLiteral("amount"), Decimal("1000000000.00")); }),
              db::condition::kNumericOverflow);
    EXPECT_EQ(conditionOf([&] { c.set(QStringLiteral("age"), QStringLiteral("12")); }), 9);
    EXPECT_EQ(c.curValue(QStringLiteral("amount")), Value(Decimal("-2.68")));
    c.replace(QStringLiteral("born"), QDate());
    EXPECT_TRUE(c.curValue(QStringLiteral("born")).toDate().isNull());
}

// A number fits N(w,d) when its text, sign and point included, has at most w characters.
TEST_F(EngineTest, NumbersFitTheirWidthToItsLastCharacter) {
    auto d = open(1);
    auto t = d->table(peopleDef());
    t->append();
    const struct {
        const char *field, *value;
        bool fits;
    } cases[] = {{"age", "999", true},
                 {"age", "-99", true},
                 {"age", "1000", false},
                 {"age", "-100", false},
                 {"age", "-99.4", true}, // rounded to -99
                 {"amount", "-99999999.99", true},
                 {"amount", "-100000000.00", false},
                 {"amount", "99999999.999", true}, // rounded to 100000000.00
                 {"amount", "999999999.995", false},
                 {"amount", "-0.004", true}};
    for (const auto& c : cases) {
        const QString field = QString::fromLatin1(c.field);
        const int got = conditionOf([&] { t->write(1, {{field, Decimal(c.value)}}); });
        EXPECT_EQ(got, c.fits ? 0 : db::condition::kNumericOverflow) << c.field << " " << c.value;
        if (c.fits) {
            EXPECT_EQ(t->readField(1, peopleDef().fieldIndex(field)),
                      Value(Decimal(c.value).round(peopleDef().field(field).decimals)))
                << c.value;
        }
    }
}

} // namespace
} // namespace mrv::test
