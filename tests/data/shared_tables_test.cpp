// The all-years tables of the data folder and the machine's local tables.
#include "data/back_pd.h"
#include "data/chk101.h"
#include "data/da.h"
#include "data/excel_1.h"
#include "data/excel_2.h"
#include "data/excel_skr1.h"
#include "data/kaddress.h"
#include "data/kgroup.h"
#include "data/login.h"
#include "data/mysystem.h"
#include "data/open_pd.h"
#include "data/prtemp1.h"
#include "data/ran.h"
#include "data/screenpic.h"
#include "data/sinka.h"
#include "data/srupngob.h"
#include "data/subsum.h"
#include "data/tpd11tmp.h"
#include "data/tpd1tmp.h"
#include "data/tpd31tmp.h"
#include "data/tpd3tmp.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd12.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "data/typd32.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <QSet>
#include <QStringList>

#include "support/printers.h"

using mrv::db::FieldDef;
using mrv::db::FieldType;
using mrv::db::Folder;
using mrv::db::TableDef;

namespace {

using DefFn = const TableDef& (*)();

// Holds a pointer to the definition function, not the definition itself, so building the array
// below runs none of them; each definition is first fetched inside a test, by e.def(). The name
// and folder are what the test expects, to be compared with what the definition reports.
struct Entry {
    const char* name; // the name the table is known by
    DefFn def;
    Folder folder;
};

// Eleven tables of the data folder and fourteen local ones. DefinitionsAreSound checks just what
// stands here, so a new shared or local table needs a row to be covered by it. The work copies of
// the year tables are checked in the year tests instead.
const Entry kTables[] = {
    {"open_pd", mrv::data::open_pd, Folder::Data},
    {"back_pd", mrv::data::back_pd, Folder::Data},
    {"kaddress", mrv::data::kaddress, Folder::Data},
    {"kgroup", mrv::data::kgroup, Folder::Data},
    {"login", mrv::data::login, Folder::Data},
    {"ran", mrv::data::ran, Folder::Data},
    {"sinka", mrv::data::sinka, Folder::Data},
    {"typd1", mrv::data::typd1, Folder::Data},
    {"typd11", mrv::data::typd11, Folder::Data},
    {"typd3", mrv::data::typd3, Folder::Data},
    {"typd31", mrv::data::typd31, Folder::Data},
    {"mysystem", mrv::data::mysystem, Folder::Local},
    {"prtemp1", mrv::data::prtemp1, Folder::Local},
    {"screenpic", mrv::data::screenpic, Folder::Local},
    {"da", mrv::data::da, Folder::Local},
    {"subsum", mrv::data::subsum, Folder::Local},
    {"chk101", mrv::data::chk101, Folder::Local},
    {"srupngob", mrv::data::srupngob, Folder::Local},
    {"excel_1", mrv::data::excel_1, Folder::Local},
    {"excel_2", mrv::data::excel_2, Folder::Local},
    {"excel_skr1", mrv::data::excel_skr1, Folder::Local},
    {"tpd1tmp", mrv::data::tpd1tmp, Folder::Local},
    {"tpd11tmp", mrv::data::tpd11tmp, Folder::Local},
    {"tpd3tmp", mrv::data::tpd3tmp, Folder::Local},
    {"tpd31tmp", mrv::data::tpd31tmp, Folder::Local},
};

// Gives the bare field name behind a tag key, so that it can be looked up in the table. A key may
// be a field or a field wrapped in upper(), in any letter case; other keys come back merely
// trimmed.
QString keyField(QString key) {
    key = key.trimmed();
    // Six characters go from the front and one from the back, hence size - 7: "upper(name)" has 11
    // characters, and mid(6, 4) leaves "name". Both ends must match, or a key that just begins
    // this way would lose its last character.
    if (key.startsWith(QStringLiteral("upper("), Qt::CaseInsensitive) && key.endsWith(QLatin1Char(')')))
        key = key.mid(6, key.size() - 7).trimmed();
    return key;
}

// Width in characters of one field, looked up by name. The tests below add and compare these
// numbers, so a renamed field has to be renamed in their lists too.
int width(const TableDef& t, const char* field) {
    return t.field(QString::fromUtf8(field)).width;
}

// Sum of the widths of the named fields, as when they are written end to end.
int widthOf(const TableDef& t, std::initializer_list<const char*> fields) {
    // Adds up declared widths alone; the order of the names and their places in the record play no
    // part. Where position matters, as for mysystem below, the test compares field indexes as
    // well.
    int sum = 0;
    for (const char* f : fields)
        sum += width(t, f);
    return sum;
}

// Column names of one family for the two-digit years 60 to 99, both ends included:
// yearly("n_high") gives the 40 names n_high60 to n_high99, in rising order.
QStringList yearly(const char* stem) {
    QStringList out;
    for (int yy = 60; yy <= 99; ++yy)
        out << QString::fromUtf8(stem) + QString::number(yy);
    return out;
}

// Walks kTables once and carries two sets through the loop, so that names and ranks are compared
// across both folders and not just within one.
TEST(SharedTables, DefinitionsAreSound) {
    QSet<int> ranks;
    QSet<QString> names;
    for (const Entry& e : kTables) {
        const TableDef& t = e.def();
        // Puts the table's name into each failure message from this round of the loop; without it
        // a failed width or rank would not tell which table it belongs to.
        SCOPED_TRACE(e.name);
        EXPECT_EQ(t.name(), QString::fromUtf8(e.name));
        EXPECT_EQ(t.folder(), e.folder);
        EXPECT_FALSE(names.contains(t.name()));
        names.insert(t.name());

        // Each folder has its own range of lock ranks; no two tables share one. The catalogue stands
        // among the year tables, between the movements and the durable units that postings lock.
        const bool catalogue = QStringList{"typd1", "typd3", "typd11", "typd31"}.contains(t.name());
        // These four live in the data folder but are ranked apart from it. The year tables hold
        // ranks 200 to 299, so a place between typd12 and typd32 falls outside the 100 to 199
        // asked of the other data tables, and the range check has to be skipped for them.
        if (catalogue) {
            // Strict bounds taken from the two definitions and not from fixed numbers: the year
            // ranks may be renumbered as long as the catalogue stays between them.
            EXPECT_GT(t.lockRank(), mrv::data::typd12().lockRank());
            EXPECT_LT(t.lockRank(), mrv::data::typd32().lockRank());
        } else if (e.folder == Folder::Data) {
            EXPECT_GE(t.lockRank(), 100);
            EXPECT_LE(t.lockRank(), 199);
        } else {
            // Local tables listed here take 300 to 349; the year tests hold the work copies of
            // typd12 and typd32 to 350 to 399, so the two groups cannot collide.
            EXPECT_GE(t.lockRank(), 300);
            EXPECT_LE(t.lockRank(), 349);
        }
        // The lookup must come before the insert on the next line. The other way round each table
        // would find its own rank in the set and fail.
        EXPECT_FALSE(ranks.contains(t.lockRank())) << "rank " << t.lockRank();
        ranks.insert(t.lockRank());

        // A fatal check: a table with no fields ends the whole test here, and the tables after it
        // in kTables are not looked at in that run.
        ASSERT_GT(t.fieldCount(), 0);
        for (const FieldDef& f : t.fields()) {
            SCOPED_TRACE(f.name.toStdString());
            // Names must be in lower case already, since the test lists and the tag keys spell
            // them that way.
            EXPECT_EQ(f.name, f.name.toLower());
            if (f.type == FieldType::Text) {
                EXPECT_GT(f.width, 0);
            }
            if (f.type == FieldType::Number) {
                // Exact scaled integers: at most 18 digits, and room for the point with decimals.
                EXPECT_GE(f.width, 1);
                EXPECT_LE(f.width, 18);
                // The two characters held back are the point and one digit before it. With 2
                // decimals the narrowest field is 4 wide, enough for 9.99; a width of 3 would give
                // 2 <= 1 and fail. Whole numbers need no such room, so they are left out.
                if (f.decimals > 0) {
                    EXPECT_LE(f.decimals, f.width - 2);
                }
            } else {
                // Decimals have a meaning for numbers alone, so a text, date or other field must
                // report 0. The layout comparisons below can then compare decimals for each field
                // without asking its type.
                EXPECT_EQ(f.decimals, 0);
            }
        }

        for (const auto& tag : t.tags()) {
            SCOPED_TRACE(tag.name.toStdString());
            // Stops before an empty key list could pass unnoticed: the loop over the keys would
            // simply not run.
            ASSERT_FALSE(tag.keys.isEmpty());
            // Collects the keys without their upper() for the comparison after the loop. The
            // expression is split at "+" but not trimmed, so it must use bare names and no blanks:
            // keys a and b match "a+b", while "a + b" would yield "a " and " b" and fail.
            QStringList plain;
            for (const QString& k : tag.keys) {
                // A negative index stands for a name the table does not have. The key itself is
                // printed, so the message shows the spelling with any upper() around it.
                EXPECT_GE(t.fieldIndex(keyField(k)), 0) << k.toStdString();
                plain << keyField(k);
            }
            // A key written as fields joined by "+" must be that list of fields, in order.
            EXPECT_EQ(tag.expression.split(QLatin1Char('+')), plain);
        }
    }
}

// One row check and the table it reads. Together, fields and notCompared have to account for the
// table's whole record, while count is a second, independent figure to catch a slip in the list.
struct WriteCheck {
    const char* name;
    DefFn table;
    QStringList fields;
    int count;               // as the check's own description states it
    QStringList notCompared; // fields of the row deliberately left out
};

// Ties the list of each row check to its table in both directions: a listed field must exist, and
// a column added to the table makes the totals differ until it is put in one of the two lists.
TEST(SharedTables, WriteChecksCompareFieldsThatExist) {
    // Ten plain fields come first, then four families of 40 yearly columns: 10 + 4 * 40 = 170, the
    // count given below.
    QStringList typd11Check{"get",      "get1", "bar",  "typepd1", "chanit",
                            "n_chanit", "size", "unit", "place",   "code"};
    typd11Check << yearly("n_high") << yearly("n_low") << yearly("konglear") << yearly("pklang");
    // Seven plain fields and three yearly families: 7 + 3 * 40 = 127.
    QStringList typd31Check{"get", "get1", "bar", "typepd3", "chanit", "n_chanit", "unit"};
    typd31Check << yearly("pagestar") << yearly("numstart") << yearly("pklang");

    const WriteCheck checks[] = {
        {"chktypd1", mrv::data::typd1, {"get", "idno", "typepd1"}, 3, {}},
        {"chktypd11", mrv::data::typd11, typd11Check, 170, {}},
        {"chktypd3", mrv::data::typd3, {"get", "idno", "typepd3"}, 3, {}},
        {"chktypd31", mrv::data::typd31, typd31Check, 127, {}},
        {"chkkgroup", mrv::data::kgroup, {"recno_id", "idno", "bar", "part", "yopart"}, 5, {}},
        {"chklogin1",
         mrv::data::login,
         {"del", "cusername", "fullname", "cpassword", "keypass", "unuse", "desc", "nowuse", "start_logi",
          "login_from", "menupass"},
         11,
         {}},
        {"chkkaddre1",
         mrv::data::kaddress,
         {"place", "add", "tambol", "amper", "jungwat", "post", "idschool", "telschool", "bakrestore",
          "imagepp1", "schoolname"},
         11,
         {"curentday", "adminpass"}},
    };
    for (const WriteCheck& c : checks) {
        SCOPED_TRACE(c.name);
        const TableDef& t = c.table();
        EXPECT_EQ(c.fields.size(), c.count);
        // The length check alone would miss a name typed twice in place of another. A set drops
        // the repeat, so its size falls below count.
        EXPECT_EQ(QSet<QString>(c.fields.begin(), c.fields.end()).size(), c.count) << "a field listed twice";
        for (const QString& f : c.fields)
            EXPECT_GE(t.fieldIndex(f), 0) << f.toStdString();
        // The check covers the whole row except the fields it leaves out on purpose.
        for (const QString& f : c.notCompared)
            EXPECT_GE(t.fieldIndex(f), 0) << f.toStdString();
        // For kaddress this is 11 compared fields plus 2 left out, so the table must have 13. The
        // listed names are already known to be distinct and present, which is why a plain total is
        // enough to show up an added column.
        EXPECT_EQ(t.fieldCount(), c.count + c.notCompared.size());
    }
}

// Checks places as well as names, so the yearly columns can be reached by counting from the first
// one. Inserting a field before or between the families shifts their indexes and fails here.
TEST(SharedTables, YearlyColumnsRunYearByYearInRecordOrder) {
    struct Family {
        DefFn table;
        const char* stem;
        int first; // field index of the year 60 column
        FieldType type;
        int width;
    };
    // Each family starts where the one before it ends. In typd11 ten plain fields come first, then
    // blocks of 40 at 10, 50, 90 and 130, ending at 169; in typd31 seven come first, then 7, 47
    // and 87, ending at 126. That agrees with the 170 and 127 fields of the write checks. A number
    // of width 12 with 2 decimals has nine digits before the point.
    const Family families[] = {
        {mrv::data::typd11, "n_high", 10, FieldType::Number, 12},
        {mrv::data::typd11, "n_low", 50, FieldType::Number, 12},
        {mrv::data::typd11, "konglear", 90, FieldType::Number, 12},
        {mrv::data::typd11, "pklang", 130, FieldType::Text, 144},
        {mrv::data::typd31, "pagestar", 7, FieldType::Number, 6},
        {mrv::data::typd31, "numstart", 47, FieldType::Number, 6},
        {mrv::data::typd31, "pklang", 87, FieldType::Text, 144},
    };
    for (const Family& f : families) {
        const TableDef& t = f.table();
        // The stem belongs in the trace because pklang is a family of both tables.
        SCOPED_TRACE(t.name().toStdString() + "." + f.stem);
        for (int yy = 60; yy <= 99; ++yy) {
            const QString name = QString::fromUtf8(f.stem) + QString::number(yy);
            // For konglear75 the index must be 90 + 15 = 105. The check is fatal, as one shifted
            // column would make the rest of the family fail the same way.
            ASSERT_EQ(t.fieldIndex(name), f.first + (yy - 60)) << name.toStdString();
            EXPECT_EQ(t.field(name).type, f.type);
            EXPECT_EQ(t.field(name).width, f.width);
        }
    }
    // The limits and the brought-forward balance take 0 to 999,999,999.99.
    EXPECT_EQ(mrv::data::typd11().field(QStringLiteral("konglear75")).decimals, 2);
    // Twelve reference prices of twelve characters each.
    EXPECT_EQ(mrv::data::typd11().field(QStringLiteral("pklang60")).width, 12 * 12);
}

// Looks at the transfer code from three sides: the bar field that holds it whole, the type and
// kind fields it is put together from, and the tag that finds a kind by the part after the first
// digit.
TEST(SharedTables, TransferCodePiecesLineUp) {
    const TableDef& k1 = mrv::data::typd11();
    const TableDef& k3 = mrv::data::typd31();
    // Register digit + type code + kind code.
    EXPECT_EQ(width(k1, "bar"), 13);
    // With bar at 13, the type and kind codes share the other 12 characters. Widening one of them
    // means narrowing the other or widening bar, and then each field that carries the code.
    EXPECT_EQ(width(k1, "bar"), 1 + widthOf(k1, {"typepd1", "chanit"}));
    EXPECT_EQ(width(k3, "bar"), 1 + widthOf(k3, {"typepd3", "chanit"}));
    // A kind's type code is its type's idno, and the kind key spans positions 2-13 of the code.
    EXPECT_EQ(width(k1, "typepd1"), width(mrv::data::typd1(), "idno"));
    EXPECT_EQ(width(k3, "typepd3"), width(mrv::data::typd3(), "idno"));
    for (const TableDef* t : {&k1, &k3}) {
        // Tag names are the table name plus a suffix, here typd11nd1 and typd31nd1. The lookup
        // gives a null pointer for an unknown name, so it is checked before the keys are read.
        const auto* nd1 = t->tag(t->name() + QStringLiteral("nd1"));
        ASSERT_NE(nd1, nullptr);
        // Adds the widths of the tag's key fields. The total has to be 12, the 13 characters of
        // the code less its leading digit, or a search with that part of the code would not line
        // up with the index key.
        int key = 0;
        for (const QString& k : nd1->keys)
            key += t->field(keyField(k)).width;
        EXPECT_EQ(key, 12) << t->name().toStdString();
    }
    // A goods barcode maps to a kind's code of the same width.
    EXPECT_EQ(width(mrv::data::sinka(), "bar2"), width(k1, "bar"));
    // The goods' own barcode is also 13 wide, but stated as a plain number: it is not built from
    // the pieces of the transfer code and need not change with them.
    EXPECT_EQ(width(mrv::data::sinka(), "bar1"), 13);
}

// Texts that are cut by position depend on widths adding up, not just on each value fitting. Each
// block below restates one such text as a sum over the fields it is made of.
TEST(SharedTables, PackedTextsFitByPosition) {
    // f_mysystem: mode 1, server 2-51, data path 52-101, user record 102-105, own name 106-155.
    const TableDef& m = mrv::data::mysystem();
    EXPECT_EQ(widthOf(m, {"type_com"}), 1);
    // The sum of the first three widths plus one is the position where the user record begins.
    // With 1 for the mode, the server and the path take 100 together: 1 + 1 + 100 = 102.
    EXPECT_EQ(1 + widthOf(m, {"type_com", "com_name", "run_name"}), 102);
    // The last two fields fill positions 102 to 155, 54 characters: 4 for the record number and 50
    // for the name.
    EXPECT_EQ(widthOf(m, {"type_com", "com_name", "run_name", "recno_user", "login_from"}), 155);
    // A sum stays the same when fields swap places, so the order is checked on its own: these five
    // must be the first fields of the record, at indexes 0 to 4.
    const char* identity[] = {"type_com", "com_name", "run_name", "recno_user", "login_from"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m.fieldIndex(QString::fromUtf8(identity[i])), i) << identity[i];
    // Signed geometry such as -10 and 2048 fits.
    for (const char* f : {"xleft", "ytop", "xwidth", "yheight"})
        EXPECT_GE(width(m, f), 5) << f;

    // The receipt copies the shop's bank fields as one 230-character text; the order address is two
    // lines of 70.
    const TableDef& r = mrv::data::ran();
    EXPECT_EQ(widthOf(r, {"idbank", "n_bank", "bank", "sakabank"}), 230);
    // Cutting the address at character 70 gives the two lines, so a change of this width moves the
    // second line's end.
    EXPECT_EQ(width(r, "add2"), 2 * 70);
    EXPECT_EQ(width(r, "bar1"), width(r, "idno"));
    EXPECT_EQ(width(mrv::data::kgroup(), "bar"), width(mrv::data::kgroup(), "idno"));

    // The discrepancy line: 6 + 50 + four quantities of 12 + 15 = 119.
    const TableDef& c = mrv::data::chk101();
    // Seven fields, of which the four quantities make 48: 6 + 50 + 48 + 15 = 119. Text placed
    // after or cut from this line shifts if a single width changes.
    EXPECT_EQ(widthOf(c, {"idno", "raykan", "agsanrub", "banrub", "agsanjay", "banjay", "other"}), 119);
    for (const char* f : {"agsanrub", "banrub", "agsanjay", "banjay"})
        EXPECT_EQ(c.field(QString::fromUtf8(f)).decimals, 2) << f;

    // The print buffer: ln0..ln100 of 250, in that order, then the confirmed school name.
    const TableDef& p = mrv::data::prtemp1();
    // 101 lines, since ln0 counts too, and one field for the school name. The check is fatal
    // because the loop below reads fields by index up to 100.
    ASSERT_EQ(p.fieldCount(), 102);
    for (int n = 0; n <= 100; ++n) {
        // The name is compared at its index, so ln7 has to be field 7. A loop over field numbers
        // then meets the lines in their printed order.
        EXPECT_EQ(p.field(n).name, QStringLiteral("ln%1").arg(n));
        EXPECT_EQ(p.field(n).width, 250);
    }
    EXPECT_EQ(p.field(101).name, QStringLiteral("lnschool"));
    // The name is held in both tables, so the two widths have to change together or a long school
    // name would not fit the buffer.
    EXPECT_EQ(width(p, "lnschool"), width(mrv::data::kaddress(), "schoolname"));
}

// One table's rows take the place of the other's, so the layouts are compared position by
// position; the same fields in a different order would fail too.
TEST(SharedTables, RestoreReplacesBackPdByOpenPd) {
    const TableDef& o = mrv::data::open_pd();
    const TableDef& b = mrv::data::back_pd();
    // Fatal, because the loop takes its bound from open_pd and uses the same index on back_pd.
    ASSERT_EQ(o.fieldCount(), b.fieldCount());
    for (int i = 0; i < o.fieldCount(); ++i) {
        EXPECT_EQ(o.field(i).name, b.field(i).name);
        EXPECT_EQ(o.field(i).type, b.field(i).type);
        EXPECT_EQ(o.field(i).width, b.field(i).width);
        EXPECT_EQ(o.field(i).decimals, b.field(i).decimals);
    }
    // Written with width 5 and 2 decimals: " 4.04".
    EXPECT_EQ(o.field(QStringLiteral("version")).width, 5);
    EXPECT_EQ(o.field(QStringLiteral("version")).decimals, 2);
}

// A row has to pass between a work copy and its source without loss, so name, type, width and
// decimals must agree at each index. A change to one of the four source tables needs the same
// change in its copy.
TEST(SharedTables, WorkCopiesMirrorTheirSource) {
    const std::pair<DefFn, DefFn> copies[] = {
        {mrv::data::tpd1tmp, mrv::data::typd1},
        {mrv::data::tpd11tmp, mrv::data::typd11},
        {mrv::data::tpd3tmp, mrv::data::typd3},
        {mrv::data::tpd31tmp, mrv::data::typd31},
    };
    for (const auto& [copyFn, sourceFn] : copies) {
        const TableDef& c = copyFn();
        const TableDef& s = sourceFn();
        SCOPED_TRACE(c.name().toStdString());
        EXPECT_EQ(c.folder(), Folder::Local);
        ASSERT_EQ(c.fieldCount(), s.fieldCount());
        for (int i = 0; i < s.fieldCount(); ++i) {
            EXPECT_EQ(c.field(i).name, s.field(i).name);
            EXPECT_EQ(c.field(i).type, s.field(i).type);
            EXPECT_EQ(c.field(i).width, s.field(i).width);
            EXPECT_EQ(c.field(i).decimals, s.field(i).decimals);
        }
        // The pack rebuilds the source's tags on the copy under the source's names.
        ASSERT_EQ(c.tags().size(), s.tags().size());
        for (const auto& tag : s.tags()) {
            // Looked up by the source's tag name, not the copy's: tpd1tmp has to carry typd1nd1.
            // With equal tag counts, finding each source tag here also leaves no room for an extra
            // one.
            const auto* mine = c.tag(tag.name);
            ASSERT_NE(mine, nullptr) << tag.name.toStdString();
            EXPECT_EQ(mine->keys, tag.keys);
        }
    }
}

// Tag names are sought as literal text and follow no single pattern: chk101 uses c101nd1, and
// excel_1nd2 has its underscore elsewhere than excel2_nd2. They cannot be derived from the table
// name, so they are listed in full.
TEST(SharedTables, TagsThatAreRebuiltOrSoughtExist) {
    const std::pair<DefFn, const char*> tags[] = {
        {mrv::data::login, "loginnd"},      {mrv::data::typd1, "typd1nd1"},
        {mrv::data::typd11, "typd11nd1"},   {mrv::data::typd11, "typd11nd2"},
        {mrv::data::typd3, "typd3nd1"},     {mrv::data::typd31, "typd31nd1"},
        {mrv::data::typd31, "typd31nd2"},   {mrv::data::tpd1tmp, "typd1nd1"},
        {mrv::data::tpd11tmp, "typd11nd1"}, {mrv::data::tpd11tmp, "typd11nd2"},
        {mrv::data::tpd3tmp, "typd3nd1"},   {mrv::data::tpd31tmp, "typd31nd1"},
        {mrv::data::tpd31tmp, "typd31nd2"}, {mrv::data::sinka, "sinkand1"},
        {mrv::data::sinka, "sinkand2"},     {mrv::data::sinka, "sinkand3"},
        {mrv::data::chk101, "c101nd1"},     {mrv::data::excel_1, "excel_1nd2"},
        {mrv::data::excel_1, "excel_1nd3"}, {mrv::data::excel_1, "excel_1nd4"},
        {mrv::data::excel_1, "excel_1nd5"}, {mrv::data::excel_2, "excel2_nd1"},
        {mrv::data::excel_2, "excel2_nd2"}, {mrv::data::excel_2, "excel2_nd3"},
        {mrv::data::excel_2, "excel2_nd4"}, {mrv::data::excel_2, "excel2_nd5"},
    };
    // The table is named in the message beside the tag, as a tag such as typd1nd1 is expected on
    // both typd1 and tpd1tmp.
    for (const auto& [table, tag] : tags)
        EXPECT_NE(table().tag(QString::fromUtf8(tag)), nullptr) << table().name().toStdString() << " " << tag;
}

// Two column lists are checked for each work table. The second list of excel_1 leaves out idno,
// d_nob_t, d_buy_t and lagtisb1; the two lists of excel_2 hold the same 23 names in a different
// order. Just the presence of each name is tested, so the order in the table is free.
TEST(SharedTables, SpreadsheetColumnsNameFieldsOfTheirWorkTable) {
    const std::pair<DefFn, QStringList> files[] = {
        {mrv::data::excel_1,
         {"no", "idno", "d_nob_t", "d_buy_t", "lagtisb1", "timein", "raykan", "ngan1", "baht1", "ngan2",
          "baht2", "bab", "n_dmob", "lagti1", "ran", "note", "lagti2", "daysanya"}},
        {mrv::data::excel_1,
         {"no", "timein", "raykan", "ngan1", "baht1", "ngan2", "baht2", "bab", "n_dmob", "lagti1", "ran",
          "note", "lagti2", "daysanya"}},
        {mrv::data::excel_2,
         {"idno",      "order",    "raykan", "unit",   "nameunit", "perunit", "total_sum", "trantabian",
          "tabian",    "type",     "chanit", "bookno", "lagti",    "no_jay",  "pasee",     "kidpasee",
          "name_berg", "day_berg", "ngob",   "place",  "dyma",     "ran",     "day_rub"}},
        {mrv::data::excel_2,
         {"idno",      "bookno",    "lagti", "no_jay",   "order",      "raykan", "unit",   "nameunit",
          "perunit",   "total_sum", "pasee", "kidpasee", "trantabian", "tabian", "type",   "chanit",
          "name_berg", "day_berg",  "ngob",  "place",    "dyma",       "ran",    "day_rub"}},
    };
    for (const auto& [table, columns] : files)
        for (const QString& c : columns)
            EXPECT_GE(table().fieldIndex(c), 0) << c.toStdString();
    // Only idno, no and order are written as numbers; every other column is text.
    EXPECT_EQ(mrv::data::excel_2().field(QStringLiteral("order")).type, FieldType::Number);
    // The quantity is kept as text, which is why the fitting test below can give it "999999999.99"
    // as a string.
    EXPECT_EQ(mrv::data::excel_2().field(QStringLiteral("unit")).type, FieldType::Text);
}

// Fixed wordings, dates and formatted amounts must go into their fields uncut. A wording that is
// changed or lengthened in the program should be changed here too, or its fit is no longer tested.
TEST(SharedTables, FixedTextsFitTheirFields) {
    struct Fit {
        DefFn table;
        const char* field;
        const char* text; // the longest value the field must take whole
    };
    // A field may appear more than once when several long values go into it. Blanks in front count
    // toward the width as well, as in the subsum total line and " 7.00", which takes five
    // characters.
    const Fit fits[] = {
        {mrv::data::login, "cusername", "รายการใหม่"},
        {mrv::data::login, "unuse", "ห้ามใช้"},
        {mrv::data::login, "nowuse", "กำลังใช้โปรแกรม"},
        {mrv::data::login, "start_logi", "28 กุมภาพันธ์ 2567 08:30:15"},
        {mrv::data::kaddress, "amper", "กิ่งอำเภอ"},
        {mrv::data::kaddress, "jungwat", "กรุงเทพมหานคร"},
        {mrv::data::kgroup, "part", "รายการใหม่"},
        {mrv::data::kgroup, "yopart", "รายการใหม่"},
        {mrv::data::ran, "ran", "ชื่อบริษัท/ห้าง/ร้านใหม่"},
        {mrv::data::ran, "nsale", "ชื่อเจ้าของหรือผู้ขายใหม่"},
        {mrv::data::ran, "add1", "ที่อยู่ลงใบเสร็จ"},
        {mrv::data::sinka, "n_sinka", "ชื่อสินค้าใหม่"},
        {mrv::data::typd1, "typepd1", "ประเภทวัสดุสิ้นเปลืองใหม่"},
        {mrv::data::typd11, "n_chanit", "ชนิดวัสดุสิ้นเปลืองใหม่"},
        {mrv::data::typd11, "place", "ห้องพัสดุ"},
        {mrv::data::typd3, "typepd3", "อาคาร/สิ่งปลูกสร้าง"},
        {mrv::data::typd31, "n_chanit", "สิ่งปลูกสร้าง"},
        {mrv::data::prtemp1, "ln1", "ติดตั้งและเข้าทำงานครั้งแรก"},
        {mrv::data::da, "raykan", "รายงานผลการพิจารณาอนุมัติ"},
        {mrv::data::da, "raykan", "ใบสั่งซื้อ/ใบสั่งจ้าง"},
        {mrv::data::da, "d_tday", "พฤ 30 พฤศจิกายน 2567"},
        {mrv::data::subsum, "bised", "999999/2599"},
        {mrv::data::subsum, "day1", "29 กุมภาพันธ์ 2567"},
        {mrv::data::subsum, "raykan", "          รวมทั้งหมด(ทุกประเภท/ชนิด)"},
        {mrv::data::excel_1, "d_nob_t", "29 กุมภาพันธ์ 2567"},
        {mrv::data::excel_1, "daysanya", "29 กุมภาพันธ์ 2567"},
        {mrv::data::excel_1, "timein", "30 เม.ย. 67-30 มิ.ย. 67"},
        {mrv::data::excel_1, "bab", "ประกาศเชิญชวนทั่วไป"},
        {mrv::data::excel_1, "n_dmob", "99999 วัน"},
        {mrv::data::excel_1, "baht1", "99,999,999,999.99"},
        {mrv::data::excel_2, "trantabian", "ยังไม่ได้โอนลงทะเบียน"},
        {mrv::data::excel_2, "kidpasee", "ภาษีไม่รวมในราคาสินค้า"},
        {mrv::data::excel_2, "tabian", "บัญชีวัสดุสิ้นเปลือง"},
        {mrv::data::excel_2, "ngob", "เงินบริจาค/ช่วยเหลือ"},
        {mrv::data::excel_2, "day_berg", "29 กุมภาพันธ์ 2567"},
        {mrv::data::excel_2, "day_rub", "29 กุมภาพันธ์ 2567"},
        {mrv::data::excel_2, "pasee", " 7.00"},
        {mrv::data::excel_2, "unit", "999999999.99"},
    };
    for (const Fit& f : fits) {
        const FieldDef& def = f.table().field(QString::fromUtf8(f.field));
        // Decoded before it is measured: each Thai character takes three bytes in UTF-8 but one
        // unit in a QString. "ห้ามใช้" is 21 bytes long and needs a field of 7.
        const QString text = QString::fromUtf8(f.text);
        // Thai vowel and tone marks count one character each, as in the stored width.
        EXPECT_EQ(def.type, FieldType::Text) << f.field;
        EXPECT_LE(text.size(), def.width)
            << f.table().name().toStdString() << "." << f.field << " " << f.text;
    }
    // The person and how-obtained texts are built from fixed pieces: rank 30 + name 60, and kind 7 + "/" +
    // character 16 + "/" + method 25.
    EXPECT_GE(width(mrv::data::excel_2(), "name_berg"), 30 + 60);
    // The pieces add up to 50, the two slashes included; name_berg above needs 90. Both are lower
    // limits, so a wider field is accepted.
    EXPECT_GE(width(mrv::data::excel_2(), "dyma"), 7 + 1 + 16 + 1 + 25);
}

// A hash string that loses its end can no longer be verified, so both password fields must take
// the longest string libsodium produces. With crypto_pwhash_STRBYTES at 128 that is 127
// characters, as the field does not store the NUL.
TEST(SharedTables, PasswordFieldsHoldAHashString) {
    // crypto_pwhash_STRBYTES counts the terminating NUL.
    EXPECT_GE(width(mrv::data::login(), "cpassword"), int(crypto_pwhash_STRBYTES) - 1);
    EXPECT_GE(width(mrv::data::kaddress(), "adminpass"), int(crypto_pwhash_STRBYTES) - 1);
    // The entry cell holds a typed password of 8 characters and nothing more.
    EXPECT_EQ(width(mrv::data::login(), "keypass"), 8);
}

} // namespace
